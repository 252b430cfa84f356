#include "ui/win32/check_box_peer.h"

#include "ui/win32/container_peer.h"

namespace ui::win32 {

CheckBoxPeer::CheckBoxPeer(CheckBox& box, FormWindow& form, ContainerPeer& parent)
    : Peer(box, form, &parent), box_(box) {
    CreateChild(L"BUTTON", 0, BS_AUTOCHECKBOX);
    SelectionChanged();
}

void CheckBoxPeer::OnCommand(WORD code) {
    if (code != BN_CLICKED) return;
    // The window has ticked itself; the control follows it.
    box_.SetChecked(SendMessageW(Hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED);
}

void CheckBoxPeer::SelectionChanged() {
    SendMessageW(Hwnd(), BM_SETCHECK, box_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

HBRUSH CheckBoxPeer::OnColor(HDC) { return Parent()->BackgroundBrush(); }

}  // namespace ui::win32
