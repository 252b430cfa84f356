// The program's pictures, drawn in code so that they can be changed and regenerated.
#pragma once

#include "tools/art/picture.h"

namespace art {

// 518 x 64: a dark blue gradient with faint diagonal lines and rings, under white text.
Picture Banner();

// 6 x 9: a solid black triangle pointing right on the button-face grey, which the program shows
// as transparent.
Picture Arrow();

// 32 x 32: a bank building above two arrows pointing opposite ways, on a transparent ground.
Picture Icon();

}  // namespace art
