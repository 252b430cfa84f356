/*
 * Turns a Picture into the bytes of a 24-bit BMP file or of a multi-image ICO file. Writer appends
 * little-endian integers to a caller's vector, and both encoders share InfoHeader for the 40-byte
 * bitmap info header. Rows go out bottom row first, as a positive header height requires.
 * EncodeIco fills its directory from ImageBytes before IconImage writes the images, so the two
 * must agree on each image's size.
 */
#include "tools/art/picture.h"

namespace art {
namespace {

// Holds a reference, so the vector must outlive it; U8 keeps only the low byte, and U16 and U32
// write the low half first.
class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void U8(std::uint32_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
    void U16(std::uint32_t value) {
        U8(value & 0xFF);
        U8(value >> 8);
    }
    void U32(std::uint32_t value) {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }

  private:
    std::vector<std::uint8_t>& bytes_;
};

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dpi

// Rows are padded to four bytes: width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16, fifteen pixel
// bytes and one pad; width 16 at 1 bit gives 4.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
    return (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31) /
           32 * 4;
}

// Writes exactly 40 bytes: size, width, height, one plane, bit count, no compression, image size,
// both resolutions, then zero for both colour counts.
void InfoHeader(Writer& out, int width, int height, int bitsPerPixel, std::uint32_t imageSize) {
    out.U32(kInfoHeaderSize);
    out.U32(static_cast<std::uint32_t>(width));
    out.U32(static_cast<std::uint32_t>(height));
    out.U16(1);
    out.U16(static_cast<std::uint32_t>(bitsPerPixel));
    out.U32(0);  // BI_RGB
    out.U32(imageSize);
    out.U32(kPixelsPerMetre);
    out.U32(kPixelsPerMetre);
    out.U32(0);
    out.U32(0);
}

std::uint32_t ColourBytes(const Picture& picture) {
    return static_cast<std::uint32_t>(picture.Width() * picture.Height() * 4);
}

std::uint32_t MaskBytes(const Picture& picture) {
    return RowBytes(picture.Width(), 1) * static_cast<std::uint32_t>(picture.Height());
}

// Must match IconImage's output: a 16 by 16 picture takes 40 + 1024 + 64 = 1128 bytes.
std::uint32_t ImageBytes(const Picture& picture) {
    return kInfoHeaderSize + ColourBytes(picture) + MaskBytes(picture);
}

// One image of an icon file: its header counts the colour and mask rows together.
void IconImage(Writer& out, const Picture& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    InfoHeader(out, width, height * 2, 32, ColourBytes(picture) + MaskBytes(picture));
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Pixel& pixel = picture.At(x, y);
            out.U8(pixel.blue);
            out.U8(pixel.green);
            out.U8(pixel.red);
            out.U8(pixel.alpha);
        }
    }
    // The AND mask has one bit per pixel, leftmost pixel in the top bit, set where alpha is 0;
    // bits past the width stay 0.
    const std::uint32_t maskRowBytes = RowBytes(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        for (std::uint32_t byte = 0; byte < maskRowBytes; ++byte) {
            std::uint32_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = static_cast<int>(byte * 8) + bit;
                if (x < width && picture.At(x, y).alpha == 0) bits |= 0x80u >> bit;
            }
            out.U8(bits);
        }
    }
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
    const std::uint32_t rowBytes = RowBytes(picture.Width(), 24);
    const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(picture.Height());
    // The 14-byte file header and the info header put the pixels at byte 54; width 5 and height 2
    // give imageSize 32 and an 86-byte file.
    const std::uint32_t offset = 14 + kInfoHeaderSize;
    std::vector<std::uint8_t> bytes;
    Writer out(bytes);
    out.U8('B');
    out.U8('M');
    out.U32(offset + imageSize);
    out.U32(0);
    out.U32(offset);
    InfoHeader(out, picture.Width(), picture.Height(), 24, imageSize);
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel& pixel = picture.At(x, y);
            out.U8(pixel.blue);
            out.U8(pixel.green);
            out.U8(pixel.red);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(picture.Width()) * 3; pad < rowBytes;
             ++pad)
            out.U8(0);
    }
    return bytes;
}

std::vector<std::uint8_t> EncodeIco(const std::vector<Picture>& pictures) {
    std::vector<std::uint8_t> bytes;
    Writer out(bytes);
    out.U16(0);
    out.U16(1);  // an icon
    out.U16(static_cast<std::uint32_t>(pictures.size()));
    // Images start after the 6-byte header and one 16-byte entry per picture, at 54 for three
    // pictures; each next offset adds the previous picture's ImageBytes.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
    for (const Picture& picture : pictures) {
        const std::uint32_t imageBytes = ImageBytes(picture);
        out.U8(static_cast<std::uint32_t>(picture.Width()));
        out.U8(static_cast<std::uint32_t>(picture.Height()));
        out.U8(0);
        out.U8(0);
        out.U16(1);
        out.U16(32);
        out.U32(imageBytes);
        out.U32(offset);
        offset += imageBytes;
    }
    for (const Picture& picture : pictures) IconImage(out, picture);
    return bytes;
}

}  // namespace art
