#include "win32/Crt.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <clocale>
#include <cwchar>
#include <locale.h>

namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

wchar_t asciiLower(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// Reads the integer at the front of text, clamped to [low, high].
long long readInteger(const wchar_t* text, long long low, long long high)
{
    if (!text)
        return 0;
    while (isBlank(*text))
        ++text;
    bool negative = *text == L'-';
    if (*text == L'-' || *text == L'+')
        ++text;
    // The magnitude saturates just past 2^63, enough to tell either limit.
    constexpr unsigned long long limit = 1ull << 63;
    unsigned long long magnitude = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        auto digit = static_cast<unsigned long long>(*text - L'0');
        magnitude = magnitude > limit / 10 ? limit + 1 : magnitude * 10 + digit;
        if (magnitude > limit)
            magnitude = limit + 1;
    }
    long long value;
    if (negative)
        value = magnitude >= limit ? LLONG_MIN : -static_cast<long long>(magnitude);
    else
        value = magnitude >= limit ? LLONG_MAX : static_cast<long long>(magnitude);
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

locale_t cLocale()
{
    static locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

// Reads a plain decimal text ("600", "-12.5", ".25") of at most 15 digits without exponent, the
// form nearly every number of the tables takes. Its digits as an integer are exact in a double and
// so is 10^fraction, so one division rounds correctly, as wcstod does. Any other text (blanks,
// exponent, hex, more digits) is left to wcstod.
bool readPlainDecimal(const wchar_t* text, double& value)
{
    const bool negative = *text == L'-';
    if (*text == L'-' || *text == L'+')
        ++text;
    std::uint64_t digits = 0;
    int count = 0, fraction = 0;
    for (; *text >= L'0' && *text <= L'9' && count <= 15; ++text, ++count)
        digits = digits * 10 + static_cast<std::uint64_t>(*text - L'0');
    if (*text == L'.')
        for (++text; *text >= L'0' && *text <= L'9' && count <= 15; ++text, ++count, ++fraction)
            digits = digits * 10 + static_cast<std::uint64_t>(*text - L'0');
    if (count == 0 || count > 15 || *text == L'e' || *text == L'E' || *text == L'x' || *text == L'X')
        return false;
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    value = static_cast<double>(digits) / kPowersOfTen[fraction];
    if (negative)
        value = -value;
    return true;
}

} // namespace

int _wtoi(const wchar_t* text)
{
    return static_cast<int>(readInteger(text, INT_MIN, INT_MAX));
}

long _wtol(const wchar_t* text)
{
    return static_cast<long>(readInteger(text, INT32_MIN, INT32_MAX));
}

long long _wtoi64(const wchar_t* text)
{
    return readInteger(text, LLONG_MIN, LLONG_MAX);
}

double _wtof(const wchar_t* text)
{
    if (!text || !*text)
        return 0.0;
    double value = 0.0;
    if (readPlainDecimal(text, value))
        return value;
    return wcstod_l(text, nullptr, cLocale());
}

int _wcsicmp(const wchar_t* a, const wchar_t* b)
{
    for (;; ++a, ++b) {
        wchar_t ca = asciiLower(*a);
        wchar_t cb = asciiLower(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

errno_t wcscpy_s(wchar_t* dest, std::size_t size, const wchar_t* src)
{
    if (!dest || size == 0)
        return EINVAL;
    if (!src) {
        dest[0] = 0;
        return EINVAL;
    }
    std::size_t length = std::wcslen(src);
    if (length >= size) {
        dest[0] = 0;
        return ERANGE;
    }
    std::wmemcpy(dest, src, length + 1);
    return 0;
}
