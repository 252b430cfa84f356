// Page 1's restore under every failure: refused backups, two restores in one second, a restore
// that fails part-way and the aside folder it leaves, and every file operation of a restore made
// to fail, or to run out of memory, in turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/backup/restore.h"
#include "tests/passes/pass_fixture.h"
#include "tests/support/failing_store.h"

namespace {

using pass_testing::kAccounts;
using pass_testing::kFirms;
using test_support::FailingStore;
using Files = std::map<std::string, std::string>;

// SetUp runs one replacement with a backup over three agendas and keeps the tables as that run
// left them, together with the run's backup folder. It then moves the clock's minute to 45, so
// that aside folders made by later restores are named 04.45.15, apart from the run's 04.30.15.
class RestoreSweepTest : public pass_testing::PassTest {
  protected:
    // Three agendas, a run with backup over them; the window stays, working on `store`.
    void SetUp() override {
        PassTest::SetUp();
        MakeFolder({{"001", "Alfa", kFirms, kAccounts},
                    {"002", "Beta", kFirms, kAccounts},
                    {"003", "Gama", kFirms, kAccounts}});
        // Set before StartOnFinalPage, so the window's file operations go through store_, where
        // each test can inject failures.
        files = &store_;
        StartOnFinalPage();
        FillCodes("KB01", "KB02", "Nová banka");
        Finish({ui::kAnswerOk});
        afterRun_ = Tables();
        runFolder_ = RunFolder();
        localTime.minute = 45;
    }

    // The window is destroyed first, while store_ is still set as its file store. The pointer is
    // cleared only after that, before the base teardown.
    void TearDown() override {
        form.reset();
        files = nullptr;
        PassTest::TearDown();
    }

    // Every file of the agendas, by its UTF-8 path below the data folder.
    Files Tables() const {
        Files agendas = DataFiles();
        // Keeps only paths under "AGENDA.", which drops the backup folder and everything else in
        // the data folder.
        std::erase_if(agendas, [](const auto& file) { return !file.first.starts_with("AGENDA."); });
        return agendas;
    }

    // The agendas' files as `files` has them; no other file in them.
    void PutBack(const Files& tables) {
        // First deletes every agenda file that `tables` does not list, such as one a restore left
        // behind, then rewrites each listed file in full.
        for (const auto& [path, bytes] : Tables()) {
            if (!tables.contains(path)) std::filesystem::remove(folder.Native(path));
        }
        for (const auto& [path, bytes] : tables) {
            std::ofstream(folder.Native(path), std::ios::binary | std::ios::trunc) << bytes;
        }
    }

    // Page 1's button with `chosen` picked in the browse dialog; the boxes get these answers.
    void Restore(const std::string& chosen, std::initializer_list<int> answers) {
        services.messages.clear();
        services.errorReports.clear();
        // The browse dialog will answer with this folder, given in the Cz encoding as the window
        // expects.
        services.folderAnswers = {text::Cz(chosen)};
        services.messageAnswers.assign(answers.begin(), answers.end());
        while (form->pgcMain.ActivePageIndex() > 0) form->btnPredchozi.Click();
        form->btnObnovitZeZalohy.Click();
        // Clears any answers left unused, so that boxes raised later cannot take them.
        services.messageAnswers.clear();
    }

    // The aside folder the last box named, in UTF-8 ending with "/"; empty when none.
    std::string AsideNamed() const {
        const std::string marker = "Předchozí stav tabulek je ve složce ";
        const std::string box = MessageLog().empty() ? "" : MessageLog().back();
        // The name runs from the end of the marker up to the next '\r'. If there is no '\r', find
        // gives npos and substr runs to the end of the box text.
        const std::size_t at = box.find(marker);
        if (at == std::string::npos) return {};
        const std::size_t start = at + marker.size();
        return box.substr(start, box.find('\r', start) - start);
    }

