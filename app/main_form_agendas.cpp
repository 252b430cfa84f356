// Page 2: the data folder field and the agenda list behind it.
#include "app/main_form.h"
#include "data/data_folder.h"
#include "data/file_system.h"

namespace app {

using text::Cz;

text::AnsiString TfrmMain::ReadDefaultDataPath() {
    return data::ReadDefaultDataPath(setup_.setupIniPath);
}

void TfrmMain::edtRezovDataPathChange() {
    DataPath = data::WithTrailingSeparator(edtRezovDataPath.Text());
    LoadAgendaList();
}

void TfrmMain::edtRezovDataPathBrowse() {
    text::AnsiString start = data::BrowseStartFolder(edtRezovDataPath.Text(), lastBrowsedFolder_);
    std::optional<text::AnsiString> chosen =
        App().GetServices().BrowseForFolder(start, Cz("Vyberte složku DATA programu Vazuz A3."));
    edtRezovDataPath.SetFocus();
    if (!chosen) return;
    edtRezovDataPath.SetText(*chosen);
    if (data::DirectoryExists(*chosen)) lastBrowsedFolder_ = *chosen;
}

void TfrmMain::LoadAgendaList() {
    data::ScanAgendas(DataPath, mtSeznamAgend);
    clbSeznamAgend.Clear();
    if (mtSeznamAgend.RecordCount() == 0) return;
    for (mtSeznamAgend.First(); !mtSeznamAgend.Eof(); mtSeznamAgend.Next()) {
        int line = clbSeznamAgend.Add(mtSeznamAgend.GetString("Nazev"));
        clbSeznamAgend.SetChecked(line, mtSeznamAgend.GetBool("Checked"));
    }
}

bool TfrmMain::CheckAgendaSelection() {
    if (clbSeznamAgend.Count() == 0) {
        ShowMessage(
            "Nebyla nalezena žádná agenda, nelze pokračovat. Zkontrolujte umístění složky "
            "DATA.",
            ui::MessageKind::Warning, ui::MessageButtons::Ok);
        return false;
    }
    for (int line = 0; line < clbSeznamAgend.Count(); ++line) {
        if (clbSeznamAgend.Checked(line)) return true;
    }
    ShowMessage("Chcete-li pokračovat, musíte aktivovat alespoň jednu agendu.",
                ui::MessageKind::Warning, ui::MessageButtons::Ok);
    return false;
}

int TfrmMain::StoreAgendaChecks() {
    if (mtSeznamAgend.RecordCount() == 0) return -1;
    int line = 0;
    for (mtSeznamAgend.First(); !mtSeznamAgend.Eof(); mtSeznamAgend.Next()) {
        mtSeznamAgend.Edit();
        mtSeznamAgend.SetBool("Checked",
                              line < clbSeznamAgend.Count() && clbSeznamAgend.Checked(line));
        mtSeznamAgend.Post();
        ++line;
    }
    return 0;
}

}  // namespace app
