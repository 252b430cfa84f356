// Pictures without text: an image from the program's resources and a bevel line.
#pragma once

#include "ui/controls.h"
#include "ui/win32/peer.h"
#include "win32/owners.h"

namespace ui::win32 {

// A STATIC bitmap. A transparent image shows its parent's background wherever it has the colour
// of its bottom left pixel.
class ImagePeer : public Peer {
  public:
    ImagePeer(Image& image, FormWindow& form, ContainerPeer& parent);
    HBRUSH OnColor(HDC dc) override;
    void PaintBeneath(HDC dc, POINT origin) const override;
    void ScaleChanged() override;

  private:
    // Makes the picture at the form's scale and hands it to the window.
    void ShowPicture();

    Image& image_;
    ::win32::UniqueBitmap bitmap_;
    SIZE size_{};
};

// A lowered line: an etched STATIC.
class BevelPeer : public Peer {
  public:
    BevelPeer(Control& bevel, FormWindow& form, ContainerPeer& parent);
};

}  // namespace ui::win32
