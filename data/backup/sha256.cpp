// SHA-256 as FIPS 180-4 gives it: 64-byte blocks, the message padded with a 1 bit, zeros and its
// length in bits. The padding is shared; the block compression is the fastest this CPU runs.
#include "data/backup/sha256.h"

#include "data/backup/sha256_blocks.h"

namespace backup {
namespace sha256 {

Compress BestCompress() {
    static const Compress best = [] {
        const Compress shaNi = ShaNiCompress();
        return shaNi != nullptr ? shaNi : &CompressPortable;
    }();
    return best;
}

std::string DigestHex(std::string_view bytes, Compress compress) {
    State h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 64;
    compress(h, data, whole);

    // The rest, the 0x80 byte and the length fill one block, or two when fewer than 9 bytes are
    // left for the marker and the length.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = bytes.size() - whole * 64;
    for (std::size_t i = 0; i < rest; ++i) tail[i] = data[whole * 64 + i];
    tail[rest] = 0x80;
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    compress(h, tail.data(), tailSize / 64);

    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (const std::uint32_t word : h) {
        for (int shift = 28; shift >= 0; shift -= 4) hex += kHex[(word >> shift) & 0xF];
    }
    return hex;
}

}  // namespace sha256

std::string Sha256Hex(std::string_view bytes) {
    return sha256::DigestHex(bytes, sha256::BestCompress());
}

}  // namespace backup
