/*
 * Drives the bank-code replacement through the wizard window from end to end. Each test builds a
 * data folder of agendas with MakeFolder, reaches the final page, types the codes with FillCodes
 * and presses Finish, feeding the message boxes their scripted answers. It then checks the status
 * texts, the tables opened, the message log and what the tables hold afterwards. The cases cover
 * several agendas in one run and the rules for matching and writing codes. They also cover an
 * agenda that has no address book, runs with nothing to change, and close requests made while the
 * pass is running.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <map>

#include "tests/passes/pass_fixture.h"

namespace {

using pass_testing::AccountsTable;
using pass_testing::FirmsTable;
using pass_testing::kAccounts;
using pass_testing::kAccountsAfter;
using pass_testing::kFirms;
using pass_testing::kFirmsAfter;
using pass_testing::Rows;
using pass_testing::TextSpy;
using text::Cz;

using ReplacePassTest = pass_testing::PassTest;

// The text shown both in the final status and in the information box of a run that completes.
const char kDone[] = "Operace byla dokončena.";
// Appended to every status the run paints, so each expected status below is built from it.
const char kWait[] = "prosím čekejte...";

// Of the four agendas, 002 has no bank-accounts table, 003 is left unticked and 004 has no
// matching code, so the run shows each kind of agenda being handled.
TEST_F(ReplacePassTest, MainRoadOverSeveralAgendas) {
    const std::map<std::string, std::string> companies = {{"001", "Účetní Žlutá s.r.o."},
                                                          {"002", "Beta a.s."},
                                                          {"003", "Gama spol."},
                                                          {"004", "Delta v.o.s."}};
    // The fifth field, false, makes 003 an agenda that is listed but not ticked; the test later
    // checks its files byte for byte.
    MakeFolder({
        {"001", companies.at("001"), kFirms, kAccounts},
        {"002", companies.at("002"), kFirms, std::nullopt},
        {"003", companies.at("003"), kFirms, kAccounts, false},
        // No code matches here; the repeated account goes all the same.
        {"004", companies.at("004"), Rows{{"0100", "Komerční banka", "Dodavatel Malý", "7"}},
         Rows{{"0", "7", "1-1", "0100"}, {"0", "7", "1-1", "0100"}}},
    });
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    TakeSnapshot();
    // Raw bytes of the unticked agenda, taken before the run, so the checks at the end can show
    // that the pass never touched them.
    const std::string untickedFirms = FileBytes(FirmsTable("003"));
    const std::string untickedAccounts = FileBytes(AccountsTable("003"));
    TextSpy status(form->lblStatus);
    std::vector<std::string> statusWhenProcessing;
    // Called at each point where the form yields to message processing, so the list records what
    // the status line showed before each stretch of work.
    services.onProcessMessages = [&] {
        statusWhenProcessing.push_back(text::ToUtf8(form->lblStatus.Text()));
    };
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    // The preview reads every ticked agenda, the backup copies them, then the pass writes them, in
    // the order of the list.
    std::vector<std::string> previewStatus;
    // The pass first paints the bare wait text, before it names any agenda.
    std::vector<std::string> passStatus = {kWait};
    std::vector<std::filesystem::path> tablesOfARun;
    // ListedExts gives the order of the list. The unticked 003 adds nothing, and 002 adds only its
    // firms table because it has no accounts table.
    for (const std::string& ext : ListedExts()) {
        if (ext == "003") continue;
        previewStatus.push_back("Zjišťuji rozsah změn v agendě " + companies.at(ext) + " " + kWait);
        passStatus.push_back("Agenda " + companies.at(ext) + " " + kWait);
        tablesOfARun.push_back(TableFile(FirmsTable(ext)));
        if (ext != "002") tablesOfARun.push_back(TableFile(AccountsTable(ext)));
    }
    // Expected order: one preview status per ticked agenda, then the backup status, then the
    // pass's own statuses.
    std::vector<std::string> expectedStatus = previewStatus;
    expectedStatus.push_back("Zálohuji tabulky " + std::string(kWait));
    expectedStatus.insert(expectedStatus.end(), passStatus.begin(), passStatus.end());
    // Each status is painted before the work it announces.
    statusWhenProcessing.erase(
        std::unique(statusWhenProcessing.begin(), statusWhenProcessing.end()),
        statusWhenProcessing.end());
    // The same status is seen at several message-processing calls, so consecutive repeats were
    // removed first; this compares the order of statuses, not how many times each was seen.
    EXPECT_EQ(statusWhenProcessing, expectedStatus);
    // The status line is empty while the preview waits for the user.
    expectedStatus.insert(expectedStatus.begin() + static_cast<long>(previewStatus.size()), "");
    // TextSpy records every text assigned to lblStatus. With 001, 002 and 004 ticked,
    // previewStatus has three entries, so the blank goes in at index 3, just before the backup
    // status; kDone is the last status.
    expectedStatus.push_back(kDone);
    EXPECT_EQ(status.texts, expectedStatus);
    // Each ticked table appears twice, because the list of one run is repeated: once for the
    // preview's reads and once for the pass's writes.
    std::vector<std::filesystem::path> expectedOpened = tablesOfARun;
    expectedOpened.insert(expectedOpened.end(), tablesOfARun.begin(), tablesOfARun.end());
    EXPECT_EQ(opened, expectedOpened);
    // Firms: two in each of 001 and 002; accounts: two rows of 001; repeats: one in 001, one in
    // 004.
    EXPECT_EQ(MessageLog(), std::vector<std::string>{Done(4, 2, 2)});
    // A completed run leaves the window unusable, unlike the nothing-changed case, which passes
    // true.
    ExpectWindowUsable(false);

    // 004's second identical account row comes back with a leading '*', the removed repeat counted
    // in Done(4, 2, 2).
    ExpectTables({
        {FirmsTable("001"), kFirmsAfter},
        {AccountsTable("001"), kAccountsAfter},
        {FirmsTable("002"), kFirmsAfter},
        {AccountsTable("004"), {"0|7|1-1|0100", "*0|7|1-1|0100"}},
    });
    EXPECT_EQ(FileBytes(FirmsTable("003")), untickedFirms);
    EXPECT_EQ(FileBytes(AccountsTable("003")), untickedAccounts);
    // Every table the preview and the pass opened must be closed again by the end of the run.
    ExpectNoTableOpen();
}

// What one pass over one agenda makes of its tables, for codes and a bank name as typed.
struct CodeCase {
    // Also the test's name, through the lambda at the end of the instantiation, so it must be a
    // valid test-name identifier.
    const char* name;
    const char* oldCode;
    const char* newCode;
    const char* bankName;
    // Rows of code, bank name, firm name and record number; firmsAfter gives the same fields
    // joined by '|'.
    Rows firms;
    std::vector<std::string> firmsAfter;
    // Rows of kind, partner, account and code, with accountsAfter in the same '|' form.
    Rows accounts;
    std::vector<std::string> accountsAfter;
};

class CodeFormTest : public pass_testing::PassTest,
                     public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeFormTest, RewritesExactlyTheMatchingRecords) {
    const CodeCase& c = GetParam();
    MakeFolder({{"001", "Alfa", c.firms, c.accounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    TakeSnapshot();
    FillCodes(c.oldCode, c.newCode, c.bankName);
    // An empty bank name brings an extra question, answered Yes, before the final box. That is why
    // two messages are expected instead of one.
    const bool emptyName = std::string(c.bankName).empty();
    if (emptyName) {
        Finish({ui::kAnswerYes, ui::kAnswerOk});
    } else {
        Finish({ui::kAnswerOk});
    }
    ASSERT_EQ(services.messages.size(), emptyName ? 2u : 1u);
    EXPECT_EQ(MessageHeads().back(), std::string("Information OK: ") + kDone);
    ExpectTables({{FirmsTable("001"), c.firmsAfter}, {AccountsTable("001"), c.accountsAfter}});
    ExpectNoTableOpen();
}

// Matching ignores blanks at either end (a tab included) and letter case, but not inner blanks or
// extra characters. So " kb01" and "KB01\t" match, while "KB011", "KB0", "K B01" and the empty
// code do not. New codes are trimmed and upper-cased, and the bank name is stored exactly as
// typed. Czech letters are upper-cased too, so "čsob" matches "čSob" but not "CSOB". When the old
// code equals the new one, matching records are still rewritten to the cleaned-up code and the
// repeated account row is still removed.
INSTANTIATE_TEST_SUITE_P(
    Codes, CodeFormTest,
    ::testing::Values(
        CodeCase{
            "BlanksAndCaseAroundTheOldCode",
            " kb01 ",
            "KB02",
            "Nová banka",
            {{"KB01", "Stará", "Firma A", "1"},
             {" kb01", "Stará", "Firma B", "2"},
             {"Kb01 ", "Stará", "Firma C", "3"},
             {"KB01\t", "Stará", "Firma D", "4"},
             {"KB011", "Stará", "Firma E", "5"},
             {"KB0", "Stará", "Firma F", "6"},
             {"K B01", "Stará", "Firma G", "7"},
             {"", "Žádná", "Firma H", "8"}},
            {"KB02|Nová banka|Firma A|1", "KB02|Nová banka|Firma B|2", "KB02|Nová banka|Firma C|3",
             "KB02|Nová banka|Firma D|4", "KB011|Stará|Firma E|5", "KB0|Stará|Firma F|6",
             "K B01|Stará|Firma G|7", "|Žádná|Firma H|8"},
            {{"0", "1", "100", "KB01"}, {"0", "2", "200", " kb01"}, {"0", "3", "300", "KB011"}},
            {"0|1|100|KB02", "0|2|200|KB02", "0|3|300|KB011"}},
        CodeCase{"NewCodeTrimmedAndUpperCasedNameAsTyped",
                 "KB01",
                 "  kb02 ",
                 "  nová Banka",
                 {{"KB01", "Stará", "Firma A", "1"}, {"0800", "Česká spořitelna", "Firma B", "2"}},
                 {"KB02|  nová Banka|Firma A|1", "0800|Česká spořitelna|Firma B|2"},
                 {{"0", "1", "100", "KB01"}},
                 {"0|1|100|KB02"}},
        CodeCase{
            "CzechLettersAreUpperCased",
            "čsob",
            "řb01",
            "Řádná banka",
            {{"ČSOB", "ČSOB a.s.", "Firma A", "1"},
             {"čSob", "ČSOB a.s.", "Firma B", "2"},
             {"CSOB", "Jiná", "Firma C", "3"}},
            {"ŘB01|Řádná banka|Firma A|1", "ŘB01|Řádná banka|Firma B|2", "CSOB|Jiná|Firma C|3"},
            {{"0", "1", "100", "čsob"}},
            {"0|1|100|ŘB01"}},
        CodeCase{"EmptyBankNameAgreedTo",
                 "KB01",
                 "KB02",
                 "",
                 {{"KB01", "Stará", "Firma A", "1"}, {"0800", "Česká spořitelna", "Firma B", "2"}},
                 {"KB02||Firma A|1", "0800|Česká spořitelna|Firma B|2"},
                 {{"0", "1", "100", "KB01"}},
                 {"0|1|100|KB02"}},
        CodeCase{"OldEqualToNewStillWritesAndRemovesRepeats",
                 "kb01",
                 " KB01 ",
                 "Nová banka",
                 {{" kb01", "Stará", "Firma A", "1"},
                  {"KB01", "Stará", "Firma B", "2"},
                  {"0800", "Česká spořitelna", "Firma C", "3"}},
                 {"KB01|Nová banka|Firma A|1", "KB01|Nová banka|Firma B|2",
                  "0800|Česká spořitelna|Firma C|3"},
                 {{"0", "1", "100", "kb01"}, {"0", "2", "500", "0300"}, {"0", "2", "500", "0300"}},
                 {"0|1|100|KB01", "0|2|500|0300", "*0|2|500|0300"}}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

// Agenda 001 has accounts but no address book; the run must skip it with a warning and carry on
// with 002.
TEST_F(ReplacePassTest, AgendaWithoutAddressBookIsSkippedWithAWarning) {
    MakeFolder({{"001", "Alfa", std::nullopt, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    TakeSnapshot();
    FillCodes("KB01", "KB02", "Nová banka");
    // Two OK answers: one closes the preview's warning and one closes the completion box.
    Finish({ui::kAnswerOk, ui::kAnswerOk});

    std::vector<std::string> expectedLog;
    for (const std::string& ext : ListedExts()) {
        if (ext == "001") {
            expectedLog.push_back(
                "Warning OK: Agenda Alfa (001) neobsahuje adresář firem. Tato agenda bude "
                "vynechána ze zpracování.");
        }
    }
    expectedLog.push_back(std::string("Information OK: ") + kDone);
    // Warned of once, by the preview.
    EXPECT_EQ(MessageHeads(), expectedLog);
    // No table of 001 is ever opened, not even its existing accounts table. 002's two tables
    // appear once for the preview and once for the pass.
    EXPECT_EQ(opened, (std::vector<std::filesystem::path>{
                          TableFile(FirmsTable("002")), TableFile(AccountsTable("002")),
                          TableFile(FirmsTable("002")), TableFile(AccountsTable("002"))}));
    ExpectTables({{FirmsTable("002"), kFirmsAfter}, {AccountsTable("002"), kAccountsAfter}});
    ExpectNoTableOpen();
}

TEST_F(ReplacePassTest, NoTickedAgendaHasNothingToChange) {
    // The agenda page lets no one on without a tick, so the list is changed behind it.
    struct Case {
        const char* name;
        // Changes the window's agenda list directly, after the fixture has passed the agenda page.
        void (*change)(data::MemTable& agendas);
    } cases[] = {
        {"none ticked",
         [](data::MemTable& agendas) {
             for (agendas.First(); !agendas.Eof(); agendas.Next()) {
                 agendas.Edit();
                 agendas.SetBool("Checked", false);
                 agendas.Post();
             }
         }},
        {"empty list", [](data::MemTable& agendas) { agendas.Empty(); }},
    };
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder and services are shared by both cases, so the counters of the previous case
        // are cleared first.
        services.messages.clear();
        services.processMessagesCalls = 0;
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        TakeSnapshot();
        c.change(form->mtSeznamAgend);
        TextSpy status(form->lblStatus);
        FillCodes("KB01", "KB02", "Nová banka");
        Finish({ui::kAnswerOk});

        // The only status ever painted is the nothing-changed text, with no preview, backup or
        // wait status before it.
        EXPECT_EQ(status.texts, (std::vector<std::string>{"Nebylo nic změněno."}));
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(MessageLog(),
                  std::vector<std::string>{
                      "Information OK: V žádné z vybraných agend se nevyskytuje kód "
                      "banky KB01 ani duplicitní bankovní účty. Nebylo nic změněno."});
        // No preview rows were gathered, and no table was opened or changed.
        EXPECT_TRUE(previewRows.empty());
        // When nothing changed, the window is left usable, in contrast to the completed run.
        ExpectWindowUsable(true);
        ExpectTables({});
        ExpectNoTableOpen();
    }
}

TEST_F(ReplacePassTest, CloseRequestsAreRefusedWhileThePassRuns) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    std::vector<bool> closeAnswers;
    std::vector<bool> anyControlEnabled;
    services.onProcessMessages = [&] {
        // The hook asks to close at every message-processing point during the run, and checks the
        // navigation buttons and every code control as it goes.
        closeAnswers.push_back(form->RequestClose());
        bool enabled =
            form->btnDalsi.Enabled() || form->btnPredchozi.Enabled() || form->btnKonec.Enabled();
        for (const ui::Control* control : testing_support::CodeControls(*form)) {
            enabled = enabled || control->Enabled();
        }
        anyControlEnabled.push_back(enabled);
    };
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    // Guards against an empty list, which would make the two all-false checks below pass without
    // testing anything.
    ASSERT_FALSE(closeAnswers.empty());
    EXPECT_EQ(closeAnswers, std::vector<bool>(closeAnswers.size(), false));
    EXPECT_EQ(anyControlEnabled, std::vector<bool>(anyControlEnabled.size(), false));
    // Once the run is over, a close request is accepted.
    EXPECT_TRUE(form->RequestClose());
}

}  // namespace
