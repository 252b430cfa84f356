// The whole merge of 6100 into 5500 through the wizard on a large sample data folder: ten agendas
// of 50,000 firms, with their accounts. Afterwards every record of every table is checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/nahled/nahled_form.h"
#include "component/engine/table_file_io.h"
#include "passes/summary_text.h"
#include "tests/soak/table_bytes.h"
#include "tests/soak/table_checks.h"
#include "tests/unit/test_data_folder.h"
#include "tests/unit/wizard_fixture.h"
#include "tools/sample_data/sample_agenda.h"
#include "tools/sample_data/sample_folder.h"

namespace {

using text::Cz;

constexpr int kAgendas = 10;
constexpr int kFirmsPerAgenda = 50000;
constexpr std::uint64_t kSeed = 2026;
constexpr char kBankName[] = "Raiffeisenbank a.s.";
constexpr char kDone[] = "Operace byla dokončena.";

// Every file below the folder by its relative path, with its bytes.
using FolderBytes = std::map<std::string, std::string>;

FolderBytes ReadFolder(const std::filesystem::path& root) {
    FolderBytes files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        files[entry.path().lexically_relative(root).generic_string()] =
            engine::ReadSystemFile(entry.path()).value_or("<unreadable>");
    }
    return files;
}

bool IsPassTable(const std::string& relative) {
    const std::string name = std::filesystem::path(relative).filename().string();
    return name == "ADRESARF.DAT" || name == "ADUCBAN.DAT";
}

class SoakTest : public testing_support::WizardTest {
  protected:
    void TearDown() override {
        WizardTest::TearDown();
        form.reset();
    }

    // Walks the wizard from page 1 to Finish with every agenda ticked.
    void RunMerge() {
        app::MainFormSetup setup;
        setup.localTime = [] { return backup::DateTime{2026, 12, 13, 4, 30, 15}; };
        Start(std::move(setup));
        form->edtRezovDataPath.SetText(folder.Path());
        form->btnDalsi.Click();
        ASSERT_EQ(form->pgcMain.ActivePageIndex(), 1);
        ASSERT_EQ(form->clbSeznamAgend.Count(), kAgendas);
        for (int line = 0; line < kAgendas; ++line) form->clbSeznamAgend.SetChecked(line, true);
        form->btnDalsi.Click();
        ASSERT_EQ(form->pgcMain.ActivePageIndex(), 2);
        ASSERT_TRUE(services.messages.empty());

        form->edtPuvodniKod.SetText(std::string(sample::kMergedCode));
        form->edtNovyKod.SetText(std::string(sample::kMergingCode));
        form->edtNovyNazev.SetText(Cz(kBankName));
        services.messageAnswers = {ui::kAnswerOk};
        services.modalScripts.push_back([this](ui::Form& shown) {
            auto& preview = dynamic_cast<app::TfrmNahled&>(shown);
            // The last row totals the agendas.
            ui::GridSource& rows = *preview.grNahled.source;
            previewTotals = {text::ToUtf8(rows.Cell(rows.RowCount() - 1, "Firmy")),
                             text::ToUtf8(rows.Cell(rows.RowCount() - 1, "Duplicity"))};
            preview.btnProvest.Click();
        });
        form->btnDalsi.Click();
    }

    // Firms to change and rows to delete, as the preview's last row gave them.
    std::pair<std::string, std::string> previewTotals;

    testing_support::TestDataFolder folder;
};

TEST_F(SoakTest, MergeOverTenLargeAgendasChangesExactlyWhatItShould) {
    const std::vector<sample::AgendaSummary> summaries = sample::WriteSampleFolder(
        folder.Native(""), {.seed = kSeed, .firms = kFirmsPerAgenda, .agendas = kAgendas});
    ASSERT_EQ(summaries.size(), static_cast<std::size_t>(kAgendas));
    const FolderBytes before = ReadFolder(folder.Native(""));

    ASSERT_NO_FATAL_FAILURE(RunMerge());
    ASSERT_EQ(services.messages.size(), 1u);
    const std::string summary = text::ToUtf8(services.messages[0].text);
    EXPECT_EQ(summary.substr(0, summary.find('\r')), kDone);
    EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Information);
    EXPECT_TRUE(services.errorReports.empty());
    EXPECT_EQ(form->lblStatus.Text(), Cz(kDone));
    EXPECT_EQ(form->BFTable1.Tag, 0);

    FolderBytes after = ReadFolder(folder.Native(""));
    // The run's folder holds a copy of each pass table as it was before the run.
    const std::string runFolder = "Zálohy záměny kódů/2026-12-13 04.30.15 " +
                                  std::string(sample::kMergedCode) + " za " +
                                  std::string(sample::kMergingCode) + "/";
    std::size_t backedUp = 0;
    for (auto file = after.begin(); file != after.end();) {
        if (!file->first.starts_with(runFolder)) {
            ++file;
            continue;
        }
        const std::string inRun = file->first.substr(runFolder.size());
        if (inRun.starts_with("Agenda.")) {
            const std::string original = "AGENDA." + inRun.substr(7);
            ASSERT_TRUE(before.count(original)) << inRun;
            EXPECT_TRUE(before.at(original) == file->second) << inRun << " is no copy";
            ++backedUp;
        }
        file = after.erase(file);
    }
    EXPECT_EQ(backedUp, 2u * kAgendas);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [relative, bytes] : before) {
        auto now = after.find(relative);
        ASSERT_NE(now, after.end()) << relative << " is gone";
        if (!IsPassTable(relative)) {
            EXPECT_TRUE(now->second == bytes) << relative << " changed";
        }
    }

    const soak::Merge merge{std::string(sample::kMergedCode), std::string(sample::kMergingCode),
                            Cz(kBankName)};
    std::size_t firmsChanged = 0;
    std::size_t deleted = 0;
    for (const sample::AgendaSummary& summary : summaries) {
        SCOPED_TRACE(summary.folder);
        ASSERT_GT(summary.firmsAtMergedBank, 0u);
        ASSERT_GT(summary.mergeDuplicates, 0u);
        const std::string firms = summary.folder + "/ADRESARF.DAT";
        const std::string accounts = summary.folder + "/ADUCBAN.DAT";

        soak::Findings findings;
        const std::size_t changedFirms =
            soak::CheckFirms(soak::TableBytes(before.at(firms), firms),
                             soak::TableBytes(after.at(firms), firms), merge, findings);
        const soak::AccountOutcome outcome =
            soak::CheckAccounts(soak::TableBytes(before.at(accounts), accounts),
                                soak::TableBytes(after.at(accounts), accounts), merge, findings);
        EXPECT_TRUE(findings.Empty()) << findings.Report();
        EXPECT_EQ(changedFirms, summary.firmsAtMergedBank);
        EXPECT_GT(outcome.rewritten, 0u);
        EXPECT_EQ(outcome.deleted, summary.mergeDuplicates);
        firmsChanged += changedFirms;
        deleted += outcome.deleted;
    }
    const auto count = [](std::size_t n) {
        return text::ToUtf8(passes::FormatCount(static_cast<long>(n)));
    };
    EXPECT_EQ(previewTotals, std::make_pair(count(firmsChanged), count(deleted)));
    EXPECT_NE(summary.find("Změněno firem: " + count(firmsChanged) + ","), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("odstraněno duplicitních účtů: " + count(deleted) + "."),
              std::string::npos)
        << summary;
}

}  // namespace
