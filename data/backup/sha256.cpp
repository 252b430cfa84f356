// SHA-256 as FIPS 180-4 gives it: 64-byte blocks, the message padded with a 1 bit, zeros and its
// length in bits. The padding is shared; the block compression is the fastest this CPU runs.
#include "data/backup/sha256.h"

#include <algorithm>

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
    Sha256 digest(compress);
    digest.Add(bytes);
    return digest.HexDigest();
}

}  // namespace sha256

Sha256::Sha256() : Sha256(sha256::BestCompress()) {}

Sha256::Sha256(sha256::Compress compress)
    : compress_(compress), state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Add(std::string_view bytes) {
    total_ += bytes.size();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
    if (pendingSize_ > 0) {
        const std::size_t taken = std::min(size, pending_.size() - pendingSize_);
        std::copy_n(data, taken, pending_.begin() + pendingSize_);
        pendingSize_ += taken;
        data += taken;
        size -= taken;
        if (pendingSize_ < pending_.size()) return;
        compress_(state_, pending_.data(), 1);
        pendingSize_ = 0;
    }
    // Whole blocks straight from the caller's bytes; only the rest waits for more.
    const std::size_t whole = size / 64;
    compress_(state_, data, whole);
    pendingSize_ = size - whole * 64;
    std::copy_n(data + whole * 64, pendingSize_, pending_.begin());
}

std::string Sha256::HexDigest() {
    // The rest, the 0x80 byte and the length fill one block, or two when fewer than 9 bytes are
    // left for the marker and the length.
    std::array<unsigned char, 128> tail{};
    std::copy_n(pending_.begin(), pendingSize_, tail.begin());
    tail[pendingSize_] = 0x80;
    const std::size_t tailSize = pendingSize_ < 56 ? 64 : 128;
    const std::uint64_t bits = total_ * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    compress_(state_, tail.data(), tailSize / 64);
    pendingSize_ = 0;

    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (const std::uint32_t word : state_) {
        for (int shift = 28; shift >= 0; shift -= 4) hex += kHex[(word >> shift) & 0xF];
    }
    return hex;
}

std::string Sha256Hex(std::string_view bytes) {
    Sha256 digest;
    digest.Add(bytes);
    return digest.HexDigest();
}

}  // namespace backup
