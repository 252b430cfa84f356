/*
 * Measures text by recreating the program's font in the test process. Each call builds a screen
 * DC, creates an 8-point font at LayoutDpi in the requested style and selects it. It then measures
 * and releases everything when the FontDc goes out of scope. TextExtent gives a one-line width
 * with a full line height; WrappedExtent lets DrawText compute a word-wrapped block.
 */
#include "tests/e2e/window_font.h"

#include "tests/e2e/design_scale.h"
#include "win32/owners.h"

namespace e2e {
namespace {

// A screen device context with the window's font selected.
class FontDc {
  public:
    // screen_ is declared first, so it already holds the DC when the body selects into it; members
    // are destroyed in reverse, selected_ first and screen_ last.
    explicit FontDc(FontStyle style) {
        LOGFONTW font{};
        // A negative height asks for character height in pixels: at 96 dpi, -MulDiv(8, 96, 72) =
        // -11.
        font.lfHeight = -MulDiv(8, LayoutDpi(), 72);
        font.lfWeight = style == FontStyle::Bold ? FW_BOLD : FW_NORMAL;
        font.lfUnderline = style == FontStyle::Underlined;
        font.lfCharSet = EASTEUROPE_CHARSET;
        lstrcpyW(font.lfFaceName, L"MS Sans Serif");
        font_ = win32::UniqueFont(CreateFontIndirectW(&font));
        selected_ = win32::Select(screen_.get(), font_.get());
    }
    HDC get() const { return screen_.get(); }

  private:
    win32::WindowDc screen_ = win32::GetWindowDc();
    win32::UniqueFont font_;
    win32::SelectedObject selected_;
};

}  // namespace

Rect TextExtent(const std::wstring& text, FontStyle style) {
    const FontDc dc(style);
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    // The height comes from the font, not the text, so an empty string still yields a full line.
    return {0, 0, extent.cx, metrics.tmHeight};
}

Rect WrappedExtent(const std::wstring& text, long width, FontStyle style) {
    const FontDc dc(style);
    // DT_CALCRECT only measures: it sets bottom, and right where needed, instead of drawing.
    RECT rect{0, 0, width, 0};
    DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    return {0, 0, rect.right, rect.bottom};
}

// Needs an exact whole-caption match; any other caption, even one that begins with a listed
// heading, is regular.
FontStyle LabelStyle(const std::wstring& caption) {
    for (const wchar_t* bold : {L"Záměna bankovních kódů v adresáři Vazuz A3", L"Upozornění:",
                                L"Vlastní číslo účtu se nemění."}) {
        if (caption == bold) return FontStyle::Bold;
    }
    return FontStyle::Regular;
}

}  // namespace e2e
