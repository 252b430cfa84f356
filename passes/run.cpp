/*
 * Carries out one run of the bank-code replacement. Run::Prepare creates the run folder,
 * optionally backs up the ticked agendas' tables, writes the manifest and, with a backup, checks
 * its layout, then begins the protocol; if any step throws, the error becomes the report's reason
 * and what the run made is removed. Run::Pass then runs ReplaceBankCode with a RunObserver in
 * place of the window's observer, which forwards what the user sees, writes each change to the
 * protocol and counts it. Afterwards the protocol gets its closing lines, the manifest is
 * rewritten with the final state, and only then are the events told how the run ended.
 */
#include "passes/run.h"

#include <exception>
#include <new>
#include <optional>

#include "data/backup/backup_paths.h"
#include "data/backup/manifest.h"
#include "data/backup/restore.h"
#include "data/backup/table_backup.h"
#include "data/file_system.h"
#include "passes/agenda_tables.h"
#include "passes/protocol.h"
#include "passes/replace_pass.h"
#include "text/error_text.h"

namespace passes {
namespace {

using text::AnsiString;
using text::Cz;

// Between the pass and the window: what the user is told goes on to the window, what the pass
// changes goes into the protocol and is counted, and how the pass ended is kept for the report.
class RunObserver : public PassObserver {
  public:
    RunObserver(PassObserver& window, Protocol& protocol) : window_(window), protocol_(protocol) {}

    void Status(const AnsiString& text) override { window_.Status(text); }
    void Progress(long done, long total) override {
        // Each progress step is one record walked, which drives the protocol's periodic flush.
        protocol_.RecordWalked();
        window_.Progress(done, total);
    }
    void Warning(const AnsiString& text) override { window_.Warning(text); }
    void ProcessPendingMessages() override { window_.ProcessPendingMessages(); }
    // Not passed to the window: the reason is kept, and Run::Pass hands it to the report and the
    // protocol.
    void Stopped(const AnsiString& reason) override { reason_ = reason; }
    // Ignored here; Run::Pass writes the totals and differences itself once ReplaceBankCode
    // returns 0.
    void Completed(const PassCounts&) override {}

    void AgendaStarted(const AnsiString& name, const AnsiString& ext) override {
        // The extension is what identifies the agenda when its counts are matched with the
        // previews.
        agendaExt_ = ext;
        protocol_.AgendaStarted(name, ext);
    }
    void FirmRewritten(long record, const AnsiString& oldCode,
                       const AnsiString& oldBankName) override {
        // done_ grows event by event, so it holds what was stored even when the pass ended in an
        // exception before AgendaFinished.
        ++done_.firmsChanged;
        protocol_.FirmRewritten(record, oldCode, oldBankName);
    }
    void AccountRewritten(const AnsiString& partner, const AnsiString& account,
                          const AnsiString& oldCode, const AnsiString& newCode) override {
        ++done_.accountsChanged;
        protocol_.AccountRewritten(partner, account, oldCode, newCode);
    }
    void ValuesReadBack(const AnsiString& code,
                        const std::optional<AnsiString>& bankName) override {
        protocol_.ValuesReadBack(code, bankName);
    }
    void WalkRepeated(long pending) override { protocol_.WalkRepeated(pending); }
    void AccountDeleted(const AnsiString& kind, const AnsiString& partner,
                        const AnsiString& account, const AnsiString& code) override {
        ++done_.duplicatesDeleted;
        protocol_.AccountDeleted(kind, partner, account, code);
    }
    void TableFinished() override { protocol_.TableFinished(); }
    void AgendaFinished(const PassCounts& agenda) override {
        // Skipped rows arrive only with a finished agenda, unlike the other counts, which grow
        // change by change.
        done_.rowsSkipped += agenda.rowsSkipped;
        // Only finished agendas are recorded; one that stopped midway never reaches this point.
        agendas_.emplace_back(agendaExt_, agenda);
        protocol_.AgendaFinished(agenda);
    }

    // What was stored, told change by change, so also right after an error that was raised.
    const PassCounts& Done() const { return done_; }
    const AnsiString& Reason() const { return reason_; }

    // Each agenda whose counts differ from its preview; an agenda the pass did not visit counts
    // nothing.
    std::vector<PreviewDifference> Differences(const std::vector<AgendaPreview>& previews) const {
        std::vector<PreviewDifference> differences;
        for (const AgendaPreview& preview : previews) {
            const PassCounts previewed{preview.firms, preview.accounts, preview.duplicates,
                                       preview.skipped};
            PassCounts done;
            // The last entry with a matching ext wins; an agenda missing from agendas_ keeps done
            // default-constructed, so a non-zero preview for it shows up as a difference.
            for (const auto& [ext, counts] : agendas_) {
                if (ext == preview.ext) done = counts;
            }
            if (done != previewed) {
                differences.push_back({preview.name, preview.ext, previewed, done});
            }
        }
        return differences;
    }

