// A check box: a BUTTON window of the auto check box style, its tick kept with the control's.
#pragma once

#include "ui/controls.h"
#include "ui/win32/peer.h"

namespace ui::win32 {

class CheckBoxPeer : public Peer {
  public:
    CheckBoxPeer(CheckBox& box, FormWindow& form, ContainerPeer& parent);
    void OnCommand(WORD code) override;
    void SelectionChanged() override;
    HBRUSH OnColor(HDC dc) override;
    bool Focusable() const override { return true; }

  private:
    CheckBox& box_;
};

}  // namespace ui::win32
