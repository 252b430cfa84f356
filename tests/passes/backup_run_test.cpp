// A run's way back: the run folder with the backup, manifest and protocol it leaves, the backup's
// failures that stop a run before any write, and the restore from page 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data/backup/manifest.h"
#include "data/backup/run_folder.h"
#include "passes/protocol.h"
#include "tests/passes/pass_fixture.h"
#include "tests/support/failing_store.h"

namespace {

using pass_testing::AccountsTable;
using pass_testing::FirmsTable;
using pass_testing::kAccounts;
using pass_testing::kFirms;
using pass_testing::kStopped;
using test_support::FailingStore;

class BackupRunTest : public pass_testing::PassTest {
  protected:
    // The bytes of every file below `relative` (UTF-8 path; "" for the whole data folder), by
    // their paths below it, the run folders left out.
    std::map<std::string, std::string> Bytes(const std::string& relative = "") const {
        // Keyed by generic-form paths relative to `root`, so snapshots taken before and after a
        // run compare equal whatever the platform's separator. An unreadable file still gets an
        // entry, "?", so it shows up as a difference instead of going missing.
        std::map<std::string, std::string> files;
        const std::filesystem::path root = folder.Native(relative);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string path = entry.path().lexically_relative(root).generic_string();
            // Directories carry no bytes. The backup folder is skipped so that a run's own copies
            // and protocol never make the data folder look changed.
            if (!entry.is_regular_file() || path.starts_with("Zálohy záměny kódů")) continue;
            files[path] = engine::ReadSystemFile(entry.path()).value_or("?");
        }
        return files;
    }

    // The run folder below the data folder, in UTF-8 with "/".
    std::string RunFolderBelow() const {
        // The name is built from the fixture's `localTime` and the two codes. A test that moves
        // `localTime` after a run must first keep this value, as the restore tests do.
        return "Zálohy záměny kódů/" + text::ToUtf8(backup::FormatDateTime(localTime)) +
               " KB01 za KB02";
    }

    // Empty when the file is missing, so the `find`-based checks fail instead of throwing.
    std::string Protocol() const {
        return engine::ReadSystemFile(folder.Native(RunFolderBelow() + "/protokol.txt"))
            .value_or("");
    }

    // Pins that the backup box starts ticked before setting it. The final ASSERT makes any run
    // that does not complete a fatal failure, so callers wrap this in ASSERT_NO_FATAL_FAILURE.
    void RunMerge(bool backUp) {
        MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        EXPECT_TRUE(form->chkZalohovat.Checked());
        form->chkZalohovat.SetChecked(backUp);
        FillCodes("KB01", "KB02", "Nová banka");
        Finish({ui::kAnswerOk});
        ASSERT_EQ(form->lblStatus.Text(), text::Cz("Operace byla dokončena."));
    }
};

TEST_F(BackupRunTest, RunLeavesTheTablesAsTheyWereWithAManifestAndAProtocol) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
    // Taken before the wizard starts, so the copies in the run folder are compared with the tables
    // as they were before anything could touch them.
    const auto before = Bytes();
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    EXPECT_EQ(previewBackupLine,
              "Před zápisem budou tabulky zálohovány do složky " + RunFolder() + ".");
    // Two agendas with two firms and two accounts each give 4 firms and 4 accounts changed and 2
    // duplicates removed, all reported in a single box.
    EXPECT_EQ(MessageLog(), std::vector<std::string>{Done(4, 4, 2)});
    // The copies live in "Agenda.<ext>" below the run folder, while the data folder has
    // "AGENDA.<ext>". EXPECT_TRUE rather than EXPECT_EQ keeps raw table bytes out of the failure
    // output.
    for (const char* ext : {"001", "002"}) {
        for (const char* table : {"ADRESARF.DAT", "ADUCBAN.DAT"}) {
            const auto copy = engine::ReadSystemFile(
                folder.Native(RunFolderBelow() + "/Agenda." + ext + "/" + table));
            ASSERT_TRUE(copy.has_value()) << ext << " " << table;
            EXPECT_TRUE(*copy == before.at(std::string("AGENDA.") + ext + "/" + table))
                << ext << " " << table << " is no copy of the table before the run";
        }
    }
    // Read through a plain system store, so it reflects what actually reached the disk. Four files
    // means 2 agendas × 2 tables.
    const backup::Manifest manifest =
        backup::ReadManifest(backup::SystemFileStore(), text::Cz(RunFolder()));
    EXPECT_EQ(manifest.state, backup::RunState::Completed);
    EXPECT_EQ(manifest.oldCode, "KB01");
    EXPECT_EQ(manifest.newCode, "KB02");
    EXPECT_EQ(manifest.bankName, text::Cz("Nová banka"));
    EXPECT_EQ(manifest.files.size(), 4u);
    EXPECT_EQ(manifest.agendas.size(), 2u);

    const std::string protocol = Protocol();
    // The protocol is UTF-8 with a byte order mark and CRLF line ends, which every `find` below
    // relies on.
    EXPECT_TRUE(
        protocol.starts_with("\xEF\xBB\xBF"
                             "Protokol záměny kódu banky\r\n"));
    EXPECT_NE(protocol.find("Záloha tabulek: ano\r\n"), std::string::npos);
    for (const char* agenda : {"Agenda Alfa (001)\r\n", "Agenda Beta (002)\r\n"}) {
        EXPECT_NE(protocol.find(agenda), std::string::npos) << agenda;
    }
    // Each removed duplicate is listed as kind; partner; account; code, already carrying the new
    // code.
    EXPECT_NE(protocol.find("Odstraněné duplicitní účty (druh; partner; účet; kód):\r\n"
                            "  0; 1; 19-1234; KB02\r\n"),
              std::string::npos);
    EXPECT_TRUE(
        protocol.ends_with("Operace byla dokončena. Celkem: Změněno firem: 4, bankovních "
                           "účtů: 4, odstraněno duplicitních účtů: 2.\r\n"));
}

