// A label: a STATIC window. A label that takes the size of its text is fitted to it; a transparent
// one is owner-drawn over a copy of what lies beneath it (the banner picture, an earlier label).
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/win32/peer.h"

namespace ui::win32 {

class LabelPeer : public Peer {
  public:
    LabelPeer(Label& label, FormWindow& form, ContainerPeer& parent);

    void OnCommand(WORD code) override;
    void OnDrawItem(const DRAWITEMSTRUCT& item) override;
    HBRUSH OnColor(HDC dc) override;
    HCURSOR Cursor() const override;
    void PaintBeneath(HDC dc, POINT origin) const override;
    void TextChanged() override;
    void ScaleChanged() override;
    // A label in the tab order is a link that the keyboard reaches.
    bool Focusable() const override;

  protected:
    // A link takes Enter and the space bar as a click, and shows a focus frame while focused.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    HFONT Font() const;
    // The text as the window shows it: a paragraph under a run-in heading opens with the blanks
    // that the heading needs in the form's present fonts. Measured when the text or the scale
    // changes, not at every paint.
    std::wstring MeasureShownText() const;
    COLORREF TextColor() const;
    void PaintText(HDC dc, RECT rect) const;
    void FitToText();
    // Moves a label that continues another's line to its place after that label's text.
    void FollowLine();

    Label& label_;
    std::wstring shownText_;
};

}  // namespace ui::win32
