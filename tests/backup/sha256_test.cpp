/*
 * Checks the SHA-256 digest against known message digests, including lengths that straddle the
 * padding's block boundary, and checks that adding bytes in pieces gives the same digest as adding
 * them at once. The block compression is a function pointer: BestCompress picks the SHA-extension
 * function when ShaNiCompress returns one and the portable code otherwise. Each available
 * compression runs over the same known cases, and the SHA-extension one is also compared with the
 * portable code on random data. Tests that need the extensions skip themselves when ShaNiCompress
 * returns null.
 */
#include "data/backup/sha256.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/backup/sha256_blocks.h"

namespace {

using backup::sha256::Compress;

// A message with its expected digest as lowercase hex.
struct Case {
    std::string message;
    const char* digest;
};

// The test vectors of FIPS 180-4's examples and NIST's SHA-256 test set; the 55-, 56- and
// 64-byte messages end right around the padding's block boundary.
const std::vector<Case>& StandardCases() {
    // Padding adds one 0x80 byte and an 8-byte length, so 55 bytes still fit one 64-byte block,
    // while 56 and 64 bytes need two.
    static const std::vector<Case> cases = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqr"
         "lmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    return cases;
}

std::string RandomBytes(std::size_t size, unsigned seed) {
    // A fixed seed makes the same bytes on every run, so a failure repeats.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

TEST(Sha256Test, GivesTheStandardDigests) {
    for (const Case& c : StandardCases()) {
        EXPECT_EQ(backup::Sha256Hex(c.message), c.digest) << c.message.size() << " bytes";
    }
}

TEST(Sha256Test, TakesEveryByteValue) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(backup::Sha256Hex(all),
              "40aff2e9d2d8922e47afd4648e6967497158785fbd1da870e7110266bf944880");
}

// A file is hashed as it streams past in chunks: any split of the bytes gives the digest of the
// whole, also pieces that end inside a block and empty pieces.
TEST(Sha256Test, PiecesGiveTheDigestOfTheWhole) {
    const std::string bytes = RandomBytes(3 * 1024 * 1024 + 77, 9);
    const std::string whole = backup::Sha256Hex(bytes);
    // Each split's pieces are added in order, and whatever is left after them is added last; the
    // first split sums to 320 bytes and holds empty pieces, and the third leaves 77 bytes for the
    // final piece.
    const std::vector<std::vector<std::size_t>> splits = {
        {0, 1, 63, 64, 65, 0, 127},
        {55, 1, 8},
        {1024 * 1024, 1024 * 1024, 1024 * 1024},
        {3, 1024 * 1024 + 61, 64 * 1000 + 1},
    };
    for (const std::vector<std::size_t>& split : splits) {
        backup::Sha256 digest;
        std::size_t at = 0;
        for (const std::size_t size : split) {
            digest.Add(std::string_view(bytes).substr(at, size));
            at += size;
        }
        digest.Add(std::string_view(bytes).substr(at));
        EXPECT_EQ(digest.HexDigest(), whole) << split.size() << " pieces, first " << split[0];
    }
}

TEST(Sha256Test, RunsOnTheShaExtensionsWhenTheCpuHasThem) {
    const Compress shaNi = backup::sha256::ShaNiCompress();
    // BestCompress must be the SHA-extension function when one exists, and the portable one
    // otherwise.
    EXPECT_EQ(backup::sha256::BestCompress(),
              shaNi != nullptr ? shaNi : &backup::sha256::CompressPortable);
}

struct Implementation {
    const char* name;
    Compress (*find)();  // null from it: not on this CPU
};

// Lets googletest print a parameter by its name in failure messages.
void PrintTo(const Implementation& implementation, std::ostream* out) {
    *out << implementation.name;
}

class Sha256CompressTest : public testing::TestWithParam<Implementation> {
  protected:
    void SetUp() override {
        compress_ = GetParam().find();
        if (compress_ == nullptr) GTEST_SKIP() << "this CPU or build has no SHA extensions";
    }
    Compress compress_ = nullptr;
};

TEST_P(Sha256CompressTest, GivesTheStandardDigests) {
    for (const Case& c : StandardCases()) {
        EXPECT_EQ(backup::sha256::DigestHex(c.message, compress_), c.digest)
            << c.message.size() << " bytes";
    }
}

// The name generator names the instances Portable and ShaNi; the portable entry wraps its fixed
// function in a lambda so that both entries fit the find pointer.
INSTANTIATE_TEST_SUITE_P(
    Compressions, Sha256CompressTest,
    testing::Values(Implementation{"Portable", [] { return &backup::sha256::CompressPortable; }},
                    Implementation{"ShaNi", &backup::sha256::ShaNiCompress}),
    [](const testing::TestParamInfo<Implementation>& info) { return info.param.name; });

class Sha256ShaNiTest : public testing::Test {
  protected:
    void SetUp() override {
        shaNi_ = backup::sha256::ShaNiCompress();
        if (shaNi_ == nullptr) GTEST_SKIP() << "this CPU or build has no SHA extensions";
    }
    void ExpectSameDigest(std::string_view bytes) const {
        EXPECT_EQ(backup::sha256::DigestHex(bytes, shaNi_),
                  backup::sha256::DigestHex(bytes, &backup::sha256::CompressPortable))
            << bytes.size() << " bytes";
    }
    Compress shaNi_ = nullptr;
};

// Every length across the first three blocks, so each place of the padding's end.
TEST_F(Sha256ShaNiTest, AgreesWithThePortableCodeOnEveryShortLength) {
    const std::string bytes = RandomBytes(200, 1);
    // Lengths 0 to 200 cover three whole 64-byte blocks and eight bytes into a fourth, so the
    // padding's end falls at every offset within a block.
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
        ExpectSameDigest(std::string_view(bytes).substr(0, size));
    }
}

// Many blocks in one call, also starting off a 16-byte boundary.
TEST_F(Sha256ShaNiTest, AgreesWithThePortableCodeOnLargeRandomBuffers) {
    struct Buffer {
        std::size_t size;
        std::size_t offset;
    };
    // 1000003 bytes leave 3 past the last whole block and 4194304 + 37 leave 37, while offsets 1
    // and 7 start the data off alignment.
    const Buffer buffers[] = {{65536, 0}, {1000003, 1}, {4194304 + 37, 7}};
    unsigned seed = 2;
    for (const Buffer& b : buffers) {
        // The buffer is made offset bytes longer and its front is dropped, so exactly size bytes
        // are hashed.
        const std::string bytes = RandomBytes(b.offset + b.size, seed++);
        ExpectSameDigest(std::string_view(bytes).substr(b.offset));
    }
}

}  // namespace
