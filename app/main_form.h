// The wizard's main window: its controls, its working tables and the steps of its three pages.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/banky/banky_form.h"
#include "app/local_time.h"
#include "app/main_form_observer.h"
#include "data/backup/file_store.h"
#include "data/mem_table.h"
#include "passes/pass_context.h"
#include "tableaccess/bftable.h"
#include "text/ansi_text.h"
#include "ui/controls.h"

namespace app {

// What the creator of the window decides for it.
struct MainFormSetup {
    // Where Vazuz A3 keeps its setup.ini.
    text::AnsiString setupIniPath;
    // The way to the table-access component.
    std::unique_ptr<tableaccess::TableConnection> tableConnection = nullptr;
    // Time as the progress display measures it.
    Clock clock = std::chrono::steady_clock::now;
    // The files of backups, protocols and restores; null: the system's.
    backup::FileStore* files = nullptr;
    // The local date and time that names a run folder.
    std::function<backup::DateTime()> localTime = CurrentLocalTime;
};

class TfrmMain : public ui::Form {
  public:
    TfrmMain(ui::Application& app, MainFormSetup setup);

    void InitWizard();
    void UpdateButtons();
    void EnableWizardButtons(bool enabled);
    void EnableCodeFields(bool enabled);
    void NextStep();
    void PreviousStep();
    void QuitApp();

    // Steps the pages call.
    text::AnsiString ReadDefaultDataPath();
    void LoadAgendaList();
    bool CheckAgendaSelection();
    int StoreAgendaChecks();
    bool CheckTableAccess();
    void LoadBankList();
    bool CheckRezovS3Closed();
    int ReplaceBankCode();
    void CloseTable();
    bool PickBank(text::AnsiString& code, text::AnsiString& name);

    // Event handlers.
    void btnDalsiClick() { NextStep(); }
    void btnPredchoziClick() { PreviousStep(); }
    void btnKonecClick() { QuitApp(); }
    void btnPuvodniKodVyberClick();
    void btnNovyKodVyberClick();
    void edtRezovDataPathChange();
    void edtRezovDataPathBrowse();
    void Label7Click();
    void Label14Click();
    bool FormCloseQuery();
    void btnObnovitZeZalohyClick();

    tableaccess::TBFTable BFTable1;
    text::AnsiString Verze;
    text::AnsiString DataPath;

    data::MemTable mtSeznamAgend;
    data::MemTable mtBanky;
    data::MemTable mtDuplicity;

    // Banner.
    ui::Panel panInfo;
    ui::Image Image1;
    ui::Label Label8;
    ui::Label lblVerze;
    ui::Label Label7;
    // Button bar.
    ui::Panel panBtn;
    ui::Bevel Bevel1;
    ui::Label Label12;
    ui::Label Label14;
    ui::Button btnDalsi;
    ui::Button btnPredchozi;
    ui::Button btnKonec;
    // Pages.
    ui::PageControl pgcMain;
    ui::Page tsVitejte;
    ui::Label Label9;
    ui::Label Label10;
    ui::Label Label1;
    ui::Label Label13;
    ui::Label Label11;
    ui::Button btnObnovitZeZalohy;
    ui::Page tsVyberAgendy;
    ui::Label Label4;
    ui::FolderEdit edtRezovDataPath;
    ui::Label Label2;
    ui::CheckListBox clbSeznamAgend;
    ui::Page tsFinal;
    ui::Label Label3;
    ui::Edit edtPuvodniKod;
    ui::Button btnPuvodniKodVyber;
    ui::Label Label5;
    ui::Edit edtNovyKod;
    ui::Button btnNovyKodVyber;
    ui::Label Label6;
    ui::Edit edtNovyNazev;
    ui::Image Image5;
    ui::Image Image2;
    ui::Image Image4;
    ui::Image Image3;
    ui::Image Image6;
    ui::Image Image7;
    ui::Label Label15;
    ui::Label Label16;
    ui::Label Label17;
    ui::Label lblStatus;
    ui::ProgressBar pbPrubeh;
    ui::CheckBox chkZalohovat;

  private:
    enum PageIndex { kPageWelcome = 0, kPageAgendas = 1, kPageFinal = 2 };
    // How a press of Finish ended.
    enum class RunOutcome { Completed, Stopped, CalledOff };

    void LayOut();
    void ConnectEvents();
    bool RunPageWelcome();
    bool RunPageAgendas();
    bool RunPageFinal(RunOutcome& outcome);
    RunOutcome RunPass();
    RunOutcome PreviewAndReplace();
    passes::PassContext MakePassContext(passes::PassObserver& observer);
    bool VazuzClosedIn(const text::AnsiString& dataPath);
    // The data folder a restore puts tables back into: the folder field's, or Vazuz A3's own when
    // the field is empty; ending with the separator, empty when neither is known.
    text::AnsiString RestoreDataFolder();
    void ShowVazuzRunning();
    backup::FileStore& Files();
    int ShowMessage(const char* utf8Text, ui::MessageKind kind, ui::MessageButtons buttons);

    MainFormSetup setup_;
    MainFormObserver observer_;
    bool passRunning_ = false;
    // The folder last confirmed in the browse dialog.
    std::optional<text::AnsiString> lastBrowsedFolder_;
};

}  // namespace app
