#pragma once
// How many leading bytes two texts have in common, for the drawing reader's comparison of a
// record's values with the record before's, which mostly share hundreds of bytes.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessarel::cad {

// How many of the first `most` bytes of a and b are the same: thirty-two at a time, then eight,
// the first difference found in its step, then byte by byte.
inline std::size_t commonLength(const char* a, const char* b, std::size_t most)
{
    std::size_t same = 0;
#if defined(__SSE2__)
    for (; same + 32 <= most; same += 32) {
        auto alike = [&](std::size_t at) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
            return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
        };
        // A bit for each byte alike, the first byte's lowest.
        const unsigned low = alike(same), high = alike(same + 16);
        if ((low & high) != 0xFFFF) {
            const std::uint32_t differ = ~(low | high << 16);
            return same + static_cast<std::size_t>(std::countr_zero(differ));
        }
    }
#endif
    auto word = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    for (; same + 8 <= most; same += 8) {
        if (const std::uint64_t d = word(a + same) ^ word(b + same)) {
            // The bytes alike before the first that differs, read in memory order.
            const int alike = std::endian::native == std::endian::little ? std::countr_zero(d) : std::countl_zero(d);
            return same + static_cast<std::size_t>(alike) / 8;
        }
    }
    while (same < most && a[same] == b[same])
        ++same;
    return same;
}

} // namespace tessarel::cad
