#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "component/engine/engine_error.h"
#include "component/engine/system_file.h"
#include "text/ansi_text.h"

namespace {

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
const std::filesystem::path kName = "T.DAT";

// A file in memory that answers as a system might: in pieces of at most `piece` bytes, with a size
// that may be stale or unknown, and with one call that fails.
class FakeFile final : public engine::SystemFile {
  public:
    std::string content;
    std::optional<std::uint64_t> size;
    std::size_t piece = kAny;
    std::size_t failingCall = kAny;
    std::vector<std::size_t> asked;

    std::optional<std::uint64_t> Size() override { return size; }

    std::optional<std::size_t> ReadAt(std::uint64_t offset, char* buffer,
                                      std::size_t wanted) override {
        if (Fails(wanted)) return std::nullopt;
        if (offset >= content.size()) return 0;
        const std::size_t got = std::min({wanted, piece, content.size() - offset});
        std::memcpy(buffer, content.data() + offset, got);
        return got;
    }

    std::optional<std::size_t> WriteAt(std::uint64_t offset, const char* bytes,
                                       std::size_t given) override {
        if (Fails(given)) return std::nullopt;
        const std::size_t put = std::min(given, piece);
        if (content.size() < offset + put) content.resize(offset + put);
        content.replace(offset, put, bytes, put);
        return put;
    }

  private:
    bool Fails(std::size_t size) {
        asked.push_back(size);
        return asked.size() - 1 == failingCall;
    }
};

std::string Bytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

struct ReadCase {
    const char* name;
    std::size_t length;
    std::optional<std::uint64_t> size;  // what Size() says
    std::size_t piece;
    std::size_t failingCall;
    bool read;  // whether the content comes back whole, or nothing does

    friend void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }
};

class ReadWholeFile : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadWholeFile, GivesTheWholeContentOrNothing) {
    const ReadCase& c = GetParam();
    FakeFile file;
    file.content = Bytes(c.length);
    file.size = c.size;
    file.piece = c.piece;
    file.failingCall = c.failingCall;
    const std::optional<std::string> read = engine::ReadWhole(file, kName);
    if (c.read) {
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, file.content);
    } else {
        EXPECT_FALSE(read.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadWholeFile,
    testing::Values(ReadCase{"empty", 0, 0, kAny, kAny, true},
                    ReadCase{"as_large_as_it_says", 1000, 1000, kAny, kAny, true},
                    ReadCase{"given_in_short_pieces", 1000, 1000, 7, kAny, true},
                    ReadCase{"grown_past_its_size", 200'000, 10, kAny, kAny, true},
                    ReadCase{"of_unknown_size", 200'000, std::nullopt, kAny, kAny, true},
                    ReadCase{"failing_at_once", 1000, 1000, kAny, 0, false},
                    ReadCase{"failing_midway", 1000, 1000, 100, 4, false},
                    ReadCase{"failing_at_its_end", 1000, 1000, kAny, 1, false}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(ReadWholeFileSteps, TakesAFileThatKeepsItsSizeInOneReadAndSeesItsEndWithTheNext) {
    FakeFile file;
    file.content = Bytes(3 * 1024 * 1024);
    file.size = file.content.size();
    ASSERT_TRUE(engine::ReadWhole(file, kName).has_value());
    ASSERT_EQ(file.asked.size(), 2u);
    EXPECT_EQ(file.asked[0], file.content.size() + 1);
    // The end is found without a buffer near the size of the file.
    EXPECT_LE(file.asked[1], 64u * 1024);
}

// Sizes against the most bytes a string holds; 0x7FFFFFFF is that of a 32-bit build.
struct LimitCase {
    const char* name;
    std::size_t length;
    std::optional<std::uint64_t> size;  // what Size() says
    std::uint64_t limit;
    bool read;  // whether the content comes back whole, or the file is refused as too large

    friend void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }
};

class ReadWholeLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(ReadWholeLimit, ReadsWhatFitsAndRefusesTheRestWithoutReading) {
    const LimitCase& c = GetParam();
    FakeFile file;
    file.content = Bytes(c.length);
    file.size = c.size;
    if (c.read) {
        const std::optional<std::string> read = engine::ReadWhole(file, kName, c.limit);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, file.content);
        return;
    }
    try {
        engine::ReadWhole(file, kName, c.limit);
        ADD_FAILURE() << "read";
    } catch (const engine::EngineError& error) {
        EXPECT_EQ(text::ToUtf8(error.what()),
                  "Soubor T.DAT je větší, než kolik komponenta pojme v paměti.");
    }
    // Nothing near the size of a file that cannot be held is asked for.
    for (const std::size_t asked : file.asked) EXPECT_LE(asked, c.limit);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ReadWholeLimit,
    testing::Values(
        LimitCase{"of_4_GiB_less_one_in_32_bits", 0, 0xFFFF'FFFFu, 0x7FFF'FFFFu, false},
        LimitCase{"of_4_GiB_in_32_bits", 0, 0x1'0000'0000u, 0x7FFF'FFFFu, false},
        LimitCase{"one_below_the_limit", 999, 999, 1000, true},
        LimitCase{"at_the_limit", 1000, 1000, 1000, false},
        LimitCase{"grown_to_the_limit", 1000, 10, 1000, false},
        LimitCase{"of_unknown_size_past_the_limit", 200'000, std::nullopt, 100'000, false},
        LimitCase{"of_unknown_size_below_the_limit", 99'999, std::nullopt, 100'000, true}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST(WriteWholeFile, PutsEveryByteAtItsOffsetHoweverManyWritesItTakes) {
    for (const std::size_t piece : {kAny, std::size_t{3}}) {
        FakeFile file;
        file.content = "0123456789";
        file.piece = piece;
        EXPECT_TRUE(engine::WriteWhole(file, 4, "abcdefgh"));
        EXPECT_EQ(file.content, "0123abcdefgh") << "pieces of " << piece;
    }
}

TEST(WriteWholeFile, FailsWhenAWriteFailsOrWritesNothing) {
    FakeFile failing;
    failing.piece = 2;
    failing.failingCall = 1;
    EXPECT_FALSE(engine::WriteWhole(failing, 0, "abcdef"));
    EXPECT_EQ(failing.asked.size(), 2u);

    FakeFile stuck;
    stuck.piece = 0;
    EXPECT_FALSE(engine::WriteWhole(stuck, 0, "abcdef"));
    EXPECT_EQ(stuck.asked.size(), 1u);
}

}  // namespace
