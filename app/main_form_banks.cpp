// The bank list read from Vazuz A3 and the picker over it.
#include "app/banky/banky_form.h"
#include "app/main_form.h"
#include "data/file_system.h"

namespace app {

using text::Cz;

void TfrmMain::LoadBankList() {
    mtBanky.Empty();
    const text::AnsiString tablePath = DataPath + "BANKY";
    if (!data::FileMayExist(tablePath + ".DAT")) return;
    CloseTable();
    if (!BFTable1.OpenAndMark(tablePath)) {
        App().GetServices().ShowMessage(tableaccess::OpenErrorText(tablePath),
                                        ui::MessageKind::Error, ui::MessageButtons::Ok);
        return;
    }
    if (BFTable1.RecordCount() > 0) {
        BFTable1.First();
        do {
            mtBanky.Append();
            mtBanky.SetString("Nazev", BFTable1.Value("Nazev"));
            mtBanky.SetString("Kod", BFTable1.Value("Kod"));
            mtBanky.Post();
        } while (BFTable1.Next() != tableaccess::kNoRecordFollows);
    }
    if (mtBanky.RecordCount() > 0) mtBanky.First();
    CloseTable();
}

bool TfrmMain::PickBank(text::AnsiString& code, text::AnsiString& name) {
    bool result = false;
    TfrmBanky frmBanky(App(), mtBanky);
    if (!code.empty()) mtBanky.Locate("Kod", code);
    if (App().GetServices().ShowModal(frmBanky) == ui::kModalOk) {
        name = mtBanky.GetString("Nazev");
        code = mtBanky.GetString("Kod");
        result = true;
    }
    return result;
}

void TfrmMain::btnPuvodniKodVyberClick() {
    text::AnsiString code = edtPuvodniKod.Text();
    text::AnsiString name;
    if (PickBank(code, name)) edtPuvodniKod.SetText(code);
}

void TfrmMain::btnNovyKodVyberClick() {
    text::AnsiString code = edtNovyKod.Text();
    text::AnsiString name;
    if (PickBank(code, name)) {
        edtNovyKod.SetText(code);
        edtNovyNazev.SetText(name);
    }
}

void TfrmMain::CloseTable() { BFTable1.CloseIfOpen(); }

}  // namespace app
