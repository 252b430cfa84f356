// Positions, sizes and fonts are given at 96 dpi; each window scales them by the resolution of
// the monitor it is on.
#pragma once

#include <windows.h>

#include "ui/control.h"
#include "ui/pixel_scaling.h"

namespace ui::win32 {

class Scale {
  public:
    explicit Scale(int dpi) : dpi_(dpi) {}

    int Dpi() const { return dpi_; }
    int operator()(int value) const { return ScaleLength(value, dpi_); }
    // Edges are scaled one by one, so that controls that touch at 96 dpi still touch.
    RECT operator()(const Bounds& bounds) const {
        return {(*this)(bounds.left), (*this)(bounds.top), (*this)(bounds.left + bounds.width),
                (*this)(bounds.top + bounds.height)};
    }

  private:
    int dpi_;
};

// Moves a top-level window to the middle of the screen.
void CentreOnScreen(HWND window);

}  // namespace ui::win32
