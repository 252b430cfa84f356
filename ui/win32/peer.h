// The backend's mirror of one control: a real child window of a standard class (or of the
// backend's container class), kept in step with the control and handing the user's actions back
// to it as the same calls a test makes. Its window is bound to it as every Window is, so that its
// messages reach HandleMessage and the peer is found from the window.
#pragma once

#include <windows.h>

#include "ui/control.h"
#include "ui/win32/window.h"

namespace ui::win32 {

class ContainerPeer;
class FormWindow;

class Peer : public ControlPeer, public Window {
  public:
    // parent is null for the form itself.
    Peer(Control& control, FormWindow& form, ContainerPeer* parent);
    ~Peer() override;
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    Control& Model() const { return control_; }
    int Id() const { return id_; }
    FormWindow& Form() const { return form_; }
    ContainerPeer* Parent() const { return parent_; }

    // The peer bound to a window, or null for windows that are not controls of ours.
    static Peer* FromHandle(HWND hwnd);

    // Notifications of the window, handed back by the container that received them.
    virtual void OnCommand(WORD code);
    virtual LRESULT OnNotify(const NMHDR& header);
    virtual void OnDrawItem(const DRAWITEMSTRUCT& item);
    virtual void OnMeasureItem(MEASUREITEMSTRUCT& item);
    // The brush and colours of a static or a button; null leaves the system's.
    virtual HBRUSH OnColor(HDC dc);
    // The cursor over the control; null leaves the class cursor.
    virtual HCURSOR Cursor() const;
    // Draws the control's look into a transparent control above it; origin is where this
    // control's top left corner falls in dc.
    virtual void PaintBeneath(HDC dc, POINT origin) const;
    // Whether the control takes the keyboard focus (and so a place in the tab order).
    virtual bool Focusable() const;
    // The form's resolution changed: the window moves to its bounds at the new scale and takes
    // the form's new font.
    virtual void ScaleChanged();

    void TextChanged() override;
    void EnabledChanged() override;
    void VisibleChanged() override;
    void FocusRequested() override;

  protected:
    // Creates the window of a standard class at the control's scaled bounds inside the parent.
    void CreateChild(const wchar_t* className, DWORD exStyle, DWORD style);
    // Places the window at the control's bounds at the form's scale.
    void MoveToBounds();
    // The styles every child shares: visible, enabled, tab stop, clipped by its siblings.
    DWORD CommonStyle() const;
    // Binds the control's window to the peer (one of our own classes is bound already) and the
    // control to the peer.
    void Bind(HWND hwnd);

  private:
    Control& control_;
    FormWindow& form_;
    ContainerPeer* parent_;
    int id_;
};

}  // namespace ui::win32
