// The preview before a run: its counts are what the pass then does, calling it off writes
// nothing, and its progress rises to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/nahled/nahled_form.h"
#include "data/file_system.h"
#include "passes/preview.h"
#include "passes/replace_pass.h"
#include "passes/summary_text.h"
#include "tests/passes/pass_fixture.h"
#include "tests/passes/recording_observer.h"

namespace {

using pass_testing::AccountsTable;
using pass_testing::FirmsTable;
using pass_testing::kAccounts;
using pass_testing::kFirms;
using pass_testing::Rows;

struct Counts {
    long firms = 0;
    long accounts = 0;
    long duplicates = 0;
    long skipped = 0;
};

// One agenda "001" beside an agenda "002" with the common tables (two firms, two accounts and one
// repeat to change), so that every case has something to show.
struct PreviewCase {
    const char* name;
    std::optional<Rows> firms;
    std::optional<Rows> accounts;
    // What the preview shows for 001 and the pass then does there; nullopt: 001 is not listed.
    std::optional<Counts> counts;
};

const Counts kSecondAgenda{2, 2, 1, 0};
const Rows kOneFirm = {{"0800", "Česká spořitelna", "Firma", "1"}};

std::string Row(const std::string& title, const Counts& c, bool withSkipped) {
    std::string row = title + "|" + std::to_string(c.firms) + "|" + std::to_string(c.accounts) +
                      "|" + std::to_string(c.duplicates);
    return withSkipped ? row + "|" + std::to_string(c.skipped) : row;
}

void PrintTo(const PreviewCase& c, std::ostream* out) { *out << c.name; }

class PreviewCountsTest : public pass_testing::PassTest,
                          public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewCountsTest, PreviewShowsWhatThePassThenDoes) {
    const PreviewCase& c = GetParam();
    MakeFolder({{"001", "Alfa", c.firms, c.accounts}, {"002", "Beta", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    FillCodes("KB01", "KB02", "Nová banka");
    const bool warned = !c.firms.has_value();
    if (warned) {
        Finish({ui::kAnswerOk, ui::kAnswerOk});
    } else {
        Finish({ui::kAnswerOk});
    }

    const Counts first = c.counts.value_or(Counts{});
    const bool withSkipped = first.skipped > 0;
    std::vector<std::string> expectedRows;
    for (const std::string& ext : ListedExts()) {
        if (ext == "001" && c.counts) expectedRows.push_back(Row("Alfa (001)", first, withSkipped));
        if (ext == "002") expectedRows.push_back(Row("Beta (002)", kSecondAgenda, withSkipped));
    }
    const Counts total{first.firms + kSecondAgenda.firms, first.accounts + kSecondAgenda.accounts,
                       first.duplicates + kSecondAgenda.duplicates, first.skipped};
    expectedRows.push_back(Row("Celkem", total, withSkipped));
    EXPECT_EQ(previewRows, expectedRows);
    ASSERT_FALSE(MessageLog().empty());
    EXPECT_EQ(MessageLog().back(),
              Done(total.firms, total.accounts, total.duplicates, total.skipped));
    EXPECT_EQ(MessageLog().size(), warned ? 2u : 1u);
    ExpectNoTableOpen();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewCountsTest,
    ::testing::Values(
        PreviewCase{"CommonTables", kFirms, kAccounts, Counts{2, 2, 1, 0}},
        PreviewCase{"RepeatsDifferingInLetterCase", kOneFirm,
                    Rows{{"0", "1", "19-1", "kb01"},
                         {"0", "1", "19-1", "KB02"},
                         {"0", "1", "ab-2", "0100"},
                         {"0", "1", "AB-2", "0100"}},
                    Counts{0, 1, 2, 0}},
        PreviewCase{
            "ThreeEqualRows", kOneFirm,
            Rows{
                {"0", "1", "19-1", "KB01"}, {"0", "1", "19-1", "KB01"}, {"0", "1", "19-1", "KB02"}},
            Counts{0, 2, 2, 0}},
        PreviewCase{"OtherKindsNeverGo", kOneFirm,
                    Rows{{"1", "1", "19-1", "KB01"},
                         {"1", "1", "19-1", "KB02"},
                         {"2", "1", "19-1", "KB02"},
                         {"0", "1", "19-1", "KB01"}},
                    Counts{0, 2, 0, 0}},
        // In the file the partners' rows alternate; in the index they follow one another.
        PreviewCase{"PartnerRowsApartInTheFile", kOneFirm,
                    Rows{{"0", "1", "19-1", "KB01"},
                         {"0", "2", "19-1", "KB01"},
                         {"0", "1", "19-1", "KB02"},
                         {"0", "2", "19-1", "KB02"},
                         {"0", "1", "55-5", "0100"}},
                    Counts{0, 2, 2, 0}},
        PreviewCase{"WithoutAccountsTable", kFirms, std::nullopt, Counts{2, 0, 0, 0}},
        PreviewCase{"EmptyAccountsTable", kFirms, Rows{}, Counts{2, 0, 0, 0}},
        PreviewCase{"WithoutAddressBook", std::nullopt, kAccounts, std::nullopt},
        PreviewCase{"OldCodeMatchesNothingHere", Rows{{"0100", "Komerční banka", "Firma", "1"}},
                    Rows{{"0", "1", "19-1", "0100"}}, Counts{0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return info.param.name; });

TEST_F(PreviewCountsTest, PaddedTextsAndNumbersWithDecimalsCountAsOurOwn) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    // A component that pads texts to their field's length and gives numbers with decimals.
    script.formatValue = pass_testing::PaddedAndWithDecimals;
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    EXPECT_EQ(previewRows, (std::vector<std::string>{"Alfa (001)|2|2|1", "Celkem|2|2|1"}));
    EXPECT_EQ(MessageLog(), std::vector<std::string>{Done(2, 2, 1)});
}

TEST_F(PreviewCountsTest, RowsWithoutWholeNumbersAreCountedApartAndNamedInTheSummary) {
    MakeFolder({{"001", "Alfa", kOneFirm, std::nullopt}});
    folder.AddTable(AccountsTable("001"), pass_testing::kTextNumberFields,
                    {{"0", "1", "19-1", "KB01"},
                     {"0", "1", "19-1", "KB02"},
                     {"x", "1", "19-1", "KB02"},
                     {"0", "1.5", "19-1", "KB02"},
                     {"", "1", "19-1", "KB02"}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    EXPECT_EQ(previewRows, (std::vector<std::string>{"Alfa (001)|0|1|1|3", "Celkem|0|1|1|3"}));
    EXPECT_EQ(MessageLog(), std::vector<std::string>{Done(0, 1, 1, 3)});
    EXPECT_NE(
        MessageLog()[0].find("\rPřeskočeno řádků s nečíselným druhem nebo číslem partnera: 3."),
        std::string::npos);
}

// A component that keeps a code's blanks at its end: a "~" stored in KodBanky reads as a blank.
text::AnsiString BlankForTilde(const text::AnsiString& field, const text::AnsiString& value) {
    if (field != "KodBanky") return value;
    text::AnsiString read = value;
    std::replace(read.begin(), read.end(), '~', ' ');
    return read;
}

text::AnsiString PaddedWithBlankForTilde(const text::AnsiString& field,
                                         const text::AnsiString& value) {
    return pass_testing::PaddedAndWithDecimals(field, BlankForTilde(field, value));
}

using ValueForm = text::AnsiString (*)(const text::AnsiString&, const text::AnsiString&);

// Accounts of one partner-rich agenda, read through a component that gives values in `form`;
// KB01 goes to KB02. The preview counts the repeats that the removal then deletes.
struct RuleCase {
    const char* name;
    ValueForm form;
    Rows accounts;
    long duplicates;
};

class PreviewAgainstRemovalTest : public pass_testing::PassTest,
                                  public ::testing::WithParamInterface<RuleCase> {};

TEST_P(PreviewAgainstRemovalTest, PreviewCountsTheRepeatsTheRemovalDeletes) {
    const RuleCase& c = GetParam();
    MakeFolder({{"001", "Alfa", kOneFirm, c.accounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    script.formatValue = c.form;
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    ASSERT_EQ(previewRows.size(), 2u);
    const std::string shown = previewRows[0].substr(previewRows[0].rfind('|') + 1);
    EXPECT_EQ(shown, std::to_string(c.duplicates));
    const long deleted = std::count_if(script.calls.begin(), script.calls.end(),
                                       [](const std::string& call) { return call == "Delete"; });
    EXPECT_EQ(deleted, c.duplicates);
    ASSERT_EQ(MessageHeads(), std::vector<std::string>{"Information OK: Operace byla dokončena."});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewAgainstRemovalTest,
    ::testing::Values(
        // "KB02 " is no repeat of the rewritten "KB02": the values count as they stand.
        RuleCase{"BlankAtTheEndOfACode",
                 BlankForTilde,
                 {{"0", "1", "19-1", "KB01"}, {"0", "1", "19-1", "KB02~"}},
                 0},
        RuleCase{
            "BlankAtTheEndOfAllButTheRewritten",
            BlankForTilde,
            {{"0", "1", "19-1", "KB01"}, {"0", "1", "19-1", "KB02~"}, {"0", "1", "19-1", "KB02~"}},
            1},
        RuleCase{
            "CaseOfLetters", nullptr, {{"0", "1", "ab-1", "KB01"}, {"0", "1", "AB-1", "kb02"}}, 1},
        // Padded to their fields, the rewritten code comes back padded like the rest.
        RuleCase{"PaddedTextsAndNumbersWithDecimals",
                 pass_testing::PaddedAndWithDecimals,
                 {{"0", "1", "19-1", "KB01"},
                  {"0", "1", "19-1", "KB02"},
                  {"0", "1", "19-1", " KB01"},
                  {"0", "2", "19-1", "KB02"},
                  {"0", "2", "19-1", "kb02"}},
                 3},
        RuleCase{"PaddedWithABlankAtTheEndAsWell",
                 PaddedWithBlankForTilde,
                 {{"0", "1", "19-1", "KB01"}, {"0", "1", "19-1", "KB02~"}},
                 1},
        RuleCase{"OtherKindsAndOtherPartners",
                 pass_testing::PaddedAndWithDecimals,
                 {{"1", "1", "19-1", "KB01"},
                  {"1", "1", "19-1", "KB02"},
                  {"0", "1", "19-1", "KB01"},
                  {"0", "2", "19-1", "KB02"},
                  {"0", "3", "19-1", "KB02"}},
                 0}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

// Every file of the data folder, by path, with its bytes.
std::map<std::string, std::string> FolderBytes(const testing_support::TestDataFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Native(""))) {
        if (entry.is_regular_file()) {
            files[entry.path().string()] = engine::ReadSystemFile(entry.path()).value_or("?");
        }
    }
    return files;
}

using PreviewChoiceTest = pass_testing::PassTest;

TEST_F(PreviewChoiceTest, CallingOffWritesNothingAndLeavesTheWindowAsBefore) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    const auto before = FolderBytes(folder);
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({}, Preview::CallOff);

    EXPECT_FALSE(previewRows.empty());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(form->lblStatus.Text(), text::Cz("Operace nebyla provedena."));
    EXPECT_FALSE(form->pbPrubeh.Visible());
    ExpectWindowUsable(true);
    ExpectNoTableOpen();
    EXPECT_EQ(FolderBytes(folder), before);
}

TEST_F(PreviewChoiceTest, NothingToChangeSaysSoAndWritesNothing) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    const auto before = FolderBytes(folder);
    // A mistyped old code.
    FillCodes("KB10", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    EXPECT_TRUE(previewRows.empty());
    EXPECT_EQ(MessageLog(), std::vector<std::string>{
                                "Information OK: V žádné z vybraných agend se nevyskytuje kód "
                                "banky KB10 ani duplicitní bankovní účty. Nebylo nic změněno."});
    EXPECT_EQ(form->lblStatus.Text(), text::Cz("Nebylo nic změněno."));
    ExpectWindowUsable(true);
    ExpectNoTableOpen();
    EXPECT_EQ(FolderBytes(folder), before);
}

TEST_F(PreviewChoiceTest, MarkerThatAppearsWhileThePreviewIsOpenStopsTheRun) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    const auto before = FolderBytes(folder);
    FillCodes("KB01", "KB02", "Nová banka");
    // While the user reads the preview, the marker becomes one that cannot be examined (the
    // data folder is reached through a link to itself), as if Vazuz A3 had started elsewhere.
    std::filesystem::create_directory_symlink("loop", folder.Native("loop"));
    const std::string dataPath = form->DataPath;
    services.modalScripts.push_back([this](ui::Form& shown) {
        form->DataPath = folder.DataPath() + "loop" + data::kPathSeparator;
        dynamic_cast<app::TfrmNahled&>(shown).btnProvest.Click();
    });
    services.messageAnswers = {ui::kAnswerOk};
    form->btnDalsi.Click();
    form->DataPath = dataPath;
    std::filesystem::remove(folder.Native("loop"));

    EXPECT_EQ(MessageLog(), std::vector<std::string>{
                                "Warning OK: Před spuštěním hromadné operace je nutné ukončit na "
                                "všech stanicích (včetně tohoto počítače) program Vazuz A3."});
    EXPECT_EQ(form->lblStatus.Text(), text::Cz("Operace nebyla provedena."));
    ExpectWindowUsable(true);
    EXPECT_EQ(FolderBytes(folder), before);
}

TEST_F(PreviewChoiceTest, TablesChangedWhileThePreviewIsOpenAreNamedInTheClosingBox) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    FillCodes("KB01", "KB02", "Nová banka");
    // While the user reads the preview, someone adds a firm with the old code to Beta and an
    // account that repeats another.
    services.modalScripts.push_back([this](ui::Form& shown) {
        Rows firms = kFirms;
        firms.push_back({"KB01", "Stará banka", "Dodavatel Nový", "4"});
        Rows accounts = kAccounts;
        accounts.push_back({"0", "2", "55-9999", "0800"});
        folder.AddTable(FirmsTable("002"), pass_testing::kFirmFields, firms);
        folder.AddTable(AccountsTable("002"), pass_testing::kAccountFields, accounts);
        dynamic_cast<app::TfrmNahled&>(shown).btnProvest.Click();
    });
    services.messageAnswers = {ui::kAnswerOk};
    form->btnDalsi.Click();

    EXPECT_EQ(MessageLog(),
              std::vector<std::string>{
                  "Warning OK: " + Summary(5, 4, 3) +
                  "\rPočty se liší od náhledu (tabulky se mezi náhledem a záměnou změnily, nebo "
                  "je komponenta pro přístup k tabulkám prochází jinak):\rBeta (002): změněno "
                  "firem 3 (v náhledu 2), odstraněno duplicitních účtů 2 (v náhledu 1).\rZáloha "
                  "a protokol: " +
                  RunFolder()});
}

TEST_F(PreviewChoiceTest, ProgressRisesToTheTotalInThePreviewAndInThePass) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    FillCodes("KB01", "KB02", "Nová banka");
    pass_testing::RecordingObserver observer;
    passes::PassContext context{form->BFTable1,
                                form->mtSeznamAgend,
                                form->mtDuplicity,
                                observer,
                                form->DataPath,
                                "KB01",
                                "KB02",
                                [] { return "Nová banka"; }};

    std::vector<passes::AgendaPreview> agendas;
    ASSERT_EQ(passes::PreviewBankCode(context, agendas), 0);
    const auto previewProgress = observer.progress;
    observer.progress.clear();
    context.warnMissingAddressBook = false;
    context.progressTotal = passes::PassProgressTotal(agendas);
    ASSERT_EQ(passes::ReplaceBankCode(context), 0);

    // Two agendas of three firms, some changed, and four accounts: the preview walks each record
    // once, the pass each record twice (the firms once more to check that none was passed over).
    EXPECT_EQ(context.progressTotal, 2 * (2 * 3 + 2 * 4));
    for (const auto& [reports, total] : {std::make_pair(previewProgress, 2L * (3 + 4)),
                                         std::make_pair(observer.progress, 2L * (2 * 3 + 2 * 4))}) {
        ASSERT_EQ(reports.size(), static_cast<std::size_t>(total));
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].first, static_cast<long>(i + 1));
            EXPECT_LE(reports[i].first, reports[i].second);
        }
        EXPECT_EQ(reports.back(), std::make_pair(total, total));
    }
    // The pass knows its total from the start.
    EXPECT_TRUE(std::all_of(observer.progress.begin(), observer.progress.end(),
                            [&](const auto& report) { return report.second == 28; }));
}

TEST_F(PreviewChoiceTest, WindowShowsProgressAtMostEveryTenthOfASecond) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    std::vector<long> shown;
    std::vector<bool> visible;
    services.onProcessMessages = [&] {
        shown.push_back(form->pbPrubeh.Position());
        visible.push_back(form->pbPrubeh.Visible());
        // Each repaint takes 40 ms of the window's time.
        now += std::chrono::milliseconds(40);
    };
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    // The preview's status; the ends of its two walks (the bar follows the growing total); the
    // backup's status, with the bar hidden; the pass's two statuses; its first record, 120 ms
    // after the bar last moved; its end. Every other record came sooner than 100 ms after the bar
    // last moved.
    EXPECT_EQ(shown, (std::vector<long>{0, 3, 7, 7, 0, 0, 1, 14}));
    EXPECT_EQ(visible, (std::vector<bool>{true, true, true, false, true, true, true, true}));
    EXPECT_EQ(form->pbPrubeh.Position(), form->pbPrubeh.Total());
    EXPECT_EQ(form->pbPrubeh.Total(), 2 * 3 + 2 * 4);
    EXPECT_FALSE(form->pbPrubeh.Visible());
}

}  // namespace
