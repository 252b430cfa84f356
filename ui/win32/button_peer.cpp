#include "ui/win32/button_peer.h"

#include "ui/win32/container_peer.h"

namespace ui::win32 {

ButtonPeer::ButtonPeer(Button& button, FormWindow& form, ContainerPeer& parent)
    : Peer(button, form, &parent), button_(button) {
    CreateChild(L"BUTTON", 0, button.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

void ButtonPeer::OnCommand(WORD code) {
    if (code == BN_CLICKED) button_.Click();
}

HBRUSH ButtonPeer::OnColor(HDC) { return Parent()->BackgroundBrush(); }

bool ButtonPeer::Focusable() const { return true; }

}  // namespace ui::win32
