#include "tools/sample_data/sample_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "component/engine/table_file.h"
#include "data/ini_reader.h"
#include "tests/support/temp_folder.h"
#include "text/ansi_text.h"
#include "tools/sample_data/czech_words.h"

namespace {

using text::Cz;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under `folder` by its relative path, with the date of the last change in a table's
// header blanked out: the engine stamps today's date there.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string bytes = ReadBytes(entry.path());
        if (entry.path().extension() == ".DAT" && bytes.size() > 3) bytes.replace(1, 3, "DAY");
        contents[entry.path().lexically_relative(folder).generic_string()] = bytes;
    }
    return contents;
}

std::string Normalized(const std::string& code) { return text::AnsiUpperCase(text::Trim(code)); }

// A sample folder made once with the default size and shared by the tests that only read it.
class SampleFolder : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<test_support::TempFolder>();
        summaries_ = sample::WriteSampleFolder(Root(), sample::SampleOptions{42, 300, 4});
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static std::filesystem::path Root() { return folder_->Path(); }
    static std::filesystem::path Agenda(int i) { return Root() / summaries_[i].folder; }

    static std::unique_ptr<test_support::TempFolder> folder_;
    static std::vector<sample::AgendaSummary> summaries_;
};

std::unique_ptr<test_support::TempFolder> SampleFolder::folder_;
std::vector<sample::AgendaSummary> SampleFolder::summaries_;

TEST_F(SampleFolder, HoldsTheTablesAndTheAgendaFolders) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Root())) {
        names.insert(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
    }
    EXPECT_EQ(names, (std::set<std::string>{"AGENDA.001/", "AGENDA.002/", "AGENDA.003/",
                                            "AGENDA.004/", "BANKY.DAT", "PRISTUP.DAT"}));
    ASSERT_EQ(summaries_.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Agenda(i))) {
            files.insert(entry.path().filename().string());
        }
        EXPECT_EQ(files, (std::set<std::string>{"ADRESARF.DAT", "ADUCBAN.DAT", "AGENDA.INI"}));
    }
}

struct LayoutCase {
    std::string table;  // relative to the data folder
    std::vector<engine::FieldDef> fields;
};

TEST_F(SampleFolder, TablesHaveTheirFields) {
    const std::vector<engine::FieldDef> firmFields = {{"CisFirmy", 'N', 8},  {"Nazev", 'C', 50},
                                                      {"ICO", 'C', 10},      {"Obec", 'C', 30},
                                                      {"KodBanky", 'C', 11}, {"Banka", 'C', 50}};
    const std::vector<engine::FieldDef> accountFields = {
        {"Druh", 'N', 2}, {"CisPartn", 'N', 8}, {"Ucet", 'C', 30}, {"KodBanky", 'C', 11}};
    std::vector<LayoutCase> cases = {{"BANKY", {{"Kod", 'C', 4}, {"Nazev", 'C', 50}}},
                                     {"PRISTUP", {{"Jmeno", 'C', 20}, {"Prava", 'N', 4}}}};
    for (const sample::AgendaSummary& summary : summaries_) {
        cases.push_back({summary.folder + "/ADRESARF", firmFields});
        cases.push_back({summary.folder + "/ADUCBAN", accountFields});
    }
    for (const LayoutCase& c : cases) {
        engine::RawTable table = engine::ReadTableFile(Root() / c.table);
        ASSERT_EQ(table.fields.size(), c.fields.size()) << c.table;
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            EXPECT_EQ(table.fields[i].name, c.fields[i].name) << c.table;
            EXPECT_EQ(table.fields[i].type, c.fields[i].type) << c.table;
            EXPECT_EQ(table.fields[i].length, c.fields[i].length) << c.table;
        }
        EXPECT_FALSE(table.records.empty()) << c.table;
    }
}

