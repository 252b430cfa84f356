// The Windows-1250 code page as data, shared by the conversions and the native case folding.
#pragma once

#include <cstdint>

namespace text::cp1250 {

// Unicode code point of each byte; bytes that the code page leaves undefined map to themselves.
char16_t ToUnicode(unsigned char byte);

// The byte of a code point, or 0 when Windows-1250 cannot hold it (and the code point is not 0).
unsigned char FromUnicode(char32_t codePoint);

// The capital of a byte's letter, or the byte itself.
unsigned char UpperCase(unsigned char byte);

}  // namespace text::cp1250
