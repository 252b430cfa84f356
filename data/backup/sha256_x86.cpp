// The SHA-256 block compression on the x86 SHA extensions. Only these functions are built for
// them, so the program still starts on CPUs without; ShaNiCompress offers them only when the CPU
// says it has them.
#include "data/backup/sha256_blocks.h"

#if defined(__x86_64__) || defined(__i386__)

#include <cpuid.h>
#include <immintrin.h>

#define SHA_NI_TARGET __attribute__((target("sha,sse4.1,ssse3")))

// 32-bit Windows promises only a 4-byte aligned stack, and the vectors spilled there need 16.
#if defined(__i386__)
#define SHA_NI_ENTRY SHA_NI_TARGET __attribute__((force_align_arg_pointer))
#else
#define SHA_NI_ENTRY SHA_NI_TARGET
#endif

namespace backup::sha256 {
namespace {

// Four rounds: sha256rnds2 does two with the message-plus-constant words in the low half of
// `wk`, the second call the two in its high half. Each call leaves the new A, B, E, F; the old
// ones are then C, D, G, H.
SHA_NI_TARGET inline void FourRounds(__m128i& abef, __m128i& cdgh, __m128i wk) {
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(wk, 0x0E));
}

// The next four schedule words W[t..t+3] from the sixteen before them, held as four words each
// in w16 (W[t-16..t-13]), w12, w8 and w4 (W[t-4..t-1]).
SHA_NI_TARGET inline __m128i NextWords(__m128i w16, __m128i w12, __m128i w8, __m128i w4) {
    // W[t-16] + sigma0(W[t-15]) and W[t-7], then sigma1 of W[t-2] and of the new words.
    const __m128i partial =
        _mm_add_epi32(_mm_sha256msg1_epu32(w16, w12), _mm_alignr_epi8(w4, w8, 4));
    return _mm_sha256msg2_epu32(partial, w4);
}

SHA_NI_ENTRY void CompressShaNi(State& state, const unsigned char* blocks, std::size_t count) {
    // The instructions hold the state as two vectors, A B E F and C D G H, each with its first
    // word in the highest lane.
    const __m128i abcd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data()));
    const __m128i efgh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data() + 4));
    const __m128i badc = _mm_shuffle_epi32(abcd, 0xB1);
    const __m128i fehg = _mm_shuffle_epi32(efgh, 0xB1);
    __m128i abef = _mm_unpacklo_epi64(fehg, badc);
    __m128i cdgh = _mm_unpackhi_epi64(fehg, badc);

    // The message words are big-endian.
    const __m128i byteSwap = _mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    for (std::size_t b = 0; b < count; ++b) {
        const unsigned char* block = blocks + 64 * b;
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        __m128i w[4];
#pragma GCC unroll 16
        for (int g = 0; g < 16; ++g) {
            __m128i& words = w[g % 4];
            if (g < 4) {
                words = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * g)), byteSwap);
            } else {
                words = NextWords(words, w[(g + 1) % 4], w[(g + 2) % 4], w[(g + 3) % 4]);
            }
            const __m128i k =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(kRoundConstants.data() + 4 * g));
            FourRounds(abef, cdgh, _mm_add_epi32(words, k));
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }

    const __m128i badcAfter = _mm_unpackhi_epi64(abef, cdgh);
    const __m128i fehgAfter = _mm_unpacklo_epi64(abef, cdgh);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data()), _mm_shuffle_epi32(badcAfter, 0xB1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data() + 4),
                     _mm_shuffle_epi32(fehgAfter, 0xB1));
}

}  // namespace

Compress ShaNiCompress() {
    // Asked of the CPU itself: clang before 15 knows no "sha" for __builtin_cpu_supports.
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return nullptr;
    const bool vectors = (c & bit_SSSE3) != 0 && (c & bit_SSE4_1) != 0;
    if (!vectors || !__get_cpuid_count(7, 0, &a, &b, &c, &d)) return nullptr;
    return (b & bit_SHA) != 0 ? &CompressShaNi : nullptr;
}

}  // namespace backup::sha256

#else

namespace backup::sha256 {

Compress ShaNiCompress() { return nullptr; }

}  // namespace backup::sha256

#endif
