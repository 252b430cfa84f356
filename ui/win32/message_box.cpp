#include "ui/win32/message_box.h"

#include <optional>
#include <utility>

#include "ui/win32/metrics.h"
#include "ui/win32/window.h"
#include "win32/owners.h"

namespace ui::win32 {

using ::win32::UniqueHook;

namespace {

// Windows ignores Escape in a box with only "Yes" and "No"; here it answers "No".
class EscapeAnswersNo : public Window {
  public:
    explicit EscapeAnswersNo(HWND box) { Subclass(box); }

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
            return Window::HandleMessage(WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                                         reinterpret_cast<LPARAM>(GetDlgItem(Hwnd(), IDNO)));
        }
        return Window::HandleMessage(message, wParam, lParam);
    }
};

struct PendingBox {
    MessageButtons buttons;
    bool prepared = false;
    // Lives as long as the box: the box is gone before MessageBoxW returns.
    std::optional<EscapeAnswersNo> escape{};
};

// The box being opened on this thread; its hook needs it and takes no argument of its own.
thread_local PendingBox* pendingBox = nullptr;

void PrepareBox(HWND box, PendingBox& pending) {
    if (pending.buttons == MessageButtons::YesNo) {
        SetDlgItemTextW(box, IDYES, L"&Ano");
        SetDlgItemTextW(box, IDNO, L"&Ne");
        pending.escape.emplace(box);
    } else {
        SetDlgItemTextW(box, IDOK, L"OK");
    }
    CentreOnScreen(box);
}

LRESULT CALLBACK WatchForBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && pendingBox != nullptr && !pendingBox->prepared) {
        pendingBox->prepared = true;
        PrepareBox(reinterpret_cast<HWND>(wParam), *pendingBox);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT icon,
                   MessageButtons buttons) {
    PendingBox box{buttons};
    PendingBox* const outer = std::exchange(pendingBox, &box);
    UniqueHook hook(SetWindowsHookExW(WH_CBT, &WatchForBox, nullptr, GetCurrentThreadId()));
    UINT style = icon | MB_DEFBUTTON1 | (buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK);
    style |= owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
    const int answer = MessageBoxW(owner, text.c_str(), caption.c_str(), style);
    pendingBox = outer;
    return answer;
}

}  // namespace ui::win32