  private:
    PassObserver& window_;
    Protocol& protocol_;
    PassCounts done_;
    AnsiString reason_;
    AnsiString agendaExt_;
    std::vector<std::pair<AnsiString, PassCounts>> agendas_;
};

AnsiString NotCarriedOut(AnsiString text) {
    text += Cz(". Záměna nebyla provedena.");
    return text;
}

// Why a run could not begin, from whatever the preparation threw.
AnsiString PreparationFailure(bool backUp) {
    // The bare throw rethrows the exception being handled, so this must be called only from inside
    // a catch block. The order of the handlers picks the message that is given.
    try {
        throw;
    } catch (const backup::BackupError& error) {
        return error.what();
    } catch (const backup::FileError& error) {
        // With a backup requested, the text comes from BackupFailureText; without one, the
        // FileError is reported as a failure to create the protocol.
        if (backUp) return backup::BackupFailureText(error);
        return NotCarriedOut(Cz("Protokol se nepodařilo založit: ") + error.what());
    } catch (const backup::InvalidBackup& invalid) {
        return NotCarriedOut(Cz("Záloha neprošla kontrolou: ") + invalid.what());
    } catch (const std::bad_alloc&) {
        return NotCarriedOut(Cz("Na přípravu záměny nezbývá dost paměti"));
    } catch (const std::exception& error) {
        return NotCarriedOut(error.what());
    }
}

// What a run that could not begin leaves is removed: it holds nothing the user needs, and a
// folder without its full backup must not look like one.
void RemovePartialRun(backup::FileStore& files, const std::string& runFolder,
                      const backup::Manifest& manifest) {
    // Each removal is only attempted. Files go first, so the folders can then be removed if they
    // are empty.
    files.RemoveFileIfPossible(runFolder + kProtocolName);
    files.RemoveFileIfPossible(runFolder + backup::kManifestName);
    for (const backup::BackedUpFile& file : manifest.files) {
        // A relative path that SplitRelativePath cannot split is left in place.
        const std::optional<backup::AgendaFile> parts = backup::SplitRelativePath(file.relative);
        if (parts) {
            files.RemoveFileIfPossible(backup::BackupAgendaFolder(runFolder, parts->ext) +
                                       parts->name);
        }
    }
    for (const backup::ManifestAgenda& agenda : manifest.agendas) {
        std::string folder = backup::BackupAgendaFolder(runFolder, agenda.ext);
        // The agenda folder is joined directly with file names, so it ends in a separator, which
        // pop_back drops before removal.
        folder.pop_back();
        files.RemoveEmptyFolderIfPossible(folder);
    }
    std::string folder = runFolder;
    folder.pop_back();
    files.RemoveEmptyFolderIfPossible(folder);
    // The folder of all backups goes too when this run was its first.
    folder.erase(folder.rfind(data::kPathSeparator));
    files.RemoveEmptyFolderIfPossible(folder);
}

class Run {
  public:
    Run(RunRequest& request, RunEvents& events)
        : request_(request),
          events_(events),
          files_(request.files),
          protocol_(files_, request.runFolder + kProtocolName) {
        const PassContext& pass = request.pass;
        manifest_.dateTime = backup::FormatDateTime(request.when);
        manifest_.dataPath = pass.dataPath;
        manifest_.oldCode = NormalisedCode(pass.oldCodeField);
        manifest_.newCode = NormalisedCode(pass.newCodeField);
        manifest_.bankName = pass.bankName();
        // Running is what the manifest says while the tables may be half changed; Pass rewrites it
        // to Completed or Stopped.
        manifest_.state = backup::RunState::Running;
        for (const AgendaPreview& agenda : request.agendas) {
            manifest_.agendas.push_back({agenda.ext, agenda.name});
        }
        report_.runFolder = request.runFolder;
    }

    RunReport CarryOut() {
        if (!Prepare()) {
            report_.end = RunEnd::NotStarted;
            // A run that could not begin leaves no folder behind, so the report names none.
            report_.runFolder.clear();
            events_.RunStopped(report_);
            return report_;
        }
        Pass();
        return report_;
    }

