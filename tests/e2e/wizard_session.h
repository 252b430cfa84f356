// One started wizard and what every scenario does with it: wait for a state of the wizard,
// read and answer its message boxes, type into its fields, take pictures.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/checks.h"
#include "tests/e2e/message_box.h"
#include "tests/e2e/program.h"
#include "tests/e2e/screenshots.h"
#include "tests/e2e/wizard_window.h"

namespace e2e {

inline constexpr wchar_t kNextCaption[] = L"Další >";
inline constexpr wchar_t kFinishCaption[] = L"Dokončit";
inline constexpr wchar_t kWarning[] = L"Varování";
inline constexpr wchar_t kError[] = L"Chyba";
inline constexpr wchar_t kInformation[] = L"Informace";
inline constexpr wchar_t kReadyStatus[] = L"Operaci spustíte tlačítkem [Dokončit]";
inline constexpr wchar_t kDoneStatus[] = L"Operace byla dokončena.";
inline constexpr wchar_t kFailedStatus[] = L"Operace byla přerušena nebo skončila s chybou.";
// Finish's refusal of an empty code, and its question about an empty bank name.
inline constexpr wchar_t kCodesMissing[] = L"Původní i nový kód banky musí být vyplněn.";
inline constexpr wchar_t kNameEmpty[] =
    L"Políčko Název banky obsahuje prázný řetězec, bude tedy v adresáři firem vymazáno. "
    L"Chcete přesto pokračovat?";

// A row of the wizard's state table.
struct State {
    const char* name;
    int page;
    bool previous;
    bool next;
    const wchar_t* nextCaption;
    bool quit;
    bool codeControls;
};

inline constexpr State kWelcome{"Welcome", 1, false, true, kNextCaption, true, true};
inline constexpr State kChoosing{"Choosing agendas", 2, true, true, kNextCaption, true, true};
inline constexpr State kReady{"Ready", 3, true, true, kFinishCaption, true, true};
// After a pass that visited every agenda: only Finish stays disabled.
inline constexpr State kDone{"Done", 3, true, false, kFinishCaption, true, true};

// The five page-3 code controls: the three edits and the two "..." buttons.
struct CodeControls {
    HWND oldCode = nullptr;
    HWND newCode = nullptr;
    HWND bankName = nullptr;
    HWND pickOld = nullptr;
    HWND pickNew = nullptr;

    std::array<HWND, 5> All() const { return {oldCode, newCode, bankName, pickOld, pickNew}; }
    bool Found() const;
    bool AllEnabled() const;
    bool AllDisabled() const;
};

HWND First(const std::vector<HWND>& found);

class Session {
  public:
    Session(Checks& checks, const Program& program, const WizardWindow& window, Screenshots& shots);

    Checks& checks() const { return checks_; }
    const Program& program() const { return program_; }
    const WizardWindow& window() const { return window_; }
    const CodeControls& codes() const { return codes_; }
    HWND FolderField() const { return folder_; }
    HWND AgendaList() const { return list_; }
    HWND StatusLine() const { return status_; }
    HWND ProgressBar() const { return progress_; }

    // The wizard buttons, page 2's folder field and list, page 3's code controls, status line and
    // progress bar.
    bool FoundControls();

    // Waits for the state's page and caption, then checks the enabled states. False when the
    // wizard never got there: what follows would only repeat the failure.
    bool ExpectState(const State& state);
    void ExpectNoMessageBox(const std::string& when);
    // Waits for the box, checks caption, text, buttons and place, and takes its picture; the
    // caller answers it.
    std::optional<MessageBoxView> ExpectMessageBox(const std::wstring& caption,
                                                   const std::wstring& text,
                                                   const std::vector<std::wstring>& buttons,
                                                   const std::wstring& shotName);
    // Waits for the box as above, clicks its only button "OK" and waits for it to close.
    void AnswerOk(const std::wstring& caption, const std::wstring& text,
                  const std::wstring& shotName);
    void ExpectBoxClosed();
    // Types into an empty edit; true once it reads the text.
    bool TypeInto(HWND edit, const std::wstring& text, const std::string& what);
    // Empties the edit, then types the text.
    bool Retype(HWND edit, const std::wstring& text, const std::string& what);
    void ExpectStatus(const std::wstring& text);
    void Shot(const std::wstring& name) { shots_.Take(checks_, name); }

    // Page 1 -> page 2, with the folder typed when the field does not hold it already, and
    // waits for that many agendas to be listed.
    bool OpenFolder(const std::wstring& folder, int agendas);
    // Konec, and the program ends with exit code 0.
    void Quit();

  private:
    // What the window shows instead of the state's page and caption.
    std::string Missed(const State& state) const;

    Checks& checks_;
    const Program& program_;
    const WizardWindow& window_;
    Screenshots& shots_;
    const CodeControls codes_;
    const HWND folder_;
    const HWND list_;
    const HWND status_;
    const HWND progress_;
};

}  // namespace e2e
