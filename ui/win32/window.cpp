/*
 * Binds C++ objects to window handles through one common-controls subclass procedure, whose
 * reference data is the object's pointer. Windows of the backend's own classes are bound inside
 * CreateWindowExW, at WM_NCCREATE. Windows of standard classes are bound afterwards through
 * Subclass. FromHandle finds the object by sending a registered message that only that procedure
 * answers. At WM_NCDESTROY the binding is dropped and the object's handle cleared, so nothing
 * later touches a dead window. Messages of the main bound window reach the virtual HandleMessage
 * inside Guarded, and an escaped error is shown by ReportEscapedError.
 */
#include "ui/win32/window.h"

#include <commctrl.h>

#include <iterator>
#include <stdexcept>

#include "ui/win32/dpi.h"
#include "ui/win32/message_box.h"
#include "ui/win32/scaled_bitmap.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::Wide;

namespace {

// One id for every binding, so each removal names only the procedure and this id.
constexpr UINT_PTR kSubclassId = 1;

// Asked of a window, the subclass procedure answers with the object bound to it; any other
// window answers 0. (The 64-bit import library of the common controls lacks GetWindowSubclass.)
UINT BoundObjectMessage() {
    // Registered on the first call and kept in a function-local static, so later calls reuse the
    // same number.
    static const UINT message = RegisterWindowMessageW(L"ZamenaKodu.BoundObject");
    return message;
}

// Called only from the statics in FormClass and ContainerClass, so each class is registered once
// per process.
ATOM RegisterClassOnce(const wchar_t* name, bool topLevel, WNDPROC procedure) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    // Only the top-level form class gets icons, loaded once at the system DPI.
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

// hwnd_ is already null when the window was destroyed or unbound, so only a live window is
// destroyed here.
Window::~Window() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

Window* Window::FromHandle(HWND hwnd) {
    if (hwnd == nullptr) return nullptr;
    // The message is sent, so the pointer comes straight back as the LRESULT; it also finds
    // objects through windows bound by BindAlso.
    return reinterpret_cast<Window*>(SendMessageW(hwnd, BoundObjectMessage(), 0, 0));
}

const wchar_t* Window::FormClass() {
    static const ATOM atom = RegisterClassOnce(L"ZamenaKoduForm", true, &Window::ClassProcedure);
    return MAKEINTATOM(atom);
}

const wchar_t* Window::ContainerClass() {
    static const ATOM atom =
        RegisterClassOnce(L"ZamenaKoduContainer", false, &Window::ClassProcedure);
    return MAKEINTATOM(atom);
}

bool Window::IsForm(HWND hwnd) {
    return GetClassLongPtrW(hwnd, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(FormClass());
}

void Window::Create(const wchar_t* className, DWORD exStyle, DWORD style, const RECT& rect,
                    HWND parent, const wchar_t* caption, int id) {
    // For a child window the menu argument carries the control id; a top-level window gets none.
    HMENU menu =
        (style & WS_CHILD) != 0 ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)) : nullptr;
    // `this` travels as lpCreateParams; ClassProcedure sets hwnd_ before CreateWindowExW returns,
    // so the returned handle need not be kept.
    CreateWindowExW(exStyle, className, caption, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent, menu, GetModuleHandleW(nullptr), this);
    if (hwnd_ == nullptr) throw std::runtime_error("CreateWindowEx failed");
}

// hwnd_ is set first because Procedure hands HandleMessage only the messages of hwnd_.
void Window::Subclass(HWND hwnd) {
    hwnd_ = hwnd;
    SetWindowSubclass(hwnd, &Window::Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

// Procedure answers the bound-object query for this window too, but passes every other message of
// it straight on.
void Window::BindAlso(HWND hwnd) {
    extra_ = hwnd;
    SetWindowSubclass(hwnd, &Window::Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void Window::Unbind() {
    for (HWND hwnd : {hwnd_, extra_}) {
        if (hwnd != nullptr) RemoveWindowSubclass(hwnd, &Window::Procedure, kSubclassId);
    }
    hwnd_ = nullptr;
    extra_ = nullptr;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(hwnd_, message, wParam, lParam);
}

// Our own classes bind their object as the window is made; from then on the subclass procedure
// hands it every message and this procedure only answers what the object hands on.
LRESULT CALLBACK Window::ClassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Once the subclass is in place inside this call, the later messages reach Procedure before
    // this procedure.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->Subclass(hwnd);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR data) {
    auto* self = reinterpret_cast<Window*>(data);
    // WM_NCDESTROY is a window's last message, so the binding goes here and the matching field is
    // cleared for the destructor and Unbind.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, &Window::Procedure, kSubclassId);
        if (hwnd == self->hwnd_) self->hwnd_ = nullptr;
        if (hwnd == self->extra_) self->extra_ = nullptr;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    // Answered before the handle check, so windows bound by BindAlso answer it as well.
    if (message == BoundObjectMessage()) return reinterpret_cast<LRESULT>(self);
    if (hwnd != self->hwnd_) return DefSubclassProc(hwnd, message, wParam, lParam);
    // After an error is reported, Guarded answers 0 for the message.
    return Guarded(hwnd, [&] { return self->HandleMessage(message, wParam, lParam); });
}

text::AnsiString UnknownErrorText() { return text::Cz("Neočekávaná chyba."); }

void ReportEscapedError(HWND hwnd, const text::AnsiString& message,
                        const text::AnsiString& caption) noexcept {
    try {
        // GA_ROOTOWNER climbs parents and owners: an error in a modal form owned by the main form
        // takes the main form's caption.
        HWND root = hwnd != nullptr ? GetAncestor(hwnd, GA_ROOTOWNER) : nullptr;
        wchar_t rootCaption[256] = {};
        if (root != nullptr) {
            GetWindowTextW(root, rootCaption, static_cast<int>(std::size(rootCaption)));
        }
        // With no window, or an untitled one, the given caption is shown.
        const std::wstring shown = rootCaption[0] != L'\0' ? rootCaption : Wide(caption);
        // The box is owned by the window's own top-level form (GA_ROOT), so it comes up over the
        // form the error happened in.
        HWND owner = hwnd != nullptr ? GetAncestor(hwnd, GA_ROOT) : nullptr;
        ShowMessageBox(owner, Wide(message), shown, MB_ICONERROR, MessageButtons::Ok);
    } catch (...) {
        // As the function is noexcept, a failure to show the box ends in a beep.
        MessageBeep(MB_ICONERROR);
    }
}

}  // namespace ui::win32
