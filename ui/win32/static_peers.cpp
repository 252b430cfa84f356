#include "ui/win32/static_peers.h"

#include <stdexcept>
#include <utility>

#include "ui/win32/container_peer.h"
#include "ui/win32/form_window.h"
#include "win32/owners.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::ScreenDc;
using ::win32::SelectedObject;
using ::win32::UniqueBitmap;
using ::win32::UniqueMemoryDc;
using ::win32::Wide;

namespace {

UniqueBitmap LoadBitmapResource(const std::string& name) {
    UniqueBitmap bitmap(static_cast<HBITMAP>(LoadImageW(
        GetModuleHandleW(nullptr), Wide(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap) throw std::runtime_error("missing bitmap resource " + name);
    return bitmap;
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    return {info.bmWidth, info.bmHeight};
}

void ReplaceColour(HBITMAP bitmap, SIZE size, COLORREF replacement) {
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    SelectedObject selected(dc.get(), bitmap);
    const COLORREF key = GetPixel(dc.get(), 0, size.cy - 1);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (GetPixel(dc.get(), x, y) == key) SetPixelV(dc.get(), x, y, replacement);
        }
    }
}

UniqueBitmap Stretch(HBITMAP source, SIZE from, SIZE to) {
    ScreenDc screen;
    UniqueBitmap target(CreateCompatibleBitmap(screen.get(), to.cx, to.cy));
    UniqueMemoryDc sourceDc(CreateCompatibleDC(screen.get()));
    UniqueMemoryDc targetDc(CreateCompatibleDC(screen.get()));
    SelectedObject selectedSource(sourceDc.get(), source);
    SelectedObject selectedTarget(targetDc.get(), target.get());
    SetStretchBltMode(targetDc.get(), HALFTONE);
    StretchBlt(targetDc.get(), 0, 0, to.cx, to.cy, sourceDc.get(), 0, 0, from.cx, from.cy, SRCCOPY);
    return target;
}

}  // namespace

ImagePeer::ImagePeer(Image& image, FormWindow& form, ContainerPeer& parent)
    : Peer(image, form, &parent), image_(image) {
    CreateChild(L"STATIC", 0, SS_BITMAP);
    ShowPicture();
}

void ImagePeer::ShowPicture() {
    UniqueBitmap bitmap = LoadBitmapResource(image_.resource);
    SIZE size = BitmapSize(bitmap.get());
    if (image_.transparent) ReplaceColour(bitmap.get(), size, Parent()->Background());
    const Scale& scale = Form().GetScale();
    if (scale.Dpi() != 96) {
        const SIZE scaled{scale(size.cx), scale(size.cy)};
        bitmap = Stretch(bitmap.get(), size, scaled);
        size = scaled;
    }
    // The window lets go of the picture it showed; that one is ours to free, after the swap.
    SendMessageW(Hwnd(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.get()));
    std::swap(bitmap_, bitmap);
    size_ = size;
}

void ImagePeer::ScaleChanged() {
    MoveToBounds();
    ShowPicture();
}

HBRUSH ImagePeer::OnColor(HDC) { return Parent()->BackgroundBrush(); }

void ImagePeer::PaintBeneath(HDC dc, POINT origin) const {
    UniqueMemoryDc source(CreateCompatibleDC(dc));
    SelectedObject selected(source.get(), bitmap_.get());
    BitBlt(dc, origin.x, origin.y, size_.cx, size_.cy, source.get(), 0, 0, SRCCOPY);
}

BevelPeer::BevelPeer(Control& bevel, FormWindow& form, ContainerPeer& parent)
    : Peer(bevel, form, &parent) {
    CreateChild(L"STATIC", 0, SS_ETCHEDHORZ);
    // Wine's etched static widens itself at creation; the bevel keeps its given size.
    const RECT rect = form.GetScale()(bevel.GetBounds());
    SetWindowPos(Hwnd(), nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui::win32
