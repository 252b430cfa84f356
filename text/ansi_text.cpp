#include "text/ansi_text.h"

#include "text/cp1250_table.h"

namespace text {
namespace {

constexpr char kReplacement = '?';

void AppendCodePoint(AnsiString& out, char32_t cp) {
    unsigned char byte = cp1250::FromUnicode(cp);
    out.push_back(byte == 0 && cp != 0 ? kReplacement : static_cast<char>(byte));
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u16string ToUtf16(std::string_view ansi) {
    std::u16string out;
    out.reserve(ansi.size());
    for (char c : ansi) out.push_back(cp1250::ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

AnsiString FromUtf16(std::u16string_view utf16) {
    AnsiString out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            ++i;  // a character beyond the basic plane: no Windows-1250 byte holds it
            out.push_back(kReplacement);
            continue;
        }
        AppendCodePoint(out, unit);
    }
    return out;
}

std::string ToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 4);
    for (char c : ansi) AppendUtf8(out, cp1250::ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

AnsiString FromUtf8(std::string_view utf8) {
    AnsiString out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        bool valid = extra >= 0 && i + extra < utf8.size();
        char32_t cp = valid ? static_cast<char32_t>(lead & (extra == 0 ? 0x7F : 0x3F >> extra)) : 0;
        for (int k = 1; valid && k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(utf8[i + k]);
            valid = (cont & 0xC0) == 0x80;
            cp = (cp << 6) | (cont & 0x3F);
        }
        if (!valid) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        AppendCodePoint(out, cp);
        i += extra + 1;
    }
    return out;
}

std::string_view TrimmedView(std::string_view ansi) {
    size_t begin = 0;
    size_t end = ansi.size();
    while (begin < end && static_cast<unsigned char>(ansi[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(ansi[end - 1]) <= 32) --end;
    return ansi.substr(begin, end - begin);
}

AnsiString Trim(std::string_view ansi) { return AnsiString(TrimmedView(ansi)); }

}  // namespace text
