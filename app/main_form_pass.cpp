// Finish: the preview, the user's go-ahead, then the run with its backup and protocol.
#include <vector>

#include "app/main_form.h"
#include "app/nahled/nahled_form.h"
#include "app/run_boxes.h"
#include "data/backup/run_folder.h"
#include "passes/agenda_tables.h"
#include "passes/preview.h"
#include "passes/replace_pass.h"
#include "passes/run.h"

namespace app {

using text::AnsiString;
using text::Cz;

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
        App().GetServices().ShowMessage(
            Cz("V žádné z vybraných agend se nevyskytuje kód banky ") + oldCode +
                Cz(" ani duplicitní bankovní účty. Nebylo nic změněno."),
            ui::MessageKind::Information, ui::MessageButtons::Ok);
        lblStatus.SetText(Cz("Nebylo nic změněno."));
        return RunOutcome::CalledOff;
    }
    pbPrubeh.SetVisible(false);
    // The preview names the folder the run will make, by the time it is shown.
    const backup::DateTime when = setup_.localTime();
    std::string runFolder;
    try {
        runFolder = backup::PlanRunFolder(Files(), DataPath, when, oldCode, newCode);
    } catch (const backup::FileError& error) {
        App().GetServices().ShowMessage(Cz("Složku pro zálohu a protokol nelze připravit: ") +
                                            error.what() + Cz(". Záměna nebyla provedena."),
                                        ui::MessageKind::Error, ui::MessageButtons::Ok);
        return RunOutcome::Stopped;
    }
    const bool backUp = chkZalohovat.Checked();
    // The walk is over; the dialog now waits for the user.
    lblStatus.SetText({});
    TfrmNahled frmNahled(App(), oldCode, newCode, agendas, PreviewRunFolderLine(runFolder, backUp));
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
    passes::RunRequest request{Files(), context, agendas, when, runFolder, backUp};
    RunBoxes boxes(App(), lblStatus, pbPrubeh);
    const passes::RunReport report = passes::CarryOutRun(request, boxes);
    return report.end == passes::RunEnd::Completed ? RunOutcome::Completed : RunOutcome::Stopped;
}

}  // namespace app
