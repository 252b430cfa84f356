// The wizard's navigation: what Next, Previous and Konec do on each page.
#include "app/main_form.h"

#include "app/maker.h"
#include "data/file_system.h"

namespace app {

using text::Cz;

void TfrmMain::InitWizard() {
    Verze = maker::kVersion;
    DataPath.clear();
    lblVerze.SetText("Verze " + Verze);
    pgcMain.SetActivePageIndex(kPageWelcome);
    UpdateButtons();
}

void TfrmMain::UpdateButtons() {
    int page = pgcMain.ActivePageIndex();
    btnPredchozi.SetEnabled(page != kPageWelcome);
    btnDalsi.SetEnabled(true);
    btnKonec.SetEnabled(true);
    btnDalsi.SetText(page == pgcMain.PageCount() - 1 ? Cz("Dokončit") : Cz("Další >"));
}

void TfrmMain::EnableWizardButtons(bool enabled) {
    btnPredchozi.SetEnabled(enabled);
    btnDalsi.SetEnabled(enabled);
    btnKonec.SetEnabled(enabled);
}

void TfrmMain::EnableCodeFields(bool enabled) {
    edtPuvodniKod.SetEnabled(enabled);
    edtNovyKod.SetEnabled(enabled);
    edtNovyNazev.SetEnabled(enabled);
    btnPuvodniKodVyber.SetEnabled(enabled);
    btnNovyKodVyber.SetEnabled(enabled);
}

int TfrmMain::ShowMessage(const char* utf8Text, ui::MessageKind kind, ui::MessageButtons buttons) {
    return App().GetServices().ShowMessage(Cz(utf8Text), kind, buttons);
}

bool TfrmMain::RunPageWelcome() {
    if (edtRezovDataPath.Text().empty()) {
        text::AnsiString defaultPath = ReadDefaultDataPath();
        if (!defaultPath.empty()) edtRezovDataPath.SetText(defaultPath);
    }
    DataPath = data::WithTrailingSeparator(edtRezovDataPath.Text());
    LoadAgendaList();
    return true;
}

bool TfrmMain::RunPageAgendas() {
    if (!CheckAgendaSelection()) return false;
    if (StoreAgendaChecks() != 0) return false;
    if (!CheckTableAccess()) return false;
    LoadBankList();
    lblStatus.SetText(Cz("Operaci spustíte tlačítkem [Dokončit]"));
    EnableCodeFields(true);
    chkZalohovat.SetChecked(true);
    return true;
}

bool TfrmMain::RunPageFinal(RunOutcome& outcome) {
    // A code of blanks alone would trim to nothing and, as the old code, match every firm
    // without a bank; it is refused like an empty one.
    if (text::Trim(edtPuvodniKod.Text()).empty() || text::Trim(edtNovyKod.Text()).empty()) {
        ShowMessage("Původní i nový kód banky musí být vyplněn.", ui::MessageKind::Warning,
                    ui::MessageButtons::Ok);
        return false;
    }
    if (edtNovyNazev.Text().empty() &&
        ShowMessage("Políčko Název banky obsahuje prázný řetězec, bude tedy v adresáři firem "
                    "vymazáno. Chcete přesto pokračovat?",
                    ui::MessageKind::Warning, ui::MessageButtons::YesNo) != ui::kAnswerYes) {
        return false;
    }
    if (!CheckRezovS3Closed()) {
        ShowVazuzRunning();
        return false;
    }
    outcome = RunPass();
    return true;
}

TfrmMain::RunOutcome TfrmMain::RunPass() {
    EnableWizardButtons(false);
    EnableCodeFields(false);
    chkZalohovat.SetEnabled(false);
    passRunning_ = true;
    pbPrubeh.SetProgress(0, 0);
    pbPrubeh.SetVisible(true);
    auto unlock = [this] {
        pbPrubeh.SetVisible(false);
        passRunning_ = false;
        EnableCodeFields(true);
        chkZalohovat.SetEnabled(true);
        EnableWizardButtons(true);
    };
    RunOutcome outcome = RunOutcome::Stopped;
    try {
        outcome = PreviewAndReplace();
    } catch (...) {
        // The error goes on to the default error report; the window must not stay locked, and
        // no table stays open behind it.
        BFTable1.CloseAfterError();
        unlock();
        UpdateButtons();
        lblStatus.SetText(Cz("Operace byla přerušena nebo skončila s chybou."));
        throw;
    }
    unlock();
    return outcome;
}

void TfrmMain::NextStep() {
    int page = pgcMain.ActivePageIndex();
    RunOutcome outcome = RunOutcome::CalledOff;
    bool goOn = false;
    switch (page) {
        case kPageWelcome:
            goOn = RunPageWelcome();
            break;
        case kPageAgendas:
            goOn = RunPageAgendas();
            break;
        case kPageFinal:
            goOn = RunPageFinal(outcome);
            break;
        default:
            break;
    }
    if (!goOn) return;

    if (page < pgcMain.PageCount() - 1) pgcMain.SetActivePageIndex(page + 1);
    UpdateButtons();
    if (page == kPageFinal) {
        if (outcome == RunOutcome::Stopped) {
            lblStatus.SetText(Cz("Operace byla přerušena nebo skončila s chybou."));
        } else if (outcome == RunOutcome::Completed) {
            btnDalsi.SetEnabled(false);
        }
    }
}

void TfrmMain::PreviousStep() {
    int page = pgcMain.ActivePageIndex();
    if (page != kPageWelcome) pgcMain.SetActivePageIndex(page - 1);
    UpdateButtons();
}

void TfrmMain::QuitApp() { App().GetServices().Quit(); }

void TfrmMain::Label7Click() { Label14Click(); }

void TfrmMain::Label14Click() {
    App().GetServices().OpenUrl(text::AnsiString(maker::kWebScheme) + Cz(maker::kWebAddress));
}

bool TfrmMain::FormCloseQuery() { return !passRunning_; }

}  // namespace app
