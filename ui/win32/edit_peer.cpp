#include "ui/win32/edit_peer.h"

#include "ui/win32/form_window.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::Ansi;
using ::win32::Wide;

namespace {

constexpr int kBrowseButtonWidth = 18;

}  // namespace

EditPeer::EditPeer(Edit& edit, FormWindow& form, ContainerPeer& parent)
    : EditPeer(edit, form, parent, 0) {}

EditPeer::EditPeer(Edit& edit, FormWindow& form, ContainerPeer& parent, DWORD extraStyle)
    : Peer(edit, form, &parent), edit_(edit) {
    mirroring_ = true;
    CreateChild(L"EDIT", WS_EX_CLIENTEDGE, ES_LEFT | ES_AUTOHSCROLL | extraStyle);
    mirroring_ = false;
    if (edit.maxLength > 0)
        SendMessageW(Hwnd(), EM_LIMITTEXT, static_cast<WPARAM>(edit.maxLength), 0);
}

void EditPeer::OnCommand(WORD code) {
    if (code == EN_CHANGE && !mirroring_) edit_.SetText(Ansi(WindowText()));
}

bool EditPeer::Focusable() const { return true; }

void EditPeer::TextChanged() {
    const std::wstring text = Wide(edit_.Text());
    if (text == WindowText()) return;
    mirroring_ = true;
    SetWindowTextW(Hwnd(), text.c_str());
    mirroring_ = false;
    SendMessageW(Hwnd(), EM_SETSEL, text.size(), text.size());
}

std::wstring EditPeer::WindowText() const {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Hwnd())) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(Hwnd(), text.data(), static_cast<int>(text.size()))));
    return text;
}

FolderEditPeer::FolderEditPeer(FolderEdit& edit, FormWindow& form, ContainerPeer& parent)
    : EditPeer(edit, form, parent, 0), folder_(edit) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | BS_PUSHBUTTON;
    if (edit.Visible()) style |= WS_VISIBLE;
    if (!edit.Enabled()) style |= WS_DISABLED;
    button_ = CreateWindowExW(0, L"BUTTON", L"...", style, 0, 0, 0, 0, parent.Hwnd(),
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id())),
                              GetModuleHandleW(nullptr), nullptr);
    // Above the edit's label too, which stays just above the edit, where screen readers look for
    // the field's name.
    HWND lowest = Hwnd();
    if (const Peer* above = FromHandle(GetWindow(lowest, GW_HWNDPREV));
        above != nullptr && above->Model().Kind() == ControlKind::Label &&
        static_cast<const Label&>(above->Model()).focusControl == &edit) {
        lowest = above->Hwnd();
    }
    HWND over = GetWindow(lowest, GW_HWNDPREV);
    SetWindowPos(button_, over != nullptr ? over : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    BindAlso(button_);
    PlaceButton();
}

void FolderEditPeer::PlaceButton() {
    RECT client;
    GetClientRect(Hwnd(), &client);
    MapWindowPoints(Hwnd(), Parent()->Hwnd(), reinterpret_cast<POINT*>(&client), 2);
    const int width = Form().GetScale()(kBrowseButtonWidth);
    SetWindowPos(button_, nullptr, client.right - width, client.top, width,
                 client.bottom - client.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(button_, WM_SETFONT, reinterpret_cast<WPARAM>(Form().Fonts().Get()), TRUE);
    // Typed text stops short of the button.
    SendMessageW(Hwnd(), EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width + 2));
}

void FolderEditPeer::ScaleChanged() {
    EditPeer::ScaleChanged();
    PlaceButton();
}

void FolderEditPeer::OnCommand(WORD code) {
    // Edits send no notification with the code of a button's click.
    if (code == BN_CLICKED) {
        folder_.Browse();
        return;
    }
    EditPeer::OnCommand(code);
}

void FolderEditPeer::VisibleChanged() {
    EditPeer::VisibleChanged();
    ShowWindow(button_, folder_.Visible() ? SW_SHOWNA : SW_HIDE);
}

void FolderEditPeer::EnabledChanged() {
    EditPeer::EnabledChanged();
    EnableWindow(button_, folder_.Enabled() ? TRUE : FALSE);
}

LRESULT FolderEditPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSKEYDOWN && wParam == VK_DOWN) {
        folder_.Browse();
        return 0;
    }
    return EditPeer::HandleMessage(message, wParam, lParam);
}

}  // namespace ui::win32
