// The check list: a one-column list-view without header whose lines carry check boxes. Its rows
// are owner-drawn only so that they keep the given line height; lines, ticks, selection and
// keyboard stay the list-view's own, readable by screen readers and UI automation.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/win32/peer.h"
#include "win32/owners.h"

namespace ui::win32 {

class CheckListPeer : public Peer {
  public:
    CheckListPeer(CheckListBox& list, FormWindow& form, ContainerPeer& parent);

    LRESULT OnNotify(const NMHDR& header) override;
    void OnDrawItem(const DRAWITEMSTRUCT& item) override;
    void OnMeasureItem(MEASUREITEMSTRUCT& item) override;
    bool Focusable() const override;
    void ItemsChanged() override;
    void ScaleChanged() override;

  private:
    std::wstring LineText(int index) const;
    bool LineChecked(int index) const;
    void FitColumn();

    CheckListBox& list_;
    ::win32::UniqueImageList boxes_;
    int boxSize_;
    // Set while the control's lines are written into the list-view.
    bool mirroring_ = false;
};

}  // namespace ui::win32