  private:
    // Everything before the first write to a table; false when the run must not begin.
    bool Prepare() {
        // Cleanup happens only once CreateRunFolder has succeeded; if that call throws, nothing is
        // removed.
        bool made = false;
        try {
            backup::CreateRunFolder(files_, request_.runFolder);
            made = true;
            if (request_.backUp) {
                events_.BackupStarted();
                std::vector<std::string> exts;
                for (const backup::ManifestAgenda& agenda : manifest_.agendas) {
                    exts.push_back(agenda.ext);
                }
                // Recorded before WriteManifest so the manifest lists the copies and
                // RemovePartialRun can find them if a later step throws.
                manifest_.files =
                    backup::BackUpTables(files_, manifest_.dataPath, request_.runFolder, exts);
            }
            backup::WriteManifest(files_, request_.runFolder, manifest_);
            // The manifest is read back and checked as the restore checks it, before the run relies
            // on the backup; each copy was compared with its source as it was made.
            if (request_.backUp) backup::CheckBackupLayout(files_, request_.runFolder);
            // The protocol is begun last, once the backup has passed its check; a failing Begin
            // closes its file, so RemovePartialRun can delete it.
            protocol_.Begin({manifest_.dateTime, manifest_.dataPath, manifest_.oldCode,
                             manifest_.newCode, manifest_.bankName, request_.backUp});
            report_.backedUp = request_.backUp;
            return true;
        } catch (const std::exception&) {
            // PreparationFailure rethrows the exception inside this handler to classify it.
            report_.reason = PreparationFailure(request_.backUp);
        }
        if (made) RemovePartialRun(files_, request_.runFolder, manifest_);
        return false;
    }

    void Pass() {
        PassContext& window = request_.pass;
        // The pass runs with this observer in place of the window's, so every event is both shown
        // and recorded.
        RunObserver observer(window.observer, protocol_);
        PassContext pass{
            window.table,    window.agendas,      window.seenKeys,     observer,
            window.dataPath, window.oldCodeField, window.newCodeField, window.bankName};
        pass.warnMissingAddressBook = false;
        pass.progressTotal = PassProgressTotal(request_.agendas);
        bool completed = false;
        events_.PassStarted();
        try {
            // ReplaceBankCode returns 0 only when every agenda was visited; otherwise the observer
            // has kept the reason given to Stopped.
            completed = ReplaceBankCode(pass) == 0;
            report_.reason = observer.Reason();
        } catch (const std::exception& error) {
            // After an exception, the table is closed by CloseAfterError and the exception's text
            // becomes the reason; raised marks that the stop was not a reported one.
            window.table.CloseAfterError();
            report_.reason = text::ErrorText(error);
            report_.raised = true;
        }
        // The change-by-change counts stand for a stopped run; a completed run replaces them below
        // with the pass's own totals.
        report_.counts = observer.Done();
        if (completed) {
            report_.counts = pass.counts;
            // Compares each previewed agenda with what the observer recorded for it as finished.
            report_.differences = observer.Differences(request_.agendas);
            protocol_.Completed(report_.counts, DifferenceLines(report_.differences));
        } else {
            protocol_.Stopped(report_.reason);
        }
        // A failed protocol write does not change how the run ended; it is only added to the
        // report.
        if (protocol_.Failure()) {
            report_.recordFailures.push_back(Cz("Protokol se nepodařilo zapsat: ") +
                                             *protocol_.Failure() + ".");
        }
        // The manifest tells the truth about the tables before the user is told.
        manifest_.state = completed ? backup::RunState::Completed : backup::RunState::Stopped;
        try {
            // A failure to rewrite the manifest is likewise reported rather than thrown, so the
            // events below are still sent.
            backup::WriteManifest(files_, request_.runFolder, manifest_);
        } catch (const std::exception& error) {
            report_.recordFailures.push_back(
                Cz("Stav záměny se nepodařilo zapsat do souboru zaloha.ini: ") +
                text::ErrorText(error) + ".");
        }
        report_.end = completed ? RunEnd::Completed : RunEnd::Stopped;
        if (completed) {
            events_.RunCompleted(report_);
        } else {
            events_.RunStopped(report_);
        }
    }

    RunRequest& request_;
    RunEvents& events_;
    backup::FileStore& files_;
    Protocol protocol_;
    backup::Manifest manifest_;
    RunReport report_;
};

}  // namespace

RunReport CarryOutRun(RunRequest& request, RunEvents& events) {
    // Each call builds a fresh Run, so no protocol, manifest or report carries over between runs.
    return Run(request, events).CarryOut();
}

}  // namespace passes
