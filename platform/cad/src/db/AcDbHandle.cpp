/*
 * Converts handles between a 64-bit value and hexadecimal text. Null, empty, malformed or overlong
 * text becomes 0.
 */
#include "cad/AcDbHandle.h"

namespace {
// Hexadecimal digits are ASCII, and no other character upper-cases to one: each is told by its
// own value, with no case mapping (records read handles by the thousand).
std::uint64_t parseHex(const wchar_t* text)
{
    if (!text || !*text)
        return 0;
    std::uint64_t value = 0;
    int digits = 0;
    for (const wchar_t* p = text; *p; ++p) {
        const wchar_t c = *p;
        const int digit = (c >= L'0' && c <= L'9')   ? c - L'0'
                          : (c >= L'A' && c <= L'F') ? c - L'A' + 10
                          : (c >= L'a' && c <= L'f') ? c - L'a' + 10
                                                     : -1;
        // Sixteen digits fill 64 bits. Leading zeros count as digits too, so seventeen characters
        // give 0 whatever they are.
        if (digit < 0 || ++digits > 16)
            return 0;
        // "1F" goes from 1 to 1 * 16 + 15 = 31.
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return value;
}
} // namespace

AcDbHandle::AcDbHandle(const wchar_t* hexText) : value_(parseHex(hexText)) {}

AcDbHandle& AcDbHandle::operator=(const wchar_t* hexText)
{
    value_ = parseHex(hexText);
    return *this;
}

// The buffer must hold 17 characters: up to sixteen digits and the terminator.
void AcDbHandle::getIntoAsciiBuffer(wchar_t* buffer) const { getIntoAsciiBuffer(buffer, 17); }

bool AcDbHandle::getIntoAsciiBuffer(wchar_t* buffer, std::size_t bufferLength) const
{
    if (!buffer || bufferLength == 0)
        return false;
    wchar_t digits[17];
    int n = 0;
    std::uint64_t v = value_;
    // Digits come out lowest first and are reversed below. The body runs once even for value 0,
    // which gives "0".
    do {
        digits[n++] = L"0123456789ABCDEF"[v & 0xF];
        v >>= 4;
    } while (v);
    // A buffer too short gets an empty string, not a cut handle that would name another object.
    if (static_cast<std::size_t>(n) + 1 > bufferLength) {
        buffer[0] = L'\0';
        return false;
    }
    for (int i = 0; i < n; ++i)
        buffer[i] = digits[n - 1 - i];
    buffer[n] = L'\0';
    return true;
}
