#include "beam/data/MetresText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Below this many thousandths the product with 1000 is off the exact one by far less than a
// quarter: the nearest whole to it is then the exact product rounded, as the formatter rounds.
constexpr double kWholeThousandths = 1099511627776.0; // 2^40

// The digits of a whole count of thousandths, as "-"? units "." three digits, written from the
// end; false when the value is not that near a whole count.
bool WholeThousandthsText(double metres, CString& text)
{
    const double scaled = metres * 1000.0;
    const double whole = std::nearbyint(scaled);
    if (!(std::fabs(whole) < kWholeThousandths) || !(std::fabs(scaled - whole) < 0.25))
        return false;
    unsigned long long n = static_cast<unsigned long long>(std::fabs(whole));
    wchar_t digits[24];
    wchar_t* at = digits + sizeof digits / sizeof digits[0];
    for (int i = 0; i < 3; ++i, n /= 10)
        *--at = static_cast<wchar_t>(L'0' + n % 10);
    *--at = L'.';
    do {
        *--at = static_cast<wchar_t>(L'0' + n % 10);
        n /= 10;
    } while (n != 0);
    // A negative value (or zero) keeps its sign, as the formatter writes it.
    if (std::signbit(metres))
        *--at = L'-';
    text = CString(at, static_cast<int>(digits + sizeof digits / sizeof digits[0] - at));
    return true;
}

} // namespace

CString MetresText(double metres)
{
    CString text;
    if (WholeThousandthsText(metres, text))
        return text;
    // Any other finite value is its fixed digits, which to_chars gives as the formatter does.
    if (std::isfinite(metres)) {
        char digits[400];
        const std::to_chars_result written =
            std::to_chars(digits, digits + sizeof digits, metres, std::chars_format::fixed, 3);
        if (written.ec == std::errc())
            return CString(digits, static_cast<int>(written.ptr - digits));
    }
    text.Format(L"%.3f", metres);
    return text;
}
