// A picture in memory and the two file formats the program's resources need.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
};

class Picture {
  public:
    Picture(int width, int height, Pixel fill);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_.at(static_cast<size_t>(y * width_ + x)); }
    const Pixel& At(int x, int y) const { return pixels_.at(static_cast<size_t>(y * width_ + x)); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

// A 24-bit Windows bitmap file (alpha is dropped).
std::vector<std::uint8_t> EncodeBmp(const Picture& picture);

// A Windows icon file holding each picture, in the order given, as a 32-bit image with its alpha
// and AND mask. Pictures are at most 255 pixels wide and high.
std::vector<std::uint8_t> EncodeIco(const std::vector<Picture>& pictures);

}  // namespace art
