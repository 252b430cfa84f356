// The main window's controls at their places, with their texts and looks.
#include <string>

#include "app/main_form.h"
#include "app/maker.h"
#include "passes/duplicate_rule.h"

namespace app {
namespace {

using text::Cz;

std::vector<data::ColumnDef> AgendaColumns() {
    return {{"Nazev", data::ColumnType::String, 255},
            {"Checked", data::ColumnType::Boolean, 0},
            {"Ext", data::ColumnType::String, 255}};
}

void Fixed(ui::Label& label, bool wrap) {
    label.autoSize = false;
    label.wordWrap = wrap;
}

void Overlay(ui::Label& label) {
    label.bold = true;
    label.transparent = true;
}

void OnBanner(ui::Label& label) {
    label.color = ui::kColorWhite;
    label.transparent = true;
}

}  // namespace

TfrmMain::TfrmMain(ui::Application& app, MainFormSetup setup)
    : ui::Form(app, "frmMain", 519, 377),
      BFTable1(std::move(setup.tableConnection)),
      mtSeznamAgend(AgendaColumns()),
      mtBanky({{"Nazev", data::ColumnType::String, 50}, {"Kod", data::ColumnType::String, 4}}),
      mtDuplicity(passes::SeenKeyColumns()),
      panInfo("panInfo", this, {0, 0, 519, 65}),
      Image1("Image1", &panInfo, {0, 0, 518, 64}, "BANNER"),
      Label8("Label8", &panInfo, {8, 8, 270, 13}),
      lblVerze("lblVerze", &panInfo, {8, 27, 0, 13}),
      Label7("Label7", &panInfo, {336, 43, 175, 13}),
      panBtn("panBtn", this, {0, 335, 519, 42}),
      Bevel1("Bevel1", &panBtn, {0, 0, 519, 2}),
      Label12("Label12", &panBtn, {8, 15, 152, 13}),
      Label14("Label14", &panBtn, {166, 15, 93, 13}),
      btnDalsi("btnDalsi", &panBtn, {435, 11, 75, 25}),
      btnPredchozi("btnPredchozi", &panBtn, {355, 11, 75, 25}),
      btnKonec("btnKonec", &panBtn, {276, 11, 75, 25}),
      pgcMain("pgcMain", this, {0, 65, 519, 270}),
      tsVitejte("tsVitejte", &pgcMain),
      Label9("Label9", &tsVitejte, {8, 16, 33, 13}),
      Label10("Label10", &tsVitejte, {8, 32, 497, 57}),
      Label1("Label1", &tsVitejte, {8, 112, 497, 33}),
      Label13("Label13", &tsVitejte, {8, 112, 70, 13}),
      Label11("Label11", &tsVitejte, {8, 230, 497, 29}),
      // In the free space between the warning and the closing paragraph.
      btnObnovitZeZalohy("btnObnovitZeZalohy", &tsVitejte, {8, 184, 130, 25}),
      tsVyberAgendy("tsVyberAgendy", &pgcMain),
      Label4("Label4", &tsVyberAgendy, {8, 8, 448, 13}),
      edtRezovDataPath("edtRezovDataPath", &tsVyberAgendy, {8, 24, 497, 21}),
      Label2("Label2", &tsVyberAgendy, {8, 64, 448, 17}),
      clbSeznamAgend("clbSeznamAgend", &tsVyberAgendy, {8, 80, 497, 169}),
      tsFinal("tsFinal", &pgcMain),
      Label3("Label3", &tsFinal, {8, 8, 93, 13}),
      edtPuvodniKod("edtPuvodniKod", &tsFinal, {8, 24, 113, 21}),
      btnPuvodniKodVyber("btnPuvodniKodVyber", &tsFinal, {120, 24, 17, 21}),
      Label5("Label5", &tsFinal, {184, 8, 52, 13}),
      edtNovyKod("edtNovyKod", &tsFinal, {184, 24, 113, 21}),
      btnNovyKodVyber("btnNovyKodVyber", &tsFinal, {296, 24, 17, 21}),
      Label6("Label6", &tsFinal, {184, 56, 63, 13}),
      edtNovyNazev("edtNovyNazev", &tsFinal, {184, 72, 313, 21}),
      Image5("Image5", &tsFinal, {152, 30, 6, 9}, "ARROW"),
      Image2("Image2", &tsFinal, {160, 30, 6, 9}, "ARROW"),
      Image4("Image4", &tsFinal, {168, 30, 6, 9}, "ARROW"),
      Image3("Image3", &tsFinal, {152, 78, 6, 9}, "ARROW"),
      Image6("Image6", &tsFinal, {160, 78, 6, 9}, "ARROW"),
      Image7("Image7", &tsFinal, {168, 78, 6, 9}, "ARROW"),
      Label15("Label15", &tsFinal, {8, 112, 494, 57}),
      Label16("Label16", &tsFinal, {8, 176, 494, 49}),
      Label17("Label17", &tsFinal, {8, 176, 166, 13}),
      lblStatus("lblStatus", &tsFinal, {8, 240, 0, 13}),
      // In the free strip between Label16 and the status line.
      pbPrubeh("pbPrubeh", &tsFinal, {8, 227, 494, 11}),
      // In the free strip between the bank name and the explanation below it.
      chkZalohovat("chkZalohovat", &tsFinal, {8, 95, 250, 15}),
      setup_(std::move(setup)),
      observer_(app.GetServices(), lblStatus, pbPrubeh, setup_.clock) {
    if (setup_.files == nullptr) setup_.files = &backup::SystemFileStore();
    LayOut();
    ConnectEvents();
}

void TfrmMain::LayOut() {
    SetText(Cz("Doplněk Vazuz A3"));

    panInfo.color = ui::kColorWhite;
    panInfo.raisedBorder = true;
    // The two links come after everything else, so that the window opens with the focus on Next.
    panInfo.SetTabOrder(3);
    Label8.SetText(Cz("Záměna bankovních kódů v adresáři Vazuz A3"));
    Label8.bold = true;
    OnBanner(Label8);
    OnBanner(lblVerze);
    Label7.SetText(Cz(maker::kMakerLine));
    OnBanner(Label7);
    Label7.cursor = ui::Cursor::HandPoint;
    Label7.SetTabOrder(0);

    panBtn.SetTabOrder(1);
    Label12.SetText(Cz("Tip: stáhněte si další doplňky na"));
    Label14.SetText(Cz(maker::kWebAddress));
    Label14.color = ui::kColorBlue;
    Label14.underline = true;
    Label14.cursor = ui::Cursor::HandPoint;
    // The tip and its link read as one line at every scale.
    Label14.follows = &Label12;
    Label14.SetTabOrder(3);
    btnDalsi.SetTabOrder(0);
    btnPredchozi.SetText(Cz("< Předchozí"));
    btnPredchozi.SetTabOrder(1);
    btnKonec.SetText(Cz("Konec"));
    btnKonec.SetTabOrder(2);

    pgcMain.SetTabOrder(2);

    Label9.SetText(Cz("Vítejte!"));
    Label10.SetText(
        Cz("Tato utilita provede hromadnou záměnu bankovních kódů v adresáři Vazuz A3. Pokud tedy "
           "došlo např. ke sloučení dvou bankovních ústavů, můžete jednoduchým způsobem "
           "aktualizovat bankovní spojení vašich dodavatelů. Před pokračováním je důrazně "
           "doporučeno provést reindexaci a poté zálohu všech agend, v kterých budete hromadnou "
           "záměnu provádět."));
    Fixed(Label10, true);
    Label1.SetText(std::string(24, ' ') +
                   Cz("změny se zapisují přímo do tabulek vybraných agend; před zápisem se tabulky "
                      "zálohují a tlačítkem Obnovit ze zálohy… je lze vrátit."));
    Fixed(Label1, true);
    Label13.SetText(Cz("Upozornění:"));
    Overlay(Label13);
    Label1.runInHeading = &Label13;
    Label11.SetText(
        Cz("Máte-li provedenou aktuální zálohu všech agend, ukončete program Vazuz A3 "
           "na všech stanicích a pokračujte tlačítkem Další."));
    Fixed(Label11, true);
    btnObnovitZeZalohy.SetText(Cz("Obnovit ze zálohy…"));
    btnObnovitZeZalohy.SetTabOrder(0);

    Label4.SetText(Cz("Zadejte umístění složky DATA programu Vazuz A3."));
    Fixed(Label4, false);
    Label4.focusControl = &edtRezovDataPath;
    edtRezovDataPath.SetTabOrder(1);
    Label2.SetText(Cz("Vyberte agendy, v kterých si přejete provést změnu bankovních kódů."));
    Fixed(Label2, false);
    Label2.focusControl = &clbSeznamAgend;
    clbSeznamAgend.itemHeight = 13;
    clbSeznamAgend.SetTabOrder(0);

    Label3.SetText(Cz("Původní kód banky"));
    Label3.focusControl = &edtPuvodniKod;
    edtPuvodniKod.maxLength = 11;
    edtPuvodniKod.SetTabOrder(0);
    btnPuvodniKodVyber.SetText("...");
    btnPuvodniKodVyber.SetTabOrder(1);
    Label5.SetText(Cz("Zaměnit za"));
    Label5.focusControl = &edtNovyKod;
    edtNovyKod.maxLength = 11;
    edtNovyKod.SetTabOrder(2);
    btnNovyKodVyber.SetText("...");
    btnNovyKodVyber.SetTabOrder(3);
    Label6.SetText(Cz("Název banky"));
    Label6.focusControl = &edtNovyNazev;
    edtNovyNazev.maxLength = 50;
    edtNovyNazev.SetTabOrder(4);
    chkZalohovat.SetText(Cz("Před záměnou zálohovat tabulky"));
    chkZalohovat.SetTabOrder(5);
    for (ui::Image* arrow : {&Image5, &Image2, &Image4, &Image3, &Image6, &Image7}) {
        arrow->transparent = true;
    }
    Label15.SetText(
        Cz("Doplněk projde celý adresář firem ve vybraných agendách a u každé firmy porovná "
           "políčko \"Kód banky\" s hodnotou, která je zadána ve výše uvedeném políčku \"Původní "
           "kód banky\". Pokud nalezne shodu, dosadí do adresy nový kód banky z políčka \"Zaměnit "
           "za\" a vyplní také políčko \"Název banky\". Při porovnávání kódů se ignoruje velikost "
           "písmen a případné mezery na začátku či na konci řetězce."));
    Fixed(Label15, true);
    Label16.SetText(
        std::string(56, ' ') +
        Cz("Utilita rovněž nemění žádné jiné databáze programu (např. příkazy k úhradě, "
           "nastavení homebankingu, apod.) - v těchto modulech je nutné případnou "
           "změnu bankovního kódu provést ručně."));
    Fixed(Label16, true);
    Label17.SetText(Cz("Vlastní číslo účtu se nemění."));
    Overlay(Label17);
    Label16.runInHeading = &Label17;
    pbPrubeh.SetVisible(false);
}

void TfrmMain::ConnectEvents() {
    btnDalsi.OnClick = [this] { btnDalsiClick(); };
    btnPredchozi.OnClick = [this] { btnPredchoziClick(); };
    btnKonec.OnClick = [this] { btnKonecClick(); };
    Label7.OnClick = [this] { Label7Click(); };
    Label14.OnClick = [this] { Label14Click(); };
    btnPuvodniKodVyber.OnClick = [this] { btnPuvodniKodVyberClick(); };
    btnNovyKodVyber.OnClick = [this] { btnNovyKodVyberClick(); };
    btnObnovitZeZalohy.OnClick = [this] { btnObnovitZeZalohyClick(); };
    edtRezovDataPath.OnChange = [this] { edtRezovDataPathChange(); };
    edtRezovDataPath.OnBrowse = [this] { edtRezovDataPathBrowse(); };
    OnCloseQuery = [this] { return FormCloseQuery(); };
}

}  // namespace app
