// The Windows-1250 code page as data, shared by the conversions and the native case folding.
#pragma once

#include <array>
#include <cstdint>

namespace text::cp1250 {

// Unicode code point of each byte; bytes that the code page leaves undefined map to themselves.
char16_t ToUnicode(unsigned char byte);

// The byte of a code point, or 0 when Windows-1250 cannot hold it (and the code point is not 0).
unsigned char FromUnicode(char32_t codePoint);

namespace detail {

constexpr unsigned char ComputeUpper(unsigned char b) {
    if (b >= 'a' && b <= 'z') return static_cast<unsigned char>(b - 0x20);
    switch (b) {
        case 0x9A:
            return 0x8A;  // š
        case 0x9C:
            return 0x8C;  // ś
        case 0x9D:
            return 0x8D;  // ť
        case 0x9E:
            return 0x8E;  // ž
        case 0x9F:
            return 0x8F;  // ź
        case 0xB3:
            return 0xA3;  // ł
        case 0xB9:
            return 0xA5;  // ą
        case 0xBA:
            return 0xAA;  // ş
        case 0xBE:
            return 0xBC;  // ľ
        case 0xBF:
            return 0xAF;  // ż
        default:
            break;
    }
    // 0xE0..0xFE hold the small letters whose capitals sit 0x20 lower; ß (0xDF) has none and
    // 0xF7 is the division sign.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<unsigned char>(b - 0x20);
    return b;
}

constexpr std::array<unsigned char, 256> MakeUpperTable() {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = ComputeUpper(static_cast<unsigned char>(b));
    return table;
}

inline constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable();

}  // namespace detail

// The capital of a byte's letter, or the byte itself.
inline unsigned char UpperCase(unsigned char byte) { return detail::kUpper[byte]; }

}  // namespace text::cp1250
