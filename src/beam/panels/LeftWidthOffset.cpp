/*
 * Reads offset texts as numbers and turns a change between two of them into a whole-number move,
 * refusing whatever an int can't hold.
 */
#include "beam/panels/LeftWidthOffset.h"

#include <cmath>
#include <cwchar>
#include <limits>

#include "suite/base/KvCommon.h"

namespace {

constexpr double kIntMax = static_cast<double>(std::numeric_limits<int>::max());

bool readOffset(const CString& text, double& value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (!kvcommon::IsNumeric(trimmed))
        return false;
    value = std::wcstod(trimmed.GetString(), nullptr);
    // A very long number overflows to infinity in wcstod, hence the finite test.
    return std::isfinite(value) && std::fabs(value) <= kIntMax;
}

} // namespace

bool IsLeftWidthNumber(const CString& text)
{
    double value = 0.0;
    return readOffset(text, value);
}

bool LeftWidthOffset(const CString& typed, const CString& old, int& offset)
{
    double to = 0.0, from = 0.0;
    if (!readOffset(typed, to) || !readOffset(old, from))
        return false;
    const double move = kvcommon::GetNear(to - from);
    // Two valid offsets can still lie too far apart: 2000000000 and -2000000000 differ by
    // 4000000000. Testing before the cast matters, as converting such a value to int is undefined.
    if (!(std::fabs(move) <= kIntMax))
        return false;
    offset = static_cast<int>(move);
    return true;
}
