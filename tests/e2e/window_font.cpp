#include "tests/e2e/window_font.h"

#include "win32/owners.h"

namespace e2e {

Rect TextExtent(const std::wstring& text, FontStyle style) {
    win32::ScreenDc screen;
    LOGFONTW font{};
    font.lfHeight = -MulDiv(8, GetDeviceCaps(screen.get(), LOGPIXELSY), 72);
    font.lfWeight = style == FontStyle::Bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = style == FontStyle::Underlined;
    font.lfCharSet = EASTEUROPE_CHARSET;
    lstrcpyW(font.lfFaceName, L"MS Sans Serif");
    win32::UniqueFont handle(CreateFontIndirectW(&font));
    HGDIOBJ previous = SelectObject(screen.get(), handle.get());
    SIZE extent{};
    GetTextExtentPoint32W(screen.get(), text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    SelectObject(screen.get(), previous);
    return {0, 0, extent.cx, metrics.tmHeight};
}

}  // namespace e2e
