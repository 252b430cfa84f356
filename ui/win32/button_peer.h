// A push button: a BUTTON window whose click presses the control.
#pragma once

#include "ui/controls.h"
#include "ui/win32/peer.h"

namespace ui::win32 {

class ButtonPeer : public Peer {
  public:
    ButtonPeer(Button& button, FormWindow& form, ContainerPeer& parent);
    void OnCommand(WORD code) override;
    HBRUSH OnColor(HDC dc) override;
    bool Focusable() const override;

  private:
    Button& button_;
};

}  // namespace ui::win32