TEST_F(SampleFolder, BankTableHoldsTheCzechBanksWithFullNames) {
    engine::RawTable banks = engine::ReadTableFile(Root() / "BANKY");
    std::map<std::string, std::string> byCode;
    for (const engine::RawRecord& record : banks.records)
        byCode[record.values[0]] = record.values[1];
    EXPECT_EQ(byCode.size(), banks.records.size()) << "codes repeat";
    EXPECT_EQ(byCode["0100"], Cz("Komerční banka, a.s."));
    EXPECT_EQ(byCode["0800"], Cz("Česká spořitelna, a.s."));
    EXPECT_EQ(byCode["5500"], Cz("Raiffeisenbank a.s."));
    EXPECT_EQ(byCode["6100"], Cz("Equa bank a.s."));
    EXPECT_EQ(byCode["2700"], Cz("UniCredit Bank Czech Republic and Slovakia, a.s."));
    ASSERT_EQ(banks.records.size(), sample::CzechBanks().size());
    for (const sample::Bank& bank : sample::CzechBanks()) {
        EXPECT_EQ(bank.code.size(), 4u);
        EXPECT_EQ(byCode[std::string(bank.code)], Cz(bank.name)) << "cut or missing: " << bank.code;
    }
}

TEST_F(SampleFolder, FirmsAreNumberedAndBankWithKnownCodesAsTyped) {
    std::set<std::string> known;
    for (const sample::Bank& bank : sample::CzechBanks()) known.insert(std::string(bank.code));
    for (const sample::BankSwift& swift : sample::BankSwifts())
        known.insert(std::string(swift.swift));
    for (int i = 0; i < 4; ++i) {
        engine::RawTable firms = engine::ReadTableFile(Agenda(i) / "ADRESARF");
        ASSERT_EQ(firms.records.size(), 300u);
        int empty = 0, blanks = 0, lowerCase = 0;
        for (std::size_t n = 0; n < firms.records.size(); ++n) {
            const std::vector<std::string>& firm = firms.records[n].values;
            EXPECT_EQ(firm[0], std::to_string(n + 1));
            EXPECT_FALSE(firm[1].empty());
            const std::string& code = firm[4];
            if (code.empty()) {
                ++empty;
                EXPECT_EQ(firm[5], "") << "a bank name without a code, firm " << firm[0];
                continue;
            }
            EXPECT_TRUE(known.contains(Normalized(code))) << code;
            if (code != text::Trim(code)) ++blanks;
            if (code != text::AnsiUpperCase(code)) ++lowerCase;
        }
        EXPECT_GT(empty, 0) << summaries_[i].folder;
        EXPECT_GT(blanks, 0) << summaries_[i].folder;
        EXPECT_GT(lowerCase, 0) << summaries_[i].folder;
    }
}

TEST_F(SampleFolder, AccountsBelongToFirmsInSeveralKinds) {
    for (int i = 0; i < 4; ++i) {
        engine::RawTable accounts = engine::ReadTableFile(Agenda(i) / "ADUCBAN");
        EXPECT_EQ(accounts.records.size(), summaries_[i].accounts);
        std::map<std::string, std::set<std::string>> ownAccounts;  // kind 0, by partner
        std::set<std::string> kinds;
        for (const engine::RawRecord& record : accounts.records) {
            const std::vector<std::string>& row = record.values;
            kinds.insert(row[0]);
            long partner = std::stol(row[1]);
            EXPECT_TRUE(partner >= 1 && partner <= 300) << row[1];
            EXPECT_FALSE(row[2].empty());
            if (row[0] == "0") ownAccounts[row[1]].insert(row[2]);
        }
        EXPECT_EQ(kinds, (std::set<std::string>{"0", "1", "2"})) << summaries_[i].folder;
        EXPECT_TRUE(std::any_of(ownAccounts.begin(), ownAccounts.end(),
                                [](const auto& partner) { return partner.second.size() > 1; }))
            << "no firm with more than one account in " << summaries_[i].folder;
    }
}

