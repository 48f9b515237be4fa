#pragma once
// The pieces of a filed value's text in a drawing file that both of its readers check alike.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "cad/FiledValue.h"
#include "cad/FiledIntegerText.h"

namespace tessarel::cad {

// "nan", "inf" and "-inf": the doubles JSON has no number for.
bool realFromText(std::string_view text, double& v);
// Two hex digits a byte.
bool bytesFromHex(std::string_view text, std::vector<std::uint8_t>& bytes);
// The coordinates of a point, vector or scale; 0 for any other kind.
std::size_t coordinateCount(FiledKind kind);
// A real's text as the serializer dumps it ("nan", "inf" and "-inf" quoted), put at `at`, which
// has room for 64 characters; answers its end.
char* putFiledReal(char* at, double v);
// The pair of Double or a kind of coordinates as putFiledReals puts it, each real put by
// putReal(at, v), which puts putFiledReal's text.
template <class PutReal>
char* putFiledRealsWith(char* at, FiledKind kind, const std::array<double, 3>& real, PutReal putReal)
{
    at = putFiledOpening(at, kind);
    if (const std::size_t n = coordinateCount(kind)) {
        *at++ = '[';
        for (std::size_t i = 0; i < n; ++i) {
            if (i)
                *at++ = ',';
            at = putReal(at, real[i]);
        }
        *at++ = ']';
    } else {
        at = putReal(at, real[0]);
    }
    *at++ = ']';
    return at;
}
// Whether an integer read for a kind fits it (a reader would silently get another number).
// Inline: the drawing reader asks for nearly every value.
inline bool integerFitsKind(FiledKind kind, std::int64_t value)
{
    constexpr std::pair<std::int64_t, std::int64_t> ranges[] = {
        {0, 0}, {INT8_MIN, INT8_MAX}, {INT16_MIN, INT16_MAX}, {INT32_MIN, INT32_MAX}, {INT64_MIN, INT64_MAX},
        {0, UINT8_MAX}, {0, UINT16_MAX}, {0, UINT32_MAX}};
    const auto index = static_cast<std::size_t>(kind);
    if (index < std::size(ranges) && index > 0)
        return value >= ranges[index].first && value <= ranges[index].second;
    return true;
}

} // namespace tessarel::cad
