#include "tools/art/drawings.h"

#include <algorithm>

namespace art {
namespace {

// Integer arithmetic only, so that every machine draws the same bytes.
int Mix(int from, int to, int step, int steps) { return from + (to - from) * step / steps; }

std::uint8_t Channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

void Fill(Picture& picture, int left, int top, int right, int bottom, Pixel colour) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (picture.Contains(x, y)) picture.At(x, y) = colour;
        }
    }
}

void BuildingOf(Picture& icon) {
    const Pixel stone{28, 58, 120};
    const Pixel column{70, 110, 180};
    const Pixel light{150, 185, 235};
    for (int y = 1; y <= 6; ++y) {
        const int half = 1 + (y - 1) * 12 / 5;
        Fill(icon, 16 - half, y, 15 + half, y, stone);
    }
    Fill(icon, 3, 7, 28, 8, stone);
    for (int left : {5, 11, 18, 24}) {
        Fill(icon, left, 9, left + 2, 16, column);
        Fill(icon, left, 9, left, 16, light);
    }
    Fill(icon, 3, 17, 28, 18, stone);
}

// An arrow along rows top..top+5: a two-row shaft and a head whose tip is at tipX.
void ArrowOf(Picture& icon, int top, int shaftFrom, int tipX, Pixel colour) {
    const int direction = tipX > shaftFrom ? 1 : -1;
    const int headStart = tipX - 5 * direction;
    Fill(icon, std::min(shaftFrom, headStart), top + 2, std::max(shaftFrom, headStart), top + 3,
         colour);
    for (int k = 0; k <= 5; ++k) {
        const int x = headStart + k * direction;
        Fill(icon, x, top + k / 2, x, top + 5 - k / 2, colour);
    }
}

}  // namespace

Picture Banner() {
    Picture banner(518, 64, Pixel{});
    for (int y = 0; y < banner.Height(); ++y) {
        for (int x = 0; x < banner.Width(); ++x) {
            int red = Mix(10, 30, x, banner.Width() - 1);
            int green = Mix(28, 78, x, banner.Width() - 1);
            int blue = Mix(78, 150, x, banner.Width() - 1);
            // Darker towards the bottom.
            const int shade = 256 - y * 72 / (banner.Height() - 1);
            red = red * shade / 256;
            green = green * shade / 256;
            blue = blue * shade / 256;
            int lift = (x + y) % 9 == 0 ? 7 : 0;
            const int dx = x - 470;
            const int dy = y - 32;
            const int distance = dx * dx + dy * dy;
            for (int radius = 18; radius <= 78; radius += 12) {
                if (distance >= radius * radius && distance < (radius + 2) * (radius + 2))
                    lift += 12;
            }
            banner.At(x, y) = Pixel{Channel(red + lift), Channel(green + lift),
                                    Channel(blue + lift * 3 / 2), 255};
        }
    }
    return banner;
}

Picture Arrow() {
    Picture arrow(6, 9, Pixel{192, 192, 192, 255});
    const Pixel black{0, 0, 0, 255};
    // The flat side in the second column, the tip in the fifth, one empty row above and below.
    for (int column = 1; column <= 4; ++column)
        Fill(arrow, column, column, column, 8 - column, black);
    return arrow;
}

Picture Icon() {
    Picture icon(32, 32, Pixel{0, 0, 0, 0});
    BuildingOf(icon);
    ArrowOf(icon, 20, 4, 28, Pixel{40, 150, 60, 255});
    ArrowOf(icon, 26, 27, 3, Pixel{230, 130, 20, 255});
    return icon;
}

}  // namespace art