// Rows of kind 0 of one partner with the same account, one at 6100 and one stored as 5500: after
// the merge the duplicate removal deletes one of them.
TEST_F(SampleFolder, EveryAgendaHasAccountsThatTheMergeMakesDuplicate) {
    for (int i = 0; i < 4; ++i) {
        engine::RawTable accounts = engine::ReadTableFile(Agenda(i) / "ADUCBAN");
        std::set<std::pair<std::string, std::string>> atMerged, atMerging;
        for (const engine::RawRecord& record : accounts.records) {
            const std::vector<std::string>& row = record.values;
            if (row[0] != "0") continue;
            if (Normalized(row[3]) == "6100") atMerged.insert({row[1], row[2]});
            if (row[3] == "5500") atMerging.insert({row[1], row[2]});
        }
        std::vector<std::pair<std::string, std::string>> both;
        std::set_intersection(atMerged.begin(), atMerged.end(), atMerging.begin(), atMerging.end(),
                              std::back_inserter(both));
        EXPECT_FALSE(both.empty()) << summaries_[i].folder;
        EXPECT_GE(summaries_[i].mergeDuplicates, both.size()) << summaries_[i].folder;
    }
}

TEST_F(SampleFolder, AgendaIniGivesTheCompanyNameInWindows1250) {
    std::set<std::string> names;
    for (int i = 0; i < 4; ++i) {
        std::string ini = text::FromUtf8((Agenda(i) / "AGENDA.INI").string());
        std::string name =
            data::ReadIniString(ini, Cz("Údaje o firmě"), Cz("Název-obchodní"), "???");
        EXPECT_EQ(name, summaries_[i].company);
        EXPECT_NE(name, "???");
        EXPECT_FALSE(data::ReadIniString(ini, Cz("Údaje o firmě"), Cz("IČO"), "").empty());
        std::string bytes = ReadBytes(Agenda(i) / "AGENDA.INI");
        EXPECT_NE(bytes.find(Cz("[Údaje o firmě]\r\n")), std::string::npos);
        EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "UTF-8 in " << summaries_[i].folder;
        names.insert(name);
    }
    EXPECT_GT(names.size(), 1u) << "every agenda has the same company";
}

class SampleFolderOptions : public testing::Test {
  protected:
    std::filesystem::path Make(const std::string& name, const sample::SampleOptions& options) {
        std::filesystem::path folder = temp_.Path() / name;
        summaries_[name] = sample::WriteSampleFolder(folder, options);
        return folder;
    }

    test_support::TempFolder temp_;
    std::map<std::string, std::vector<sample::AgendaSummary>> summaries_;
};

TEST_F(SampleFolderOptions, SameSeedGivesTheSameFilesAndAnotherSeedOtherAgendas) {
    auto first = FolderContents(Make("first", {7, 40, 2}));
    auto again = FolderContents(Make("again", {7, 40, 2}));
    auto other = FolderContents(Make("other", {8, 40, 2}));
    ASSERT_EQ(first.size(), 8u);
    EXPECT_TRUE(first == again);
    for (const auto& [file, bytes] : first) {
        bool shared = file == "BANKY.DAT" || file == "PRISTUP.DAT";
        EXPECT_EQ(other.at(file) == bytes, shared) << file;
    }
}

TEST_F(SampleFolderOptions, SizeAndAgendaCountFollowTheOptions) {
    std::filesystem::path folder = Make("small", {3, 5, 6});
    const std::vector<sample::AgendaSummary>& summaries = summaries_["small"];
    ASSERT_EQ(summaries.size(), 6u);
    EXPECT_EQ(summaries.back().folder, "AGENDA.006");
    for (const sample::AgendaSummary& summary : summaries) {
        EXPECT_EQ(summary.firms, 5u);
        EXPECT_EQ(engine::ReadTableFile(folder / summary.folder / "ADRESARF").records.size(), 5u);
        EXPECT_EQ(engine::ReadTableFile(folder / summary.folder / "ADUCBAN").records.size(),
                  summary.accounts);
    }
}

TEST(SampleSummary, IsOneLineOfUtf8) {
    sample::AgendaSummary summary{
        "AGENDA.002", Cz("Účetní kancelář Říha, s.r.o."), 300, 451, 21, 17};
    EXPECT_EQ(sample::SummaryLine(summary),
              "AGENDA.002: Účetní kancelář Říha, s.r.o. - 300 firms, 451 accounts, 21 firms at "
              "6100, 17 accounts duplicate after 6100 -> 5500");
}

}  // namespace
