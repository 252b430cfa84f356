// The Windows text functions as the program calls them, on the user-default locale of the run:
// upper-casing, the case-insensitive comparison, the key that groups the texts it calls equal, and
// the working table's Locate built on that key. The answers written here are those of Windows'
// CompareStringW with NORM_IGNORECASE, under a Czech and an English locale alike.
#include <string>
#include <vector>

#include "data/mem_table.h"
#include "tests/com/com_checks.h"
#include "text/ansi_text.h"

namespace comtest {
namespace {

using text::Cz;

// UTF-8 for the log, with the invisible soft hyphen shown.
std::string Shown(const text::AnsiString& value) {
    std::string shown = "\"";
    for (char c : value) shown += c == '\xAD' ? std::string("<SHY>") : text::ToUtf8({&c, 1});
    return shown + "\"";
}

struct UpperCase {
    text::AnsiString text;
    text::AnsiString upper;
};

struct SameText {
    text::AnsiString a;
    text::AnsiString b;
    bool equal;
};

std::vector<UpperCase> UpperCases() {
    return {
        {Cz("příliš žluťoučký kůň úpěl ďábelské ódy"),
         Cz("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY")},
        {Cz("ŕĺľ ôä"), Cz("ŔĹĽ ÔÄ")},
        {Cz("chata Chata"), Cz("CHATA CHATA")},
        // One character for one: "ß" has no capital of its own.
        {Cz("straße"), Cz("STRAßE")},
        {Cz("úč\u00ADet"), Cz("ÚČ\u00ADET")},
        {"abc-1 x/0800", "ABC-1 X/0800"},
    };
}

std::vector<SameText> SameTextCases() {
    std::vector<SameText> cases = {
        {"", "", true},
        {"abc", "ABC", true},
        {"abc", "abcd", false},
        // A trailing blank counts: account keys that differ by it are no duplicates.
        {"abc ", "abc", false},
        // The soft hyphen weighs nothing; a hyphen does.
        {Cz("úč\u00ADet"), Cz("účet"), true},
        {Cz("úč\u00ADet"), Cz("ÚČET"), true},
        {"ab-c", "abc", false},
        // "ß" compares as "ss".
        {Cz("ß"), "ss", true},
        {Cz("ß"), "SS", true},
        {Cz("straße"), "STRASSE", true},
        {Cz("ß"), "s", false},
        // Czech digraph "ch" in its three forms.
        {"ch", "CH", true},
        {"ch", "Ch", true},
        {"chata", "CHATA", true},
        {"ch", "c", false},
        {"ch", "h", false},
        // Diacritics are never ignored.
        {Cz("č"), "c", false},
        {Cz("Ů"), "U", false},
        {Cz("ů"), Cz("ú"), false},
        {Cz("ř"), "r", false},
        {Cz("příliš žluťoučký kůň"), Cz("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ"), true},
    };
    // Every Czech letter with a diacritic against its capital.
    const text::AnsiString small = Cz("áčďéěíňóřšťúůýž");
    const text::AnsiString capital = Cz("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    for (std::size_t i = 0; i < small.size(); ++i) {
        cases.push_back({small.substr(i, 1), capital.substr(i, 1), true});
    }
    return cases;
}

// Texts whose comparison differs between locales ("cH" is no form of the Czech digraph, so it is
// "c" and "h" under a Czech locale only) or is not fixed here: they join the pairing checks alone.
std::vector<text::AnsiString> PairingOnly() {
    return {"cH", "\xAD", "s\xADs", Cz("ÚČET "), "CHATA\xAD"};
}

void CheckUpperCase(Checks& checks) {
    for (const UpperCase& c : UpperCases()) {
        checks.ExpectEqual(text::AnsiUpperCase(c.text), c.upper, "AnsiUpperCase " + Shown(c.text));
    }
}

void CheckSameText(Checks& checks) {
    for (const SameText& c : SameTextCases()) {
        const std::string pair = Shown(c.a) + " and " + Shown(c.b);
        checks.Expect(text::AnsiSameText(c.a, c.b) == c.equal,
                      "AnsiSameText " + pair + (c.equal ? ": equal" : ": not equal"));
        checks.Expect(text::AnsiSameText(c.b, c.a) == c.equal, "AnsiSameText, swapped, " + pair);
    }
}

std::vector<text::AnsiString> AllTexts() {
    std::vector<text::AnsiString> texts;
    for (const SameText& c : SameTextCases()) {
        texts.push_back(c.a);
        texts.push_back(c.b);
    }
    for (const text::AnsiString& t : PairingOnly()) texts.push_back(t);
    // Keys of the longest texts a working table holds, in both cases and one letter apart.
    text::AnsiString lower;
    for (int i = 0; i < 51; ++i) lower += Cz("žluť-");
    texts.push_back(lower);
    texts.push_back(text::AnsiUpperCase(lower));
    texts.push_back(lower.substr(0, lower.size() - 1) + "X");
    return texts;
}

// SameTextKey pairs two texts exactly when AnsiSameText calls them equal, over every pair.
void CheckPairing(Checks& checks, const std::vector<text::AnsiString>& texts) {
    int mismatches = 0;
    for (const text::AnsiString& a : texts) {
        for (const text::AnsiString& b : texts) {
            const bool same = text::AnsiSameText(a, b);
            if ((text::SameTextKey(a) == text::SameTextKey(b)) == same) continue;
            ++mismatches;
            checks.Expect(false, "SameTextKey of " + Shown(a) + " and " + Shown(b) +
                                     (same ? " differ although AnsiSameText calls them equal"
                                           : " agree although AnsiSameText calls them different"));
        }
    }
    checks.Expect(mismatches == 0, "SameTextKey agrees with AnsiSameText over every pair");
}

// Locate finds a key in a working table exactly when AnsiSameText calls the record equal to it.
void CheckLocate(Checks& checks, const std::vector<text::AnsiString>& texts) {
    int mismatches = 0;
    for (const text::AnsiString& stored : texts) {
        data::MemTable table({{"Ucet", data::ColumnType::String, 255}});
        table.Append();
        table.SetString("Ucet", stored);
        table.Post();
        for (const text::AnsiString& key : texts) {
            const bool same = text::AnsiSameText(stored, key);
            if (table.Locate("Ucet", key) == same) continue;
            ++mismatches;
            checks.Expect(false, "Locate of " + Shown(key) + " in a table holding " +
                                     Shown(stored) + (same ? " misses it" : " finds it"));
        }
    }
    checks.Expect(mismatches == 0, "Locate agrees with AnsiSameText over every pair");

    // A table too large to be searched record by record: Locate finds the first equal record.
    data::MemTable all({{"Ucet", data::ColumnType::String, 255}});
    for (const text::AnsiString& stored : texts) {
        all.Append();
        all.SetString("Ucet", stored);
        all.Post();
    }
    int misplaced = 0;
    for (const text::AnsiString& key : texts) {
        int first = 0;
        while (!text::AnsiSameText(texts[static_cast<std::size_t>(first)], key)) ++first;
        if (all.Locate("Ucet", key) && all.RecNo() == first) continue;
        ++misplaced;
        checks.Expect(false, "Locate of " + Shown(key) +
                                 " among all texts finds no record or "
                                 "another than the first equal one");
    }
    checks.Expect(misplaced == 0, "Locate among many records finds the first equal one");
}

}  // namespace

void CheckWindowsText(Checks& checks) {
    CheckUpperCase(checks);
    CheckSameText(checks);
    const std::vector<text::AnsiString> texts = AllTexts();
    CheckPairing(checks, texts);
    CheckLocate(checks, texts);
}

}  // namespace comtest
