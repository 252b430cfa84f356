#include "ui/pixel_scaling.h"

#include <algorithm>

namespace ui {
namespace {

struct Share {
    int source;
    long long weight;
};

// For each of `to` pixels along one axis, the old pixels it covers and how much of each, in
// units of which an old pixel is `to` long and a new one `from` long.
std::vector<std::vector<Share>> Shares(int from, int to) {
    std::vector<std::vector<Share>> shares(static_cast<size_t>(to));
    for (int t = 0; t < to; ++t) {
        const long long begin = 1LL * t * from;
        const long long end = begin + from;
        for (long long s = begin / to; s * to < end; ++s) {
            const long long overlap = std::min(end, (s + 1) * to) - std::max(begin, s * to);
            shares[static_cast<size_t>(t)].push_back({static_cast<int>(s), overlap});
        }
    }
    return shares;
}

}  // namespace

int ScaleLength(int length, int dpi) { return static_cast<int>((1LL * length * dpi + 48) / 96); }

int DrawnPercentFor(int dpi) {
    for (int percent : kDrawnPercents) {
        if (percent * 96 >= dpi * 100) return percent;
    }
    return kDrawnPercents.back();
}

void ReplaceKeyColour(PixelImage& image, std::uint32_t replacement) {
    if (image.pixels.empty()) return;
    const std::uint32_t key =
        image.pixels[static_cast<size_t>(image.height - 1) * static_cast<size_t>(image.width)];
    std::replace(image.pixels.begin(), image.pixels.end(), key, replacement);
}

PixelImage ResampleByArea(const PixelImage& image, int width, int height) {
    const auto across = Shares(image.width, width);
    const auto down = Shares(image.height, height);
    const long long whole = 1LL * image.width * image.height;
    PixelImage result{
        width, height,
        std::vector<std::uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height))};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<long long, 4> sums{};
            for (const Share& row : down[static_cast<size_t>(y)]) {
                for (const Share& column : across[static_cast<size_t>(x)]) {
                    const std::uint32_t pixel = image.pixels[static_cast<size_t>(row.source) *
                                                                 static_cast<size_t>(image.width) +
                                                             static_cast<size_t>(column.source)];
                    for (int byte = 0; byte < 4; ++byte)
                        sums[byte] += row.weight * column.weight * ((pixel >> (8 * byte)) & 0xFF);
                }
            }
            std::uint32_t pixel = 0;
            for (int byte = 0; byte < 4; ++byte)
                pixel |= static_cast<std::uint32_t>((sums[byte] + whole / 2) / whole) << (8 * byte);
            result.pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
                          static_cast<size_t>(x)] = pixel;
        }
    }
    return result;
}

}  // namespace ui
