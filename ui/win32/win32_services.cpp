#include "ui/win32/win32_services.h"

#include <windows.h>

#include <shellapi.h>

#include "ui/win32/folder_dialog.h"
#include "ui/win32/form_window.h"
#include "ui/win32/message_box.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::Ansi;
using ::win32::Wide;

namespace {

struct KindLook {
    const char* caption;
    UINT icon;
};

KindLook LookOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return {"Varování", MB_ICONWARNING};
        case MessageKind::Error:
            return {"Chyba", MB_ICONERROR};
        case MessageKind::Information:
            break;
    }
    return {"Informace", MB_ICONINFORMATION};
}

// Keeps a modal form's owner disabled while the form is up.
class DisabledOwner {
  public:
    explicit DisabledOwner(HWND owner) : owner_(owner) {
        if (owner_ != nullptr) EnableWindow(owner_, FALSE);
    }
    ~DisabledOwner() {
        if (owner_ != nullptr) EnableWindow(owner_, TRUE);
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

  private:
    HWND owner_;
};

// A form's window on top of the modal stack while the form is up.
class OnModalStack {
  public:
    OnModalStack(std::vector<HWND>& stack, HWND form) : stack_(stack) { stack_.push_back(form); }
    ~OnModalStack() { stack_.pop_back(); }
    OnModalStack(const OnModalStack&) = delete;
    OnModalStack& operator=(const OnModalStack&) = delete;

  private:
    std::vector<HWND>& stack_;
};

}  // namespace

int Win32Services::ShowMessage(const text::AnsiString& message, MessageKind kind,
                               MessageButtons buttons) {
    const KindLook look = LookOf(kind);
    const int answer =
        ShowMessageBox(TopForm(), Wide(message), Wide(text::Cz(look.caption)), look.icon, buttons);
    if (answer == IDOK || answer == IDYES || answer == IDNO) return answer;
    // A box that could not be shown answers as its cancel button would.
    return buttons == MessageButtons::YesNo ? kAnswerNo : kAnswerOk;
}

void Win32Services::ShowErrorReport(const text::AnsiString& title,
                                    const text::AnsiString& message) {
    ShowMessageBox(TopForm(), Wide(message), Wide(title), MB_ICONERROR, MessageButtons::Ok);
}

void Win32Services::OpenUrl(const text::AnsiString& url) {
    ShellExecuteW(nullptr, L"open", Wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Services::ProcessMessages() {
    while (HandleNextMessage(false)) {
    }
}

std::optional<text::AnsiString> Win32Services::BrowseForFolder(const text::AnsiString& startFolder,
                                                               const text::AnsiString& prompt) {
    const std::optional<std::wstring> chosen =
        win32::BrowseForFolder(TopForm(), Wide(startFolder), Wide(prompt));
    if (!chosen) return std::nullopt;
    return Ansi(*chosen);
}

int Win32Services::ShowModal(Form& form) {
    form.SetModalResult(kModalNone);
    // Owned by the form that opened it, whether or not that form's window is the active one.
    HWND owner = TopForm();
    FormWindow window(form, FormWindow::Role::Modal, owner);
    {
        // The owner is enabled again before the form's window goes, so that it takes the
        // activation back.
        DisabledOwner disabled(owner);
        OnModalStack onTop(forms_, window.Hwnd());
        window.Show();
        while (form.ModalResult() == kModalNone && HandleNextMessage(true)) {
        }
    }
    return form.ModalResult() == kModalNone ? kModalCancel : form.ModalResult();
}

void Win32Services::Quit() { PostQuitMessage(0); }

int Win32Services::Run(Form& mainForm) {
    FormWindow window(mainForm, FormWindow::Role::Main, nullptr);
    OnModalStack onTop(forms_, window.Hwnd());
    window.Show();
    while (HandleNextMessage(true)) {
    }
    return exitCode_;
}

bool Win32Services::HandleNextMessage(bool wait) {
    if (ending_) return false;
    MSG message{};
    if (wait) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) ending_ = true;
    } else if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        return false;
    }
    if (message.message == WM_QUIT) ending_ = true;
    if (ending_) {
        exitCode_ = static_cast<int>(message.wParam);
        return false;
    }
    // Tab, Enter and Escape work in our forms as in a dialog.
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root != nullptr && Window::IsForm(root) && IsDialogMessageW(root, &message)) return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}  // namespace ui::win32
