// The pixel arithmetic behind the program's pictures at any dpi: which drawn scale to start from
// and how to resample it. Portable, so that it is tested without Windows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ui {

// The scales the pictures are drawn at, in percent of 96 dpi.
inline constexpr std::array<int, 4> kDrawnPercents{100, 125, 150, 200};

// A length given at 96 dpi at another dpi, rounded as Windows' MulDiv rounds.
int ScaleLength(int length, int dpi);

// The drawn scale to show at a dpi: the one made for it, else the nearest larger one, so that
// pictures are only scaled down; above the largest, the largest.
int DrawnPercentFor(int dpi);

// 32-bit pixels, rows top to bottom.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Gives every pixel of the bottom left pixel's colour the colour `replacement`: a picture shown as
// transparent there takes its background's colour, before resampling blends its edges into it.
void ReplaceKeyColour(PixelImage& image, std::uint32_t replacement);

// Each new pixel is the mean of the old pixels under it, each weighted by the area it covers,
// each of the four bytes on its own. A colour filling the image stays exactly that colour.
PixelImage ResampleByArea(const PixelImage& image, int width, int height);

}  // namespace ui
