#include <gtest/gtest.h>

#include "text/ansi_text.h"

namespace {

using text::Cz;

TEST(TextTest, Utf8RoundTripKeepsCzechLetters) {
    const std::string czech = "Příliš žluťoučký kůň úpěl ďábelské ódy ŘŠČŽÝÁÍÉŮÚŤĎŇ";
    text::AnsiString ansi = Cz(czech);
    EXPECT_EQ(ansi.size(), text::ToUtf16(ansi).size());  // one byte per letter
    EXPECT_EQ(text::ToUtf8(ansi), czech);
}

TEST(TextTest, KnownWindows1250Bytes) {
    EXPECT_EQ(Cz("č"), "\xE8");
    EXPECT_EQ(Cz("Ř"), "\xD8");
    EXPECT_EQ(Cz("ů"), "\xF9");
    EXPECT_EQ(Cz("•"), "\x95");
    EXPECT_EQ(Cz("€"), "\x80");
}

TEST(TextTest, Utf16ConversionBothWays) {
    EXPECT_EQ(text::ToUtf16(Cz("Kód •")), u"Kód •");
    EXPECT_EQ(text::FromUtf16(u"Žluť"), Cz("Žluť"));
}

TEST(TextTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(text::FromUtf16(u"a\u4E2Db"), "a?b");
    EXPECT_EQ(text::FromUtf16(u"x\U0001F600y"), "x?y");
    EXPECT_EQ(text::FromUtf8("\xC3(ok"), "?(ok");
    EXPECT_EQ(text::FromUtf8("end\xE2\x82"), "end??");
}

TEST(TextTest, TrimRemovesControlCharactersAndBlanksAtBothEndsOnly) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},       {"   ", ""},         {" 0100 ", "0100"}, {"\t\r\n0100\x01\x1F", "0100"},
        {"a b", "a b"}, {" \xA0x", "\xA0x"},  // a no-break space is not a control character
    };
    for (const auto& c : cases) EXPECT_EQ(text::Trim(c.in), c.out) << c.in;
}

TEST(TextTest, UpperCaseTurnsCzechLettersToCapitals) {
    EXPECT_EQ(text::AnsiUpperCase(Cz("čřůžšťďňěáíéýó kb0100")), Cz("ČŘŮŽŠŤĎŇĚÁÍÉÝÓ KB0100"));
    EXPECT_EQ(text::AnsiUpperCase(Cz("ß÷µ")), Cz("ß÷µ"));
}

TEST(TextTest, SameTextComparesWholeValuesIgnoringCase) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"123/0100", "123/0100", true},
        {"kb/čsob", "KB/ČSOB", true},
        {"123/0100", "123/0100 ", false},
        {"123", "1234", false},
        {"", "", true},
        {"Účet", "účet", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::AnsiSameText(Cz(c.a), Cz(c.b)), c.same) << c.a << " vs " << c.b;
        EXPECT_EQ(text::SameTextKey(Cz(c.a)) == text::SameTextKey(Cz(c.b)), c.same)
            << c.a << " vs " << c.b;
    }
}

}  // namespace
