#include "ui/win32/scaled_bitmap.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "ui/pixel_scaling.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::GetWindowDc;
using ::win32::UniqueBitmap;
using ::win32::UniqueIcon;
using ::win32::Wide;
using ::win32::WindowDc;
namespace {

constexpr int kIconResource = 1;

std::string DrawnName(const std::string& name, int percent) {
    return name + "_" + std::to_string(percent);
}

// Read from the resource's header, without making a bitmap of it.
SIZE ResourceSize(const std::string& name) {
    HRSRC found = FindResourceW(nullptr, Wide(name).c_str(), RT_BITMAP);
    const auto* header =
        found == nullptr
            ? nullptr
            : static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, found)));
    if (header == nullptr) throw std::runtime_error("missing bitmap resource " + name);
    return {header->biWidth, std::abs(header->biHeight)};
}

BITMAPINFO TopDown32Bits(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

PixelImage PixelsOf(HBITMAP bitmap, SIZE size) {
    PixelImage image{
        size.cx, size.cy,
        std::vector<std::uint32_t>(static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy))};
    BITMAPINFO info = TopDown32Bits(size.cx, size.cy);
    const WindowDc screen = GetWindowDc();
    if (GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(size.cy), image.pixels.data(), &info,
                  DIB_RGB_COLORS) != size.cy)
        throw std::runtime_error("cannot read a bitmap's pixels");
    return image;
}

UniqueBitmap BitmapOf(const PixelImage& image) {
    const BITMAPINFO info = TopDown32Bits(image.width, image.height);
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) throw std::runtime_error("cannot make a bitmap");
    std::memcpy(bits, image.pixels.data(), image.pixels.size() * sizeof(std::uint32_t));
    return bitmap;
}

}  // namespace

UniqueBitmap LoadScaledBitmap(const std::string& name, int dpi,
                              std::optional<COLORREF> transparentAs) {
    const SIZE original = ResourceSize(DrawnName(name, 100));
    const std::string drawnName = DrawnName(name, DrawnPercentFor(dpi));
    const UniqueBitmap drawn(
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), Wide(drawnName).c_str(),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!drawn) throw std::runtime_error("missing bitmap resource " + drawnName);
    PixelImage pixels = PixelsOf(drawn.get(), ResourceSize(drawnName));
    if (transparentAs)
        ReplaceKeyColour(pixels, static_cast<std::uint32_t>(GetRValue(*transparentAs)) << 16 |
                                     static_cast<std::uint32_t>(GetGValue(*transparentAs)) << 8 |
                                     GetBValue(*transparentAs));
    const int width = ScaleLength(original.cx, dpi);
    const int height = ScaleLength(original.cy, dpi);
    // Our own filter: StretchBlt's HALFTONE is not smooth everywhere (Wine).
    if (pixels.width != width || pixels.height != height)
        pixels = ResampleByArea(pixels, width, height);
    return BitmapOf(pixels);
}

UniqueIcon LoadAppIcon(int dpi, bool small) {
    // The icon file holds the common sizes; LoadImage picks the image of the size asked for.
    const int size = ScaleLength(small ? 16 : 32, dpi);
    return UniqueIcon(
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource),
                                      IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

}  // namespace ui::win32
