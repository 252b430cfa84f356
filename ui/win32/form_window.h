// The window of a form and of every control in it: builds one peer per control, owns them, and
// answers the messages that belong to the top-level window (close, activation, dialog keys).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/controls.h"
#include "ui/win32/container_peer.h"
#include "ui/win32/fonts.h"
#include "ui/win32/metrics.h"

namespace ui::win32 {

class FormWindow : public ContainerPeer {
  public:
    // The main form ends the program when it closes; a modal form ends its modal loop.
    enum class Role { Main, Modal };

    // Creates the windows hidden, centred on the screen; owner is the window a modal form disables.
    FormWindow(ui::Form& form, Role role, HWND owner);
    ~FormWindow() override;

    // Runs the form's show handler, shows the window and focuses the first control of the tab
    // order.
    void Show();

    const Scale& GetScale() const { return scale_; }
    const FormFonts& Fonts() const { return fonts_; }
    int Register(Peer& peer);
    Peer* PeerById(int id) const;

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // Lays the window out again at another resolution: the client area, every control and its
    // font scaled from 96 dpi. The window keeps its top left corner, or moves to `suggested`'s.
    void ChangeScale(int dpi, const RECT* suggested);
    void CreateChildren(ContainerPeer& container);
    std::unique_ptr<Peer> MakePeer(Control& control, ContainerPeer& parent);
    Peer* FindButton(bool Button::*flag) const;
    void OnDialogKey(WORD id, WORD code);
    void RestoreFocus();

    ui::Form& form_;
    Role role_;
    Scale scale_;
    FormFonts fonts_;
    std::map<int, Peer*> ids_;
    int nextId_ = 100;
    std::vector<std::unique_ptr<Peer>> peers_;
    HWND lastFocus_ = nullptr;
};

}  // namespace ui::win32
