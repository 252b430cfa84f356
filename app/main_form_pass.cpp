// Finish: the preview, the user's go-ahead, the backup, and the replacement pass over the ticked
// agendas with its protocol.
#include <vector>

#include "app/main_form.h"
#include "app/nahled/nahled_form.h"
#include "data/backup/run_folder.h"
#include "data/backup/table_backup.h"
#include "data/file_system.h"
#include "passes/agenda_tables.h"
#include "passes/preview.h"
#include "passes/protocol.h"
#include "passes/replace_pass.h"

namespace app {

using text::AnsiString;
using text::Cz;

namespace {

// The folder a run started at `when` will get (a second run in the same second gets " (2)").
AnsiString PlannedRunFolder(const AnsiString& dataPath, const backup::DateTime& when,
                            const AnsiString& oldCode, const AnsiString& newCode) {
    return backup::RunFolderBase(dataPath, when, oldCode, newCode) + data::kPathSeparator;
}

}  // namespace

backup::FileStore& TfrmMain::Files() { return *setup_.files; }

passes::PassContext TfrmMain::MakePassContext(passes::PassObserver& observer) {
    return passes::PassContext{
        BFTable1, mtSeznamAgend,        mtDuplicity,       observer,
        DataPath, edtPuvodniKod.Text(), edtNovyKod.Text(), [this] { return edtNovyNazev.Text(); },
    };
}

int TfrmMain::ReplaceBankCode() {
    passes::PassContext context = MakePassContext(observer_);
    return passes::ReplaceBankCode(context);
}

TfrmMain::RunOutcome TfrmMain::PreviewAndReplace() {
    passes::PassContext context = MakePassContext(observer_);
    std::vector<passes::AgendaPreview> agendas;
    if (passes::PreviewBankCode(context, agendas) != 0) return RunOutcome::Stopped;

    const AnsiString oldCode = passes::NormalisedCode(context.oldCodeField);
    const AnsiString newCode = passes::NormalisedCode(context.newCodeField);
    if (passes::NothingToChange(agendas)) {
        observer_.Information(Cz("V žádné z vybraných agend se nevyskytuje kód banky ") + oldCode +
                              Cz(" ani duplicitní bankovní účty. Nebylo nic změněno."));
        lblStatus.SetText(Cz("Nebylo nic změněno."));
        return RunOutcome::CalledOff;
    }
    pbPrubeh.SetVisible(false);
    const backup::DateTime when = setup_.localTime();
    const AnsiString backupLine = chkZalohovat.Checked()
                                      ? Cz("Před zápisem budou tabulky zálohovány do složky ") +
                                            PlannedRunFolder(DataPath, when, oldCode, newCode) + "."
                                      : Cz("Tabulky nebudou zálohovány.");
    // The walk is over; the dialog now waits for the user.
    lblStatus.SetText({});
    TfrmNahled frmNahled(App(), oldCode, newCode, agendas, backupLine);
    if (App().GetServices().ShowModal(frmNahled) != ui::kModalOk) {
        lblStatus.SetText(Cz("Operace nebyla provedena."));
        return RunOutcome::CalledOff;
    }
    // The user may have taken a while to decide: Vazuz A3 must still be closed everywhere.
    if (!CheckRezovS3Closed()) {
        ShowVazuzRunning();
        lblStatus.SetText(Cz("Operace nebyla provedena."));
        return RunOutcome::CalledOff;
    }
    return BackUpAndReplace(context, agendas, when);
}

TfrmMain::RunOutcome TfrmMain::BackUpAndReplace(passes::PassContext& context,
                                                const std::vector<passes::AgendaPreview>& agendas,
                                                const backup::DateTime& when) {
    const AnsiString oldCode = passes::NormalisedCode(context.oldCodeField);
    const AnsiString newCode = passes::NormalisedCode(context.newCodeField);
    backup::Manifest manifest;
    manifest.dateTime = backup::FormatDateTime(when);
    manifest.dataPath = DataPath;
    manifest.oldCode = oldCode;
    manifest.newCode = newCode;
    manifest.bankName = edtNovyNazev.Text();
    manifest.state = backup::StateRunning();
    std::vector<std::string> exts;
    for (const passes::AgendaPreview& agenda : agendas) {
        manifest.agendas.push_back({agenda.ext, agenda.name});
        exts.push_back(agenda.ext);
    }
    AnsiString runFolder;
    try {
        runFolder = backup::CreateRunFolder(Files(), DataPath, when, oldCode, newCode);
        if (chkZalohovat.Checked()) {
            lblStatus.SetText(Cz("Zálohuji tabulky prosím čekejte..."));
            observer_.ProcessPendingMessages();
            manifest.files = backup::BackUpTables(Files(), DataPath, runFolder, exts);
        }
        backup::WriteManifest(Files(), runFolder, manifest);
    } catch (const backup::BackupError& error) {
        observer_.Error(error.what());
        return RunOutcome::Stopped;
    } catch (const backup::FileError& error) {
        observer_.Error(backup::BackupFailureText(error));
        return RunOutcome::Stopped;
    }

    // A completed run is recorded as such before the user is told.
    passes::Protocol protocol(Files(), runFolder + passes::kProtocolName, observer_, [&] {
        manifest.state = backup::StateCompleted();
        backup::WriteManifest(Files(), runFolder, manifest);
    });
    try {
        protocol.Begin({manifest.dateTime, DataPath, oldCode, newCode, manifest.bankName,
                        chkZalohovat.Checked()});
    } catch (const backup::FileError& error) {
        observer_.Error(backup::BackupFailureText(error));
        return RunOutcome::Stopped;
    }
    passes::PassContext run = MakePassContext(protocol);
    run.warnMissingAddressBook = false;
    run.progressTotal = passes::PassProgressTotal(agendas);
    run.closingNote = Cz("Záloha a protokol: ") + runFolder;
    pbPrubeh.SetProgress(0, 0);
    pbPrubeh.SetVisible(true);
    int result = 0;
    try {
        result = passes::ReplaceBankCode(run);
    } catch (const std::exception& error) {
        // The error goes on to its report; the run folder says how far the run came.
        try {
            protocol.Stopped(error.what());
            manifest.state = backup::StateStopped();
            backup::WriteManifest(Files(), runFolder, manifest);
        } catch (const backup::FileError&) {
            // The error being reported is the one that counts.
        }
        throw;
    }
    if (result == 0) return RunOutcome::Completed;
    manifest.state = backup::StateStopped();
    backup::WriteManifest(Files(), runFolder, manifest);
    return RunOutcome::Stopped;
}

}  // namespace app