TEST_F(BackupRunTest, UntickedBoxCopiesNothingButKeepsTheRecord) {
    ASSERT_NO_FATAL_FAILURE(RunMerge(false));
    EXPECT_EQ(previewBackupLine,
              "Tabulky nebudou zálohovány. Protokol bude zapsán do složky " + RunFolder() + ".");
    // No box speaks of a backup that was not made.
    EXPECT_EQ(MessageLog(), std::vector<std::string>{"Information OK: " + Summary(4, 4, 2) +
                                                     "\rProtokol: " + RunFolder()});
    // No agenda copy is made, yet the manifest is still written with an empty file list, and the
    // protocol records "ne".
    EXPECT_FALSE(std::filesystem::exists(folder.Native(RunFolderBelow() + "/Agenda.001")));
    const backup::Manifest manifest =
        backup::ReadManifest(backup::SystemFileStore(), text::Cz(RunFolder()));
    EXPECT_TRUE(manifest.files.empty());
    EXPECT_NE(Protocol().find("Záloha tabulek: ne\r\n"), std::string::npos);
}

TEST_F(BackupRunTest, BackupThatFailsStopsTheRunBeforeAnyWrite) {
    struct Case {
        const char* name;
        void (*arrange)(FailingStore& files);
        std::string messageStart;
    } cases[] = {
        {"too little space", [](FailingStore& f) { f.SetFreeSpace(0); },
         "Error OK: Na disku není dost místa pro zálohu (potřeba 1 MB, volno 0 MB). Záměna nebyla "
         "provedena."},
        // Each copy is written under a temporary name first.
        {"a copy cannot be written",
         [](FailingStore& f) { f.Inject(FailingStore::Fault::Write, ".tmp"); },
         "Error OK: Zálohu se nepodařilo vytvořit: "},
    };
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    const auto before = Bytes();
    // `before` is taken once, so each case must leave the folder exactly as it found it, or the
    // next case compares against the wrong state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailingStore failing;
        c.arrange(failing);
        // The fixture does its file work through this pointer. `failing` dies at the end of the
        // iteration, so the pointer is reset below, after the form that used it.
        files = &failing;
        services.messages.clear();
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        FillCodes("KB01", "KB02", "Nová banka");
        Finish({ui::kAnswerOk});

        // Exactly one box, with the case's own start and the common "not done" ending. The status
        // shows stopped, the window is usable again, no table is open and not a byte of the data
        // folder has changed.
        ASSERT_EQ(MessageLog().size(), 1u);
        EXPECT_TRUE(MessageLog()[0].starts_with(c.messageStart)) << MessageLog()[0];
        EXPECT_TRUE(MessageLog()[0].ends_with(". Záměna nebyla provedena.")) << MessageLog()[0];
        EXPECT_EQ(form->lblStatus.Text(), text::Cz(kStopped));
        ExpectWindowUsable(true);
        ExpectNoTableOpen();
        EXPECT_EQ(Bytes(), before);
        form.reset();
        files = nullptr;
    }
}

