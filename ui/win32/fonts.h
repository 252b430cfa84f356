// The fonts of one form: its font in the plain, bold and underlined variants, created once.
#pragma once

#include <array>

#include "ui/controls.h"
#include "ui/win32/metrics.h"
#include "win32/owners.h"

namespace ui::win32 {

class FormFonts {
  public:
    FormFonts(const Form& form, const Scale& scale);
    HFONT Get(bool bold = false, bool underline = false) const;

  private:
    std::array<::win32::UniqueFont, 4> fonts_;
};

}  // namespace ui::win32
