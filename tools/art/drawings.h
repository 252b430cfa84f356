// The program's pictures, drawn in code so that they can be changed and regenerated. The banner
// and the arrow are drawn at each scale the program ships, the icon at each size it holds.
#pragma once

#include <array>

#include "tools/art/picture.h"

namespace art {

// The scales of the banner and the arrow, in percent of 96 dpi.
inline constexpr std::array<int, 4> kPercents{100, 125, 150, 200};

// The icon's sizes in pixels.
inline constexpr std::array<int, 7> kIconSizes{16, 20, 24, 32, 40, 48, 64};

// A length given at 100 % at another scale, rounded as Windows' MulDiv rounds.
int AtPercent(int length, int percent);

// 518 x 64 at 100 %: a dark blue gradient with faint diagonal lines and rings, under white text.
Picture Banner(int percent);

// 6 x 9 at 100 %: a solid black triangle pointing right on the button-face grey, which the
// program shows as transparent, with one empty scaled pixel left, above and below it.
Picture Arrow(int percent);

// size x size: a bank building above two arrows pointing opposite ways, on a transparent ground.
Picture Icon(int size);

}  // namespace art
