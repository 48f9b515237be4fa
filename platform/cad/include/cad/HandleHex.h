#pragma once
// A handle's text as drawing files and DXF write it: upper-case hex without leading zeros.
#include <cstddef>
#include <cstdint>

namespace tessarel::cad {

inline constexpr std::size_t kHandleHexChars = 16;

// Puts the digits at `at` (room for kHandleHexChars); answers their end.
inline char* putHandleHex(char* at, std::uint64_t value)
{
    std::size_t digits = 1;
    while (digits < kHandleHexChars && value >> (4 * digits))
        ++digits;
    for (std::size_t i = digits; i--; value >>= 4)
        at[i] = "0123456789ABCDEF"[value & 15];
    return at + digits;
}

} // namespace tessarel::cad
