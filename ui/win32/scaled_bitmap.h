// The program's pictures at a display's dpi, from the resources drawn for each scale.
#pragma once

#include <optional>
#include <string>

#include "win32/owners.h"

namespace ui::win32 {

// The bitmap resource `name` at `dpi`, exactly ScaleLength(size at 96 dpi, dpi) large: the one
// drawn for that dpi (NAME_100, NAME_125, NAME_150 or NAME_200), else the nearest larger one
// resampled by area. With `transparentAs`, the drawing's bottom left colour becomes that colour
// first, so that resampled edges blend into it. Throws when the resource is missing.
::win32::UniqueBitmap LoadScaledBitmap(const std::string& name, int dpi,
                                       std::optional<COLORREF> transparentAs = std::nullopt);

// The program's icon at `dpi`: 32 pixels at 96 dpi, or 16 for the small one, scaled.
::win32::UniqueIcon LoadAppIcon(int dpi, bool small);

}  // namespace ui::win32
