#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "component/engine/engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::SavedKeyPlace;
using engine::Table;
using engine_test::Walk;
using test_support::TempFolder;

// A table of Druh (number), Kod (text) and Id (1, 2, ... in physical order), walked from First
// under `index`. Each record met whose Kod is in `rewrite` gets the new Kod and is saved, then
// deleted when `deleteRewritten` says so; the walk goes on from there as a caller's loop does.
struct SavedKeyCase {
    const char* what;
    SavedKeyPlace place;
    const char* index;
    std::vector<std::pair<const char*, const char*>> records;  // Druh, Kod
    std::map<std::string, std::string> rewrite;
    bool deleteRewritten;
    std::vector<std::string> met;    // Ids in the order the walk meets them
    std::vector<std::string> after;  // Ids in the order of a walk from First afterwards
};

const SavedKeyCase kCases[] = {
    {"moved forward past others: Next goes on after its new place",
     SavedKeyPlace::AtOnce,
     "Kod",
     {{"0", "0100"}, {"0", "0100"}, {"0", "0300"}, {"0", "0800"}},
     {{"0100", "0800"}},
     false,
     {"1", "4"},
     {"2", "3", "1", "4"}},
    {"the same walk with the place kept until First meets every record once",
     SavedKeyPlace::AtNextFirst,
     "Kod",
     {{"0", "0100"}, {"0", "0100"}, {"0", "0300"}, {"0", "0800"}},
     {{"0100", "0800"}},
     false,
     {"1", "2", "3", "4"},
     {"3", "1", "2", "4"}},
    {"among equal keys by record number, so it lands before a later record of its new key",
     SavedKeyPlace::AtOnce,
     "Kod",
     {{"0", "0800"}, {"0", "0100"}, {"0", "0800"}},
     {{"0100", "0800"}},
     false,
     {"2", "3"},
     {"1", "2", "3"}},
    {"moved back: the records it passed are met again",
     SavedKeyPlace::AtOnce,
     "Kod",
     {{"0", "0100"}, {"0", "0300"}, {"0", "0500"}},
     {{"0500", "0200"}},
     false,
     {"1", "2", "3", "2"},
     {"1", "3", "2"}},
    {"a number first in the key: each record moves within its kind",
     SavedKeyPlace::AtOnce,
     "Druh+Kod",
     {{"1", "0100"}, {"0", "0800"}, {"0", "0100"}, {"1", "0300"}},
     {{"0100", "0800"}},
     false,
     {"3", "1"},
     {"2", "3", "4", "1"}},
    {"key saved unchanged: nothing moves, not even behind its equals",
     SavedKeyPlace::AtOnce,
     "Kod",
     {{"0", "0300"}, {"0", "0300"}, {"0", "0800"}},
     {{"0300", "0300"}},
     false,
     {"1", "2", "3"},
     {"1", "2", "3"}},
    {"a field outside the key changed: nothing moves",
     SavedKeyPlace::AtOnce,
     "Druh",
     {{"0", "0100"}, {"0", "0300"}, {"0", "0100"}},
     {{"0100", "9999"}},
     false,
     {"1", "2", "3"},
     {"1", "2", "3"}},
    {"physical order: nothing moves",
     SavedKeyPlace::AtOnce,
     "",
     {{"0", "0100"}, {"0", "0100"}, {"0", "0300"}, {"0", "0800"}},
     {{"0100", "0800"}},
     false,
     {"1", "2", "3", "4"},
     {"1", "2", "3", "4"}},
    {"deleted after moving: the record after its new place becomes current",
     SavedKeyPlace::AtOnce,
     "Kod",
     {{"0", "0100"}, {"0", "0100"}, {"0", "0300"}, {"0", "0800"}, {"0", "0900"}},
     {{"0100", "0800"}},
     true,
     {"1", "4", "5"},
     {"2", "3", "4", "5"}},
    {"deleted after moving to the end: none follows",
     SavedKeyPlace::AtOnce,
     "Kod",
     {{"0", "0100"}, {"0", "0300"}},
     {{"0100", "0800"}},
     true,
     {"1"},
     {"2"}},
};

TEST(TableSavedKeyTest, WalkGoesOnFromWhereTheSavedRecordStands) {
    for (const SavedKeyCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::filesystem::path tablePath = folder.Path() / "ADUCBAN";
        std::vector<std::vector<std::string>> records;
        for (const auto& [kind, code] : c.records) {
            records.push_back({kind, code, std::to_string(records.size() + 1)});
        }
        engine::CreateTable(tablePath, {{"Druh", 'N', 2}, {"Kod", 'C', 4}, {"Id", 'N', 3}},
                            records);
        Table table(c.place);
        ASSERT_EQ(table.Open(tablePath), 0);
        ASSERT_EQ(table.SetIndex(c.index), 0);

        std::vector<std::string> met;
        long result = table.First();
        // Bounded, so that a walk that never ends fails instead of hanging.
        while (result == 0 && met.size() < 3 * records.size()) {
            met.push_back(table.GetValue("Id"));
            const auto to = c.rewrite.find(table.GetValue("Kod"));
            if (to == c.rewrite.end()) {
                result = table.Next();
                continue;
            }
            table.SetValue("Kod", to->second);
            ASSERT_EQ(table.Save(), 0);
            EXPECT_EQ(table.GetValue("Id"), met.back()) << "the saved record stays current";
            result = c.deleteRewritten ? table.Delete() : table.Next();
        }
        EXPECT_EQ(result, 1) << "the walk ends with nothing current";
        EXPECT_EQ(met, c.met);
        EXPECT_EQ(Walk(table, "Id"), c.after);
    }
}

}  // namespace
