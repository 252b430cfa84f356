// SHA-256 of a file's bytes, for checking copies against their sources.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace backup {

namespace sha256 {
using State = std::array<std::uint32_t, 8>;
// Folds `count` consecutive 64-byte blocks into the state.
using Compress = void (*)(State& state, const unsigned char* blocks, std::size_t count);
}  // namespace sha256

// The digest of bytes given piece by piece, so that a file is hashed as it streams past.
class Sha256 {
  public:
    // With the fastest compression this CPU runs.
    Sha256();
    explicit Sha256(sha256::Compress compress);

    void Add(std::string_view bytes);
    // The digest of all added, as 64 lower-case hexadecimal digits; nothing is added after it.
    std::string HexDigest();

  private:
    sha256::Compress compress_;
    sha256::State state_;
    // The start of a block that is not whole yet.
    std::array<unsigned char, 64> pending_{};
    std::size_t pendingSize_ = 0;
    std::uint64_t total_ = 0;
};

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace backup
