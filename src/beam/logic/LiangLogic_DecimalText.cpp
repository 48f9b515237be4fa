#include "beam/logic/LiangLogic_DecimalText.h"

#include <cstdint>
#include <cwchar>

namespace LiangLogicDecimal {

namespace {

// Up to this many digits the whole number they make is an exact double.
constexpr int kExactDigits = 15;
constexpr double kTens[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

bool DecimalOf(const CString& text, double& value)
{
    // A whole text "[-]digits[.digits]" of few digits: the digits as a whole number and the power
    // of ten of the fraction are both exact, so their quotient is the correctly rounded value the
    // library reads too. Anything else goes to the library.
    const wchar_t* const begin = text.GetString();
    const wchar_t* p = begin;
    const bool negative = *p == L'-';
    if (negative)
        ++p;
    std::uint64_t whole = 0;
    int digits = 0, fraction = 0;
    bool point = false;
    for (; digits <= kExactDigits; ++p) {
        if (*p >= L'0' && *p <= L'9') {
            whole = whole * 10 + static_cast<std::uint64_t>(*p - L'0');
            ++digits;
            fraction += point ? 1 : 0;
        } else if (*p == L'.' && !point && digits > 0) {
            point = true;
        } else {
            break;
        }
    }
    if (*p == L'\0' && digits > 0 && digits <= kExactDigits) {
        const double magnitude = static_cast<double>(whole) / kTens[fraction];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    wchar_t* end = nullptr;
    value = std::wcstod(begin, &end);
    return end != begin;
}

} // namespace LiangLogicDecimal