// A disk that fills up once the protocol has its header: every later write to it fails.
class ProtocolFillsTheDisk : public FailingStore {
  public:
    // Only the writer for the protocol file is wrapped; every other file goes through FailingStore
    // unchanged.
    std::unique_ptr<backup::FileWriter> CreateNew(const std::string& path) override {
        std::unique_ptr<backup::FileWriter> file = FailingStore::CreateNew(path);
        if (!path.ends_with(passes::kProtocolName)) return file;
        return std::make_unique<FullAfterHeader>(path, std::move(file));
    }

  private:
    class FullAfterHeader : public backup::FileWriter {
      public:
        FullAfterHeader(std::string path, std::unique_ptr<backup::FileWriter> file)
            : path_(std::move(path)), file_(std::move(file)) {}
        void Write(std::string_view bytes) override {
            // The post-increment lets the first write through: `writes_` is 0 there and becomes 1.
            // Every later write throws before it reaches the inner file. Example: the header
            // passes, then the first line after it throws FileError with the path.
            if (writes_++ > 0) throw backup::FileError(path_, text::Cz("Na disku není dost místa"));
            file_->Write(bytes);
        }
        // Flush still passes through, so the header that was written can reach the disk.
        void Flush() override { file_->Flush(); }

      private:
        std::string path_;
        std::unique_ptr<backup::FileWriter> file_;
        int writes_ = 0;
    };
};

