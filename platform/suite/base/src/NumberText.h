#pragma once
// The text kvcommon::CStr answers, written as ASCII into a caller's buffer, for texts that join
// several numbers without a string for each.
#include <cstddef>

namespace kvcommon {

// Room NumberText needs at out.
inline constexpr std::size_t kNumberTextRoom = 64;

// Writes CStr(v, digits) at out; answers its length.
std::size_t NumberText(double v, int digits, char* out);

} // namespace kvcommon
