#include "ui/win32/peer.h"

#include <stdexcept>

#include "ui/win32/container_peer.h"
#include "ui/win32/form_window.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::Wide;

Peer::Peer(Control& control, FormWindow& form, ContainerPeer* parent)
    : control_(control),
      form_(form),
      parent_(parent),
      id_(parent != nullptr ? form.Register(*this) : 0) {}

Peer::~Peer() { control_.SetPeer(nullptr); }

Peer* Peer::FromHandle(HWND hwnd) { return dynamic_cast<Peer*>(Window::FromHandle(hwnd)); }

void Peer::OnCommand(WORD) {}

LRESULT Peer::OnNotify(const NMHDR&) { return 0; }

void Peer::OnDrawItem(const DRAWITEMSTRUCT&) {}

void Peer::OnMeasureItem(MEASUREITEMSTRUCT&) {}

HBRUSH Peer::OnColor(HDC) { return nullptr; }

HCURSOR Peer::Cursor() const { return nullptr; }

void Peer::PaintBeneath(HDC, POINT) const {}

bool Peer::Focusable() const { return false; }

void Peer::ScaleChanged() {
    MoveToBounds();
    SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(form_.Fonts().Get()), TRUE);
}

void Peer::MoveToBounds() {
    const RECT rect = form_.GetScale()(control_.GetBounds());
    SetWindowPos(Hwnd(), nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Peer::TextChanged() { SetWindowTextW(Hwnd(), Wide(control_.Text()).c_str()); }

void Peer::EnabledChanged() { EnableWindow(Hwnd(), control_.Enabled() ? TRUE : FALSE); }

void Peer::VisibleChanged() { ShowWindow(Hwnd(), control_.Visible() ? SW_SHOWNA : SW_HIDE); }

void Peer::FocusRequested() { SetFocus(Hwnd()); }

DWORD Peer::CommonStyle() const {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    if (control_.Visible()) style |= WS_VISIBLE;
    if (!control_.Enabled()) style |= WS_DISABLED;
    if (Focusable()) style |= WS_TABSTOP;
    return style;
}

void Peer::CreateChild(const wchar_t* className, DWORD exStyle, DWORD style) {
    const RECT rect = form_.GetScale()(control_.GetBounds());
    HWND hwnd = CreateWindowExW(
        exStyle, className, Wide(control_.Text()).c_str(), style | CommonStyle(), rect.left,
        rect.top, rect.right - rect.left, rect.bottom - rect.top, parent_->Hwnd(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)), GetModuleHandleW(nullptr), nullptr);
    if (hwnd == nullptr) throw std::runtime_error("CreateWindowEx failed for " + control_.Name());
    Bind(hwnd);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(form_.Fonts().Get()), FALSE);
}

void Peer::Bind(HWND hwnd) {
    if (Window::FromHandle(hwnd) != this) Subclass(hwnd);
    control_.SetPeer(this);
}

}  // namespace ui::win32
