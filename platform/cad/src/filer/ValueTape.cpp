/*
 * Enlarges the tape's buffer and writes counted values into it: a kind byte, a 64-bit length, then
 * the data.
 */
#include "cad/ValueTape.h"

#include <algorithm>

namespace tessarel::cad {

void ValueTape::grow(std::size_t bound)
{
    // At least doubles, so 65536 bytes become 131072 even for a small bound.
    bytes_.resize(std::max({bytes_.size() * 2, used_ + bound, std::size_t{1} << 16}));
}

void ValueTape::putCounted(FiledKind kind, const void* data, std::size_t length)
{
    char* at = room(1 + sizeof(std::uint64_t) + length);
    *at++ = static_cast<char>(kind);
    const auto count = static_cast<std::uint64_t>(length);
    std::memcpy(at, &count, sizeof count);
    at += sizeof count;
    if (length)
        std::memcpy(at, data, length);
    used_ = static_cast<std::size_t>(at + length - bytes_.data());
}

} // namespace tessarel::cad
