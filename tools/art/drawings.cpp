#include "tools/art/drawings.h"

#include <algorithm>
#include <cstdlib>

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

long long SquareRoot(long long value) {
    long long root = 0;
    for (long long bit = 1LL << 30; bit > 0; bit >>= 1) {
        if ((root + bit) * (root + bit) <= value) root += bit;
    }
    return root;
}

// How much of the pixel [from, from + 100) the band [bandFrom, bandTo) covers, in hundredths.
int Covered(long long from, long long bandFrom, long long bandTo) {
    return static_cast<int>(
        std::clamp(std::min(from + 100, bandTo) - std::max(from, bandFrom), 0LL, 100LL));
}

// A length of the 32-pixel icon at another size.
int AtSize(int length, int size) { return (length * size + 16) / 32; }

void BuildingOf(Picture& icon) {
    const Pixel stone{28, 58, 120};
    const Pixel column{70, 110, 180};
    const Pixel light{150, 185, 235};
    const int size = icon.Width();
    const int side = AtSize(3, size);
    const int middle = size / 2;
    const int roofTop = AtSize(1, size);
    const int roofBottom = AtSize(7, size) - 1;
    for (int y = roofTop; y <= roofBottom; ++y) {
        const int half = 1 + (y - roofTop) * (middle - side - 1) / (roofBottom - roofTop);
        Fill(icon, middle - half, y, middle - 1 + half, y, stone);
    }
    Fill(icon, side, AtSize(7, size), size - 1 - side, AtSize(9, size) - 1, stone);
    const int width = AtSize(3, size);
    const int lit = std::max(1, width / 3);
    const int columnTop = AtSize(9, size);
    const int columnBottom = AtSize(17, size) - 1;
    for (int left32 : {5, 11}) {
        // Centred where the 32-pixel icon's column is, and mirrored, so that the building stays
        // symmetric at every size.
        const int left = ((2 * left32 + 3) * size - 32 * width + 32) / 64;
        for (int x : {left, size - left - width}) {
            Fill(icon, x, columnTop, x + width - 1, columnBottom, column);
            Fill(icon, x, columnTop, x + lit - 1, columnBottom, light);
        }
    }
    Fill(icon, side, AtSize(17, size), size - 1 - side, AtSize(19, size) - 1, stone);
}

// An arrow along rows top..top+height-1 from column `from` to its tip at column `tip`: a shaft
// in the middle rows and a head as long as the arrow is high, narrowing by a row on each side
// every second column.
void ArrowOf(Picture& icon, int top, int height, int shaft, int from, int tip, Pixel colour) {
    const int direction = tip > from ? 1 : -1;
    const int headStart = tip - (height - 1) * direction;
    const int margin = (height - shaft) / 2;
    Fill(icon, std::min(from, headStart), top + margin, std::max(from, headStart),
         top + height - 1 - margin, colour);
    for (int k = 0; k < height; ++k) {
        const int x = headStart + k * direction;
        Fill(icon, x, top + k / 2, x, top + height - 1 - k / 2, colour);
    }
}

}  // namespace

int AtPercent(int length, int percent) { return (length * percent + 50) / 100; }

Picture Banner(int percent) {
    Picture banner(AtPercent(518, percent), AtPercent(64, percent), Pixel{});
    // Positions and lengths below are in hundredths of a pixel at this scale, where one pixel at
    // 100 % is `percent` long. The rings are centred on the middle of the pixel (470, 32) at 100 %.
    const long long centreX = 47050LL * percent / 100;
    const long long centreY = 3250LL * percent / 100;
    const long long linePeriod = 9LL * percent;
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
            // Each line and ring lightens a pixel by the part of it that it covers, measured
            // across the line or ring, so that they keep their width and weight at every scale.
            int lift = 0;
            const long long diagonal = 100LL * (x + y);
            const long long line = diagonal / linePeriod * linePeriod;
            lift += 7 * (Covered(diagonal, line, line + percent) +
                         Covered(diagonal, line + linePeriod, line + linePeriod + percent));
            const long long dx = 100LL * x + 50 - centreX;
            const long long dy = 100LL * y + 50 - centreY;
            const long long distance = SquareRoot(dx * dx + dy * dy);
            for (int radius = 18; radius <= 78; radius += 12) {
                lift +=
                    12 * Covered(distance - 50, 1LL * radius * percent, (radius + 2LL) * percent);
            }
            banner.At(x, y) = Pixel{Channel(red + lift / 100), Channel(green + lift / 100),
                                    Channel(blue + lift * 3 / 200), 255};
        }
    }
    return banner;
}

Picture Arrow(int percent) {
    Picture arrow(AtPercent(6, percent), AtPercent(9, percent), Pixel{192, 192, 192, 255});
    const Pixel black{0, 0, 0, 255};
    const int margin = AtPercent(1, percent);
    const int length = AtPercent(4, percent);
    const int rows = arrow.Height() - 2 * margin;
    for (int row = 0; row < rows; ++row) {
        // Each row reaches as far as the triangle at the row's middle, rounded: the flat side
        // spans every row, the tip is in the middle one.
        const int offMiddle = std::abs(2 * row + 1 - rows);
        const int reach = (2 * length * (rows - offMiddle) + rows) / (2 * rows);
        Fill(arrow, margin, margin + row, margin + reach - 1, margin + row, black);
    }
    return arrow;
}

Picture Icon(int size) {
    Picture icon(size, size, Pixel{0, 0, 0, 0});
    BuildingOf(icon);
    // Two arrows of one height at the bottom, the upper one pointing right.
    const int height = (size - AtSize(20, size)) / 2;
    const int shaft = AtSize(2, size);
    const int from = AtSize(4, size);
    const int tip = AtSize(29, size) - 1;
    ArrowOf(icon, size - 2 * height, height, shaft, from, tip, Pixel{40, 150, 60, 255});
    ArrowOf(icon, size - height, height, shaft, size - 1 - from, size - 1 - tip,
            Pixel{230, 130, 20, 255});
    return icon;
}

}  // namespace art
