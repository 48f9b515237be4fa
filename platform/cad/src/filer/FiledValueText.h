#pragma once
// The pieces of a filed value's text in a drawing file that both of its readers check alike.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cad/FiledValue.h"

namespace tessarel::cad {

// "nan", "inf" and "-inf": the doubles JSON has no number for.
bool realFromText(std::string_view text, double& v);
// Two hex digits a byte.
bool bytesFromHex(std::string_view text, std::vector<std::uint8_t>& bytes);
// The coordinates of a point, vector or scale; 0 for any other kind.
std::size_t coordinateCount(FiledKind kind);
// Whether an integer read for a kind fits it (a reader would silently get another number).
bool integerFitsKind(FiledKind kind, std::int64_t value);

} // namespace tessarel::cad
