#include "ui/win32/window.h"

#include <iterator>
#include <stdexcept>

#include "ui/win32/dpi.h"
#include "ui/win32/message_box.h"
#include "ui/win32/scaled_bitmap.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::Wide;

namespace {

ATOM RegisterClassOnce(const wchar_t* name, bool topLevel, WNDPROC procedure) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    if (topLevel) {
        // The class uses its icons as long as the program runs.
        static const ::win32::UniqueIcon icon = LoadAppIcon(SystemDpi(), false);
        static const ::win32::UniqueIcon smallIcon = LoadAppIcon(SystemDpi(), true);
        windowClass.hIcon = icon.get();
        windowClass.hIconSm = smallIcon.get();
    }
    return RegisterClassExW(&windowClass);
}

}  // namespace

Window::~Window() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

const wchar_t* Window::FormClass() {
    static const ATOM atom = RegisterClassOnce(L"ZamenaKoduForm", true, &Window::Procedure);
    return MAKEINTATOM(atom);
}

const wchar_t* Window::ContainerClass() {
    static const ATOM atom = RegisterClassOnce(L"ZamenaKoduContainer", false, &Window::Procedure);
    return MAKEINTATOM(atom);
}

bool Window::IsForm(HWND hwnd) {
    return GetClassLongPtrW(hwnd, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(FormClass());
}

void Window::Create(const wchar_t* className, DWORD exStyle, DWORD style, const RECT& rect,
                    HWND parent, const wchar_t* caption, int id) {
    HMENU menu =
        (style & WS_CHILD) != 0 ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)) : nullptr;
    CreateWindowExW(exStyle, className, caption, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent, menu, GetModuleHandleW(nullptr), this);
    if (hwnd_ == nullptr) throw std::runtime_error("CreateWindowEx failed");
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return Guarded(hwnd, [&] { return self->HandleMessage(message, wParam, lParam); });
}

text::AnsiString UnknownErrorText() { return text::Cz("Neočekávaná chyba."); }

void ReportEscapedError(HWND hwnd, const text::AnsiString& message,
                        const text::AnsiString& caption) noexcept {
    try {
        HWND root = hwnd != nullptr ? GetAncestor(hwnd, GA_ROOTOWNER) : nullptr;
        wchar_t rootCaption[256] = {};
        if (root != nullptr) {
            GetWindowTextW(root, rootCaption, static_cast<int>(std::size(rootCaption)));
        }
        const std::wstring shown = rootCaption[0] != L'\0' ? rootCaption : Wide(caption);
        HWND owner = hwnd != nullptr ? GetAncestor(hwnd, GA_ROOT) : nullptr;
        ShowMessageBox(owner, Wide(message), shown, MB_ICONERROR, MessageButtons::Ok);
    } catch (...) {
        MessageBeep(MB_ICONERROR);
    }
}

}  // namespace ui::win32
