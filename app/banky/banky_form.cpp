#include "app/banky/banky_form.h"

namespace app {

TfrmBanky::TfrmBanky(ui::Application& app, data::MemTable& banks)
    : ui::Form(app, "frmBanky", 473, 329),
      panMain("panMain", this, {0, 0, 383, 329}),
      grBanky("grBanky", &panMain, {0, 0, 383, 329}),
      panBtn("panBtn", this, {383, 0, 90, 329}),
      btnOK("btnOK", &panBtn, {8, 8, 75, 25}),
      btnStorno("btnStorno", &panBtn, {8, 40, 75, 25}),
      mtBanky_(banks),
      dsBanky_(banks) {
    SetText("Banky");
    minimizeBox = false;
    panMain.SetTabOrder(0);
    grBanky.columns = {{"Banka", "Nazev", 266}, {text::Cz("Kód banky"), "Kod", 83}};
    grBanky.rowHeight = 17;
    grBanky.source = &dsBanky_;
    // Screen readers name the grid by its caption, as the window is named.
    grBanky.SetText(Text());
    grBanky.SetTabOrder(0);
    panBtn.SetTabOrder(1);
    btnOK.SetText("OK");
    btnOK.isDefault = true;
    btnOK.SetTabOrder(1);
    btnStorno.SetText("Storno");
    btnStorno.isCancel = true;
    btnStorno.SetTabOrder(2);

    OnShow = [this] { FormShow(); };
    btnOK.OnClick = [this] { btnOKClick(); };
    btnStorno.OnClick = [this] { btnStornoClick(); };
    grBanky.OnDblClick = [this] { grBankyCellDblClick(); };
}

void TfrmBanky::FormShow() { UpdateOkButton(); }

void TfrmBanky::UpdateOkButton() { btnOK.SetEnabled(mtBanky_.RecordCount() > 0); }

void TfrmBanky::btnOKClick() {
    if (btnOK.Enabled()) SetModalResult(ui::kModalOk);
}

void TfrmBanky::btnStornoClick() { SetModalResult(ui::kModalCancel); }

void TfrmBanky::grBankyCellDblClick() { btnOK.Click(); }

}  // namespace app
