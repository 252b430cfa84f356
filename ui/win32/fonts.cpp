#include "ui/win32/fonts.h"

#include <algorithm>
#include <stdexcept>

#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::Wide;

namespace {

int Index(bool bold, bool underline) { return (bold ? 1 : 0) + (underline ? 2 : 0); }

}  // namespace

FormFonts::FormFonts(const Form& form, const Scale& scale) {
    const std::wstring face = Wide(form.fontName);
    for (bool bold : {false, true}) {
        for (bool underline : {false, true}) {
            LOGFONTW font{};
            font.lfHeight = -MulDiv(form.fontPoints, scale.Dpi(), 72);
            font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
            font.lfUnderline = underline ? TRUE : FALSE;
            // The Central European set: with the default set a system whose ANSI code page is not
            // 1250 picks a Western font without Czech letters.
            font.lfCharSet = EASTEUROPE_CHARSET;
            font.lfOutPrecision = OUT_DEFAULT_PRECIS;
            font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
            font.lfQuality = DEFAULT_QUALITY;
            font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
            const size_t length = std::min(face.size(), std::size(font.lfFaceName) - 1);
            std::copy_n(face.begin(), length, font.lfFaceName);
            fonts_[Index(bold, underline)].reset(CreateFontIndirectW(&font));
            if (!fonts_[Index(bold, underline)])
                throw std::runtime_error("CreateFontIndirect failed");
        }
    }
}

HFONT FormFonts::Get(bool bold, bool underline) const {
    return fonts_[Index(bold, underline)].get();
}

}  // namespace ui::win32
