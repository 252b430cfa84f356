// The standard progress bar of the common controls.
#pragma once

#include "ui/controls.h"
#include "ui/win32/peer.h"

namespace ui::win32 {

class ProgressPeer : public Peer {
  public:
    ProgressPeer(ProgressBar& bar, FormWindow& form, ContainerPeer& parent);
    void SelectionChanged() override;

  private:
    ProgressBar& bar_;
};

}  // namespace ui::win32
