// Windows that hold other controls: the form, panels, the page control and its pages. Each hands
// the notifications of its children back to their peers and paints its own background.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/controls.h"
#include "ui/win32/peer.h"
#include "win32/owners.h"

namespace ui::win32 {

class ContainerPeer : public Peer {
  public:
    ContainerPeer(Control& control, FormWindow& form, ContainerPeer* parent,
                  std::uint32_t color = kColorDefault);

    COLORREF Background() const { return background_; }
    HBRUSH BackgroundBrush() const;

    // The children, topmost first, in the order that makes the tab order, puts a field's label just
    // above the field and lets the later of two overlapping controls lie above the earlier one.
    static std::vector<Control*> StackingOrder(const Control& container);
    void AddChild(Peer& child) { children_.push_back(&child); }
    // Called once every child has its window.
    virtual void ChildrenCreated();

    // Paints the children that lie below the given one, bottom first, into its device context.
    void PaintBelow(const Peer& above, HDC dc) const;

  protected:
    // Creates the container's own window as a child of its parent, at the control's bounds or at
    // the given rectangle.
    void CreateContainer();
    void CreateContainer(const RECT& rect);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void PaintFrame(HDC dc, const RECT& client) const;

  private:
    LRESULT OnChildColor(HDC dc, HWND child, UINT message, WPARAM wParam, LPARAM lParam);
    std::vector<Peer*> children_;
    COLORREF background_;
    ::win32::UniqueBrush ownBrush_;
};

class PanelPeer : public ContainerPeer {
  public:
    PanelPeer(Panel& panel, FormWindow& form, ContainerPeer& parent);

  protected:
    void PaintFrame(HDC dc, const RECT& client) const override;

  private:
    bool raisedBorder_;
};

class PagePeer : public ContainerPeer {
  public:
    PagePeer(Page& page, FormWindow& form, ContainerPeer& parent);
    void ScaleChanged() override;
};

// Pages without visible tabs: the active page is shown, the others hidden.
class PageControlPeer : public ContainerPeer {
  public:
    PageControlPeer(PageControl& pages, FormWindow& form, ContainerPeer& parent);
    void ChildrenCreated() override;
    void SelectionChanged() override;

  private:
    PageControl& pages_;
};

}  // namespace ui::win32
