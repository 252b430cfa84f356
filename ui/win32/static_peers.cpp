#include "ui/win32/static_peers.h"

#include <optional>
#include <utility>

#include "ui/win32/container_peer.h"
#include "ui/win32/form_window.h"
#include "ui/win32/scaled_bitmap.h"
#include "win32/owners.h"

namespace ui::win32 {

using ::win32::CreateMemoryDc;
using ::win32::MemoryDc;
using ::win32::Select;
using ::win32::UniqueBitmap;

namespace {

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    return {info.bmWidth, info.bmHeight};
}

}  // namespace

ImagePeer::ImagePeer(Image& image, FormWindow& form, ContainerPeer& parent)
    : Peer(image, form, &parent), image_(image) {
    CreateChild(L"STATIC", 0, SS_BITMAP);
    ShowPicture();
}

void ImagePeer::ShowPicture() {
    UniqueBitmap bitmap =
        LoadScaledBitmap(image_.resource, Form().GetScale().Dpi(),
                         image_.transparent ? std::optional(Parent()->Background()) : std::nullopt);
    const SIZE size = BitmapSize(bitmap.get());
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
    const MemoryDc source = CreateMemoryDc(dc);
    const auto selected = Select(source.get(), bitmap_.get());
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
