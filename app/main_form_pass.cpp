// Finish: the preview, the user's go-ahead, and the replacement pass over the ticked agendas.
#include <vector>

#include "app/main_form.h"
#include "app/nahled/nahled_form.h"
#include "passes/agenda_tables.h"
#include "passes/preview.h"
#include "passes/replace_pass.h"

namespace app {

using text::Cz;

passes::PassContext TfrmMain::MakePassContext() {
    return passes::PassContext{
        BFTable1, mtSeznamAgend,        mtDuplicity,       observer_,
        DataPath, edtPuvodniKod.Text(), edtNovyKod.Text(), [this] { return edtNovyNazev.Text(); },
    };
}

int TfrmMain::ReplaceBankCode() {
    passes::PassContext context = MakePassContext();
    return passes::ReplaceBankCode(context);
}

TfrmMain::RunOutcome TfrmMain::PreviewAndReplace() {
    passes::PassContext context = MakePassContext();
    std::vector<passes::AgendaPreview> agendas;
    if (passes::PreviewBankCode(context, agendas) != 0) return RunOutcome::Stopped;

    const text::AnsiString oldCode = passes::NormalisedCode(context.oldCodeField);
    if (passes::NothingToChange(agendas)) {
        observer_.Information(Cz("V žádné z vybraných agend se nevyskytuje kód banky ") + oldCode +
                              Cz(" ani duplicitní bankovní účty. Nebylo nic změněno."));
        lblStatus.SetText(Cz("Nebylo nic změněno."));
        return RunOutcome::CalledOff;
    }
    pbPrubeh.SetVisible(false);
    TfrmNahled frmNahled(App(), oldCode, passes::NormalisedCode(context.newCodeField), agendas, {});
    if (App().GetServices().ShowModal(frmNahled) != ui::kModalOk) {
        lblStatus.SetText(Cz("Operace nebyla provedena."));
        return RunOutcome::CalledOff;
    }
    // The user may have taken a while to decide: Vazuz A3 must still be closed everywhere.
    if (!CheckRezovS3Closed()) {
        ShowMessage(
            "Před spuštěním hromadné operace je nutné ukončit na všech stanicích (včetně "
            "tohoto počítače) program Vazuz A3.",
            ui::MessageKind::Warning, ui::MessageButtons::Ok);
        lblStatus.SetText(Cz("Operace nebyla provedena."));
        return RunOutcome::CalledOff;
    }
    pbPrubeh.SetProgress(0, 0);
    pbPrubeh.SetVisible(true);
    context.warnMissingAddressBook = false;
    context.progressTotal = passes::PassProgressTotal(agendas);
    return passes::ReplaceBankCode(context) == 0 ? RunOutcome::Completed : RunOutcome::Stopped;
}

}  // namespace app
