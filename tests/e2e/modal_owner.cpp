#include "tests/e2e/modal_owner.h"

#include "tests/e2e/wait.h"
#include "tests/e2e/window_query.h"

namespace e2e {

namespace {

constexpr wchar_t kClassName[] = L"E2eDriverForeground";

const wchar_t* RegisteredClass() {
    static const ATOM atom = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass);
    }();
    return MAKEINTATOM(atom);
}

std::string Describe(HWND hwnd) {
    return hwnd ? Utf8(ClassName(hwnd)) + " \"" + Utf8(Text(hwnd)) + "\"" : "none";
}

}  // namespace

ForegroundWindow::ForegroundWindow()
    : hwnd_(CreateWindowExW(0, RegisteredClass(), L"e2e driver", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            20, 20, 240, 120, nullptr, nullptr, GetModuleHandleW(nullptr),
                            nullptr)) {}

ForegroundWindow::~ForegroundWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
    Pump();
}

bool ForegroundWindow::BringToFront() const {
    if (!hwnd_) return false;
    SetForegroundWindow(hwnd_);
    return WaitUntil([&] {
        Pump();
        return GetForegroundWindow() == hwnd_;
    });
}

void ForegroundWindow::Pump() const {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void ExpectOwnedModal(Checks& checks, HWND dialog, HWND owner, const std::string& what) {
    HWND actual = GetWindow(dialog, GW_OWNER);
    checks.Expect(actual == owner,
                  what + " is owned by the wizard's window; its owner is " + Describe(actual));
    checks.Expect(!IsWindowEnabled(owner), what + ": the wizard's window is disabled under it");
}

void ExpectEnabledAgain(Checks& checks, HWND owner, const std::string& what) {
    checks.Expect(WaitUntil([&] { return IsWindowEnabled(owner) != FALSE; }),
                  "the wizard's window is enabled again after " + what);
}

}  // namespace e2e