// The protocol is a record of the run, not the run: when it cannot be written, the user still
// learns how the pass ended and what it counted, in the same box, and the manifest still says
// what became of the tables.
TEST_F(BackupRunTest, ProtocolThatCannotBeWrittenHidesNothingOfThePass) {
    // `box` holds the placeholders {run} and {accounts}, filled in after the run, because the run
    // folder depends on the run and the accounts path on the agenda that is listed first.
    const struct {
        const char* name;
        bool saveFails;
        std::string box;
        std::string status;
        backup::RunState state;
    } cases[] = {
        {"completed run", false,
         "Warning OK: " + Summary(4, 4, 2) +
             "\rZáloha a protokol: {run}\rProtokol se "
             "nepodařilo zapsat: {run}protokol.txt: Na disku není dost místa.",
         pass_testing::kDone, backup::RunState::Completed},
        {"a save fails in the first agenda's accounts", true,
         "Error OK: Nastala chyba při ukládání záznamu v {accounts}.DAT\r\rZáměna byla "
         "zastavena. Do té doby bylo změněno firem: 2, bankovních účtů: 0, odstraněno "
         "duplicitních účtů: 0.\rTabulky vrátíte do stavu před záměnou tlačítkem Obnovit ze "
         "zálohy… na první stránce průvodce.\rZáloha a protokol: {run}\rProtokol se nepodařilo "
         "zapsat: {run}protokol.txt: Na disku není dost místa.",
         kStopped, backup::RunState::Stopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        // Built anew in each case, because the previous case's run changed the tables; the end of
        // the loop wipes the data folder and recreates it empty.
        MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
        ProtocolFillsTheDisk disk;
        files = &disk;
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        // The first agenda in list order, which is not necessarily 001.
        const std::string accounts = AccountsTable(ListedExts()[0]);
        // With 0, the first save into that table is refused, so the box expects 2 firms and 0
        // accounts counted before the stop.
        if (c.saveFails) fault = pass_testing::RefuseSavesAfter(TableFile(accounts), 0);
        FillCodes("KB01", "KB02", "Nová banka");
        Finish({ui::kAnswerOk});

        std::string box = c.box;
        for (const auto& [name, value] : {std::pair<std::string, std::string>{"{run}", RunFolder()},
                                          {"{accounts}", TablePath(accounts)}}) {
            // The search starts again from the front after each replacement; {run} occurs twice in
            // each template.
            for (std::size_t at; (at = box.find(name)) != std::string::npos;) {
                box.replace(at, name.size(), value);
            }
        }
        EXPECT_EQ(MessageLog(), std::vector<std::string>{box});
        EXPECT_EQ(form->lblStatus.Text(), text::Cz(c.status));
        // The manifest records Completed or Stopped even though the protocol could not be written.
        EXPECT_EQ(backup::ReadManifest(backup::SystemFileStore(), text::Cz(RunFolder())).state,
                  c.state);
        // The form goes first, while `disk` and the fault it may still use are alive; the pointers
        // are then cleared before `disk` goes out of scope.
        form.reset();
        files = nullptr;
        fault = nullptr;
        std::filesystem::remove_all(folder.Native(""));
        std::filesystem::create_directories(folder.Native(""));
    }
}

class RestoreTest : public BackupRunTest {
  protected:
    // Page 1's button, with the folder chosen in the browse dialog and the answers given.
    void Restore(const std::string& chosen, std::initializer_list<int> answers) {
        // Clears the log so callers see only this restore's boxes. The browse dialog gets
        // `chosen`, and the boxes get `answers` in order. Two Previous clicks lead from the final
        // page to page 1, and the ASSERT keeps the restore button from being clicked on the wrong
        // page.
        services.messages.clear();
        services.folderAnswers = {text::Cz(chosen)};
        services.messageAnswers.assign(answers.begin(), answers.end());
        form->btnPredchozi.Click();
        form->btnPredchozi.Click();
        ASSERT_EQ(form->pgcMain.ActivePageIndex(), 0);
        form->btnObnovitZeZalohy.Click();
    }
};

TEST_F(RestoreTest, RestoreBringsBackTheTablesAndMovesThePresentOnesAside) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
    const auto before = Bytes();
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});
    // An index made since the run: moved aside by the restore like the tables.
    folder.WriteFile("AGENDA.001/ADRESARF.IDX", "index");
    const auto afterRun = Bytes();
    const std::string runFolder = RunFolder();
    const std::string runFolderBelow = RunFolderBelow();

    // The folder the present tables are moved to is named from `localTime` at restore time, so
    // changing the minute gives it a name different from the run's.
    localTime.minute = 45;
    Restore(runFolder, {ui::kAnswerYes, ui::kAnswerOk});

    // The browse dialog opens once, in the backups folder below the data path.
    ASSERT_EQ(services.browseStarts.size(), 1u);
    EXPECT_EQ(services.browseStarts[0], text::Cz(folder.DataPath() + "Zálohy záměny kódů"));
    EXPECT_EQ(services.browsePrompts[0],
              text::Cz("Vyberte složku zálohy ve složce Zálohy záměny kódů."));
    // The agendas in the order of the list, by their names in the backup and now.
    std::string agendas;
    std::string names;
    // The confirmation names the agendas in list order, by their name in the backup and now. The
    // name lookup covers only the two agendas made here.
    for (const std::string& ext : ListedExts()) {
        const std::string name = ext == "001" ? "Alfa" : "Beta";
        agendas += (agendas.empty() ? "" : ", ") + name + " (" + ext + ")";
        names += "\rAgenda " + ext + ": v záloze „" + name + "“, nyní „" + name + "“";
    }
    const std::string aside = runFolderBelow + "/Stav před obnovou 2026-12-13 04.45.15";
    // The Yes/No question comes first and the OK result box after it; the result box names the
    // folder holding the tables that were moved aside.
    const std::vector<std::string> expected = {
        "Warning YesNo: Tabulky adresáře firem a bankovních účtů ve složce dat " +
            folder.DataPath() + " budou nahrazeny stavem ze zálohy z 2026-12-13 04.30.15:" + names +
            "\rZměny provedené v nich od té doby budou ztraceny. Chcete pokračovat?",
        "Information OK: Tabulky byly obnoveny ze zálohy do složky dat " + folder.DataPath() +
            ".\rPředchozí stav tabulek je ve složce " + folder.DataPath() + aside +
            "/\rDoporučujeme v programu Vazuz A3 provést reindexaci obnovených agend."};
    EXPECT_EQ(MessageLog(), expected);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(engine::ReadSystemFile(folder.Native(aside + "/Agenda.001/ADRESARF.IDX")),
              std::optional<std::string>("index"));
    const std::string protocol =
        engine::ReadSystemFile(folder.Native(runFolderBelow + "/protokol.txt")).value_or("");
    // The restore appends a line to the run's protocol that lists the agendas it brought back.
    EXPECT_NE(protocol.find("\r\nObnova ze zálohy 2026-12-13 04.45.15: obnoveny agendy " + agendas +
                            ".\r\n"),
              std::string::npos);

    // The state moved aside is a backup of its own: restoring it brings the run's result back.
    localTime.minute = 50;
    // The aside folder is given as a full path. Restore cleared the log, so the 2 boxes below
    // belong to this restore alone, and `afterRun` includes the index moved aside earlier.
    Restore(folder.DataPath() + aside, {ui::kAnswerYes, ui::kAnswerOk});
    ASSERT_EQ(MessageLog().size(), 2u);
    EXPECT_EQ(Bytes(), afterRun);
}

