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
    if (!text)
        return 0.0;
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