    bool HoldsFiles(const std::string& aside) const {
        try {
            // True only when the folder's manifest can be read and lists at least one file; a
            // folder whose manifest is invalid counts as holding none.
            return !backup::ReadManifest(backup::SystemFileStore(), text::Cz(aside)).files.empty();
        } catch (const backup::InvalidBackup&) {
            return false;
        }
    }

    FailingStore store_;
    Files afterRun_;
    std::string runFolder_;
};

TEST_F(RestoreSweepTest, RefusesABackupOfAnotherDataFolder) {
    // The same backup carried to another data folder, and one whose manifest names another.
    testing_support::TestDataFolder other;
    const std::filesystem::path copied = other.Native("Zálohy záměny kódů/kopie");
    std::filesystem::create_directories(copied.parent_path());
    // Copies the whole backup folder into a second data folder, so the first case chooses a backup
    // that lies outside this one.
    std::filesystem::copy(folder.Native(runFolder_.substr(folder.DataPath().size())), copied,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path manifest =
        folder.Native(runFolder_.substr(folder.DataPath().size())) / "zaloha.ini";
    const std::string original = engine::ReadSystemFile(manifest).value_or("");
    const std::string foreign = other.DataPath();

    const struct {
        const char* name;
        std::string chosen;
        std::string madeFor;
        bool editManifest;
    } cases[] = {
        {"lying in another data folder", other.DataPath() + "Zálohy záměny kódů/kopie",
         folder.DataPath(), false},
        {"made for another data folder", runFolder_, foreign, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = original;
        if (c.editManifest) {
            // Skips the nine characters of "DataPath=" and replaces the rest of that line with the
            // other folder's path.
            const std::size_t at = bytes.find("DataPath=") + 9;
            bytes.replace(at, bytes.find("\r\n", at) - at, text::Cz(foreign));
        }
        // The manifest is written on every pass through the loop, so the first case gets the
        // original bytes back.
        std::ofstream(manifest, std::ios::binary | std::ios::trunc) << bytes;
        Restore(c.chosen, {ui::kAnswerOk});
        std::string chosen = c.chosen;
        // The warning always shows the chosen folder with a trailing '/'.
        if (!chosen.ends_with('/')) chosen += '/';
        EXPECT_EQ(MessageLog(),
                  std::vector<std::string>{"Warning OK: Vybraná záloha " + chosen +
                                           " nepatří ke složce dat " + folder.DataPath() +
                                           " (byla pořízena pro složku dat " + c.madeFor +
                                           "). Obnova nebyla provedena."});
        // A refused backup leaves every agenda file as the run left it.
        EXPECT_EQ(Tables(), afterRun_);
    }
}

TEST_F(RestoreSweepTest, TwoRestoresInOneSecondKeepTheirOwnAsideFolders) {
    // The clock does not move between the two restores, so both fall in 04.45.15 and the second
    // aside folder gets " (2)".
    Restore(runFolder_, {ui::kAnswerYes, ui::kAnswerOk});
    const std::string first = AsideNamed();
    // Puts back the tables the run left, so the second restore has the same state to set aside.
    PutBack(afterRun_);
    Restore(runFolder_, {ui::kAnswerYes, ui::kAnswerOk});
    const std::string second = AsideNamed();
    EXPECT_EQ(first, runFolder_ + "Stav před obnovou 2026-12-13 04.45.15/");
    EXPECT_EQ(second, runFolder_ + "Stav před obnovou 2026-12-13 04.45.15 (2)/");
    for (const std::string& aside : {first, second}) {
        // Six files: two tables in each of the three agendas.
        EXPECT_EQ(backup::ReadManifest(backup::SystemFileStore(), text::Cz(aside)).files.size(), 6u)
            << aside;
    }
}

TEST_F(RestoreSweepTest, AFailureAtTheSecondAgendaLeavesAnAsideFolderThatRestores) {
    const std::vector<std::string> exts = ListedExts();
    // Renaming the second agenda's bank-accounts file fails, after the first agenda has already
    // been set aside.
    store_.Inject(FailingStore::Fault::Rename, "AGENDA." + exts[1] + "/ADUCBAN.DAT");
    Restore(runFolder_, {ui::kAnswerYes, ui::kAnswerOk});
    // An empty path turns the injected rename fault off again.
    store_.Inject(FailingStore::Fault::Rename, "");
    const std::string aside = AsideNamed();
    ASSERT_FALSE(aside.empty()) << MessageLog().back();
    // It lists the first agenda alone, whose files it holds.
    const backup::Manifest listed =
        backup::ReadManifest(backup::SystemFileStore(), text::Cz(aside));
    ASSERT_EQ(listed.agendas.size(), 1u);
    EXPECT_EQ(listed.agendas[0].ext, exts[0]);

    // Restoring the aside folder must bring back exactly the tables the run left.
    Restore(aside, {ui::kAnswerYes, ui::kAnswerOk});
    EXPECT_TRUE(MessageLog().back().starts_with("Information OK: Tabulky byly obnoveny"))
        << MessageLog().back();
    EXPECT_EQ(Tables(), afterRun_);
}

TEST_F(RestoreSweepTest, AnyFileOperationThatFailsLosesNothing) {
    int runs = 0;
    for (const FailingStore::Op op : FailingStore::kAllOps) {
        for (const bool badAlloc : {false, true}) {
            // For each operation and each kind of failure, n goes 1, 2, 3 and so on. The loop
            // stops at the first n that the restore never reaches, so every call of that operation
            // is made to fail once.
            for (int n = 1;; ++n) {
                SCOPED_TRACE(std::string(FailingStore::Name(op)) +
                             (badAlloc ? " runs out of memory" : " fails") + " at call " +
                             std::to_string(n));
                // Each attempt starts from the run's tables, with no aside folder left over from
                // an earlier attempt, so AsideNamed and the folder names cannot refer to stale
                // folders.
                PutBack(afterRun_);
                for (const auto& entry : std::filesystem::directory_iterator(
                         folder.Native(runFolder_.substr(folder.DataPath().size())))) {
                    if (entry.is_directory() &&
                        entry.path().filename().string().starts_with("Stav před obnovou")) {
                        std::filesystem::remove_all(entry.path());
                    }
                }
                store_.ResetCounts();
                store_.FailAt(op, n, badAlloc);
                Restore(runFolder_, {ui::kAnswerYes, ui::kAnswerOk});
                const bool fired = store_.Fired();
                // Passing 0 disarms the failure, so the checks and the aside restore below run
                // without faults.
                store_.FailAt(op, 0);
                if (!fired) break;
                ++runs;
                ExpectNoTemporaryFile();
                // Every file as it was before the restore is in the data folder or in the aside
                // folder the box named.
                const Files now = Tables();
                const std::string aside = AsideNamed();
                for (const auto& [path, bytes] : afterRun_) {
                    const bool inPlace = now.contains(path) && now.at(path) == bytes;
                    std::string below = path;
                    // The seven characters of "AGENDA." become "Agenda.", the form the aside
                    // folder gives these paths.
                    below.replace(0, 7, "Agenda.");
                    const std::optional<std::string> asideBytes =
                        aside.empty() ? std::nullopt
                                      : engine::ReadSystemFile(folder.Native(
                                            aside.substr(folder.DataPath().size()) + below));
                    // Each file as the run left it must survive unchanged, either in place or in
                    // the aside folder the box named.
                    EXPECT_TRUE(inPlace || asideBytes == bytes) << path;
                }
                // The aside folder restores in turn, back to the tables before the restore.
                if (!aside.empty() && HoldsFiles(aside)) {
                    Restore(aside, {ui::kAnswerYes, ui::kAnswerOk});
                    EXPECT_TRUE(
                        MessageLog().back().starts_with("Information OK: Tabulky byly obnoveny"))
                        << MessageLog().back();
                    EXPECT_EQ(Tables(), afterRun_);
                }
            }
        }
    }
    // Proves that the sweep made at least one attempt with a failure that fired.
    EXPECT_GT(runs, 0);
}

}  // namespace