TEST_F(RestoreTest, RestoreThatFailsSaysWhichAgendasAreBackAndLosesNothing) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
    const auto before = Bytes();
    // Installed before the run, so the Rename fault can be added later without swapping stores
    // mid-test.
    FailingStore failing;
    files = &failing;
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});
    const auto afterRun = Bytes();
    const std::string runFolder = RunFolder();
    const std::string runFolderBelow = RunFolderBelow();
    // The second agenda in the list cannot have its bank accounts moved aside.
    const std::vector<std::string> exts = ListedExts();
    // Matched by path suffix, so only the second listed agenda's accounts table refuses to move;
    // the first agenda's restore has already gone through.
    failing.Inject(FailingStore::Fault::Rename, "AGENDA." + exts[1] + "/ADUCBAN.DAT");
    localTime.minute = 45;
    Restore(runFolder, {ui::kAnswerYes, ui::kAnswerOk});

    auto title = [](const std::string& ext) {
        return std::string(ext == "001" ? "Alfa" : "Beta") + " (" + ext + ")";
    };
    ASSERT_EQ(MessageLog().size(), 2u);
    const std::string error = MessageLog()[1];
    EXPECT_TRUE(error.starts_with("Error OK: Obnova ze zálohy se nezdařila: ")) << error;
    // `runFolder` already ends with a separator, which is why the aside name follows it directly.
    EXPECT_TRUE(error.ends_with(": Přístup byl odepřen.\rObnoveny byly agendy: " + title(exts[0]) +
                                "\rNeobnoveny zůstaly agendy: " + title(exts[1]) +
                                "\rSložka dat: " + folder.DataPath() +
                                "\rPředchozí stav tabulek je ve složce " + runFolder +
                                "Stav před obnovou 2026-12-13 04.45.15/"))
        << error;
    // The first agenda is back as before the run, the second whole as the run left it.
    for (const auto& [path, bytes] : Bytes()) {
        // `.at` throws for a path neither snapshot has, so an unexpected file fails the test.
        const bool first = path.starts_with("AGENDA." + exts[0] + "/");
        EXPECT_TRUE(bytes == (first ? before : afterRun).at(path)) << path;
    }
    const std::string protocol =
        engine::ReadSystemFile(folder.Native(runFolderBelow + "/protokol.txt")).value_or("");
    EXPECT_NE(protocol.find("\r\nNeobnoveny zůstaly agendy: " + title(exts[1]) + "\r\n"),
              std::string::npos);
    // `failing` is a local, so the fixture must not keep pointing at it after the test.
    files = nullptr;
    form.reset();
}

TEST_F(RestoreTest, FolderThatIsNoBackupIsRefusedAndNothingChanges) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});
    const auto afterRun = Bytes();
    // The data folder itself is no backup at all. In the second case one byte is appended to a
    // copy in the run folder, so it no longer matches what the run wrote.
    struct Case {
        const char* name;
        std::string folder;
        void (*spoil)(const std::filesystem::path& run);
    } cases[] = {
        {"the data folder itself", folder.Path(), [](const std::filesystem::path&) {}},
        {"a backed-up table changed since", RunFolder(),
         [](const std::filesystem::path& run) {
             std::ofstream(run / "Agenda.001" / "ADRESARF.DAT", std::ios::app) << "x";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The run folder is spoiled only in the second case; the first case's lambda does nothing.
        c.spoil(folder.Native(RunFolderBelow()));
        // Only one OK is queued: the refusal must come without any confirmation question.
        Restore(c.folder, {ui::kAnswerOk});
        ASSERT_EQ(MessageLog().size(), 1u);
        EXPECT_TRUE(MessageLog()[0].starts_with(
            "Warning OK: Vybraná složka není platná záloha záměny kódů: "))
            << MessageLog()[0];
        EXPECT_TRUE(MessageLog()[0].ends_with(".")) << MessageLog()[0];
        EXPECT_EQ(Bytes(), afterRun);
    }
}

TEST_F(RestoreTest, NoAnswersNoRestore) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});
    const auto afterRun = Bytes();

    // Answering No to the question leaves that single box and no change.
    Restore(RunFolder(), {ui::kAnswerNo});
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(Bytes(), afterRun);
    // A cancelled browse dialog returns no folder; no box follows and the tables stay. Page 1 is
    // still showing, so the button is clicked directly.
    services.folderAnswers = {std::nullopt};
    form->btnObnovitZeZalohy.Click();
    EXPECT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(Bytes(), afterRun);
}

}  // namespace
