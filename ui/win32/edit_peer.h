// One-line edits: an EDIT window whose every change of text is handed to the control, and the
// folder field, an EDIT with a browse button inside its right end.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/win32/peer.h"

namespace ui::win32 {

class EditPeer : public Peer {
  public:
    EditPeer(Edit& edit, FormWindow& form, ContainerPeer& parent);
    void OnCommand(WORD code) override;
    bool Focusable() const override;
    void TextChanged() override;

  protected:
    EditPeer(Edit& edit, FormWindow& form, ContainerPeer& parent, DWORD extraStyle);

  private:
    std::wstring WindowText() const;

    Edit& edit_;
    // Set while the control's text is written into the window, whose change then is no user's.
    bool mirroring_ = false;
};

class FolderEditPeer : public EditPeer {
  public:
    FolderEditPeer(FolderEdit& edit, FormWindow& form, ContainerPeer& parent);
    void OnCommand(WORD code) override;
    void EnabledChanged() override;
    void VisibleChanged() override;
    void ScaleChanged() override;

  private:
    // Lays the browse button over the right end of the edit, inside its border.
    void PlaceButton();
    // Alt+Down opens the browse dialog, as it opens a combo box's list.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    FolderEdit& folder_;
    HWND button_ = nullptr;
};

}  // namespace ui::win32
