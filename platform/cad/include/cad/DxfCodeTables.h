#pragma once
// The type and the code line of every group code up to the last one with a type, as tables both
// the text routines and the writer read inline: a DXF export asks for them for each of its pairs,
// and the writes the entity library makes through the writer's own type read them where the code
// is known when compiled.
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "cad/DxfText.h"
#include "win32/DecimalDigits.h"

namespace tessarel::cad::dxf {

constexpr ValueType typeByCodeRanges(int code)
{
    auto in = [code](int lo, int hi) { return code >= lo && code <= hi; };
    // 1004 lies inside the extended-data text range but holds a binary chunk.
    if (in(310, 319) || code == 1004)
        return ValueType::Binary;
    if (in(0, 9) || code == 100 || code == 102 || in(300, 309) || in(410, 419) || in(430, 439) ||
        in(470, 479) || code == 999 || in(1000, 1009))
        return code == 5 || code == 1005 ? ValueType::Handle : ValueType::String;
    if (code == 105 || in(320, 369) || in(390, 399) || in(480, 481))
        return ValueType::Handle;
    if (in(10, 18) || in(110, 112) || in(210, 210) || in(1010, 1013))
        return ValueType::Point;
    if (in(19, 59) || in(113, 149) || in(211, 239) || in(460, 469) || in(1014, 1059))
        return ValueType::Real;
    if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || code == 1070)
        return ValueType::Int16;
    if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071)
        return ValueType::Int32;
    if (in(160, 169))
        return ValueType::Int64;
    if (in(290, 299))
        return ValueType::Bool;
    return ValueType::Unknown;
}

// formatRightAligned, inline and at compile time: a few characters each, so the digits are
// counted, then written back to front where they end, instead of through library calls of a size
// known only here.
constexpr std::size_t putRightAligned(char* buf, long long value, int width)
{
    constexpr unsigned long long kPowers[] = {10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
                                              10000000ull, 100000000ull, 1000000000ull, 10000000000ull,
                                              100000000000ull, 1000000000000ull, 10000000000000ull,
                                              100000000000000ull, 1000000000000000ull, 10000000000000000ull,
                                              100000000000000000ull, 1000000000000000000ull,
                                              10000000000000000000ull};
    unsigned long long rest = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::size_t digits = 1;
    while (digits <= std::size(kPowers) && rest >= kPowers[digits - 1])
        ++digits;
    const std::size_t length = digits + (value < 0 ? 1 : 0);
    const std::size_t total = length > static_cast<std::size_t>(width > 0 ? width : 0) ? length : static_cast<std::size_t>(width);
    std::size_t at = 0;
    for (; at + length < total; ++at)
        buf[at] = ' ';
    if (value < 0)
        buf[at] = '-';
    for (std::size_t last = total; digits--; rest /= 10)
        buf[--last] = static_cast<char>('0' + rest % 10);
    return total;
}

// formatReal's text of a whole number below 2^53 whose digits are no longer than its shortest
// form with an exponent (the shortest text is then those digits and ".0", as the library writes
// it too, ties going to the digits); 0 for any other value. Most reals of a floor are such
// numbers of a few digits: no search for their shortest form.
inline std::size_t putWholeReal(char* buf, double value)
{
    // Below 2^53 a number is whole when it comes back from its integer unchanged.
    if (!(std::fabs(value) < 9007199254740992.0))
        return 0;
    const auto integral = static_cast<long long>(value);
    if (static_cast<double>(integral) != value)
        return 0;
    const auto whole = static_cast<unsigned long long>(integral < 0 ? -integral : integral);
    // Below a million the digits are the shortest text unless they are one digit and five zeros.
    if (whole < 1000000 && (whole < 100000 || whole % 100000 != 0)) {
        char* at = buf;
        if (std::signbit(value))
            *at++ = '-';
        at = putDecimalDigits(at, static_cast<std::uint32_t>(whole));
        std::memcpy(at, ".0", 2);
        return static_cast<std::size_t>(at + 2 - buf);
    }
    char digits[20];
    const std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, whole).ptr - digits);
    std::size_t significant = length;
    while (significant > 1 && digits[significant - 1] == '0')
        --significant;
    // d or d.ddd, then e+XX: two exponent digits below 10^100.
    const std::size_t withExponent = (significant == 1 ? 1 : significant + 1) + 4;
    if (length > withExponent)
        return 0;
    std::size_t at = 0;
    if (std::signbit(value))
        buf[at++] = '-';
    std::memcpy(buf + at, digits, length);
    at += length;
    buf[at++] = '.';
    buf[at++] = '0';
    return at;
}

// formatReal, its whole numbers inline.
inline std::size_t putReal(char* buf, double value)
{
    // Most reals of a floor are zero: told by their bits.
    if (std::bit_cast<std::uint64_t>(value) == 0) {
        std::memcpy(buf, "0.0", 3);
        return 3;
    }
    if (std::size_t length = putWholeReal(buf, value))
        return length;
    return formatReal(buf, value);
}

inline constexpr int kTabledCodes = 1072;

inline constexpr std::array<ValueType, kTabledCodes> kTypeOfCode = [] {
    std::array<ValueType, kTabledCodes> types{};
    for (int code = 0; code < kTabledCodes; ++code)
        types[static_cast<std::size_t>(code)] = typeByCodeRanges(code);
    return types;
}();

// The code lines of every tabled code ("  0\n" ... "1071\n").
struct CodeLine {
    char text[8];
    unsigned char length;
};

inline constexpr std::array<CodeLine, kTabledCodes> kCodeLines = [] {
    std::array<CodeLine, kTabledCodes> lines{};
    for (int code = 0; code < kTabledCodes; ++code) {
        CodeLine& line = lines[static_cast<std::size_t>(code)];
        std::size_t at = putRightAligned(line.text, code, 3);
        line.text[at++] = '\n';
        line.length = static_cast<unsigned char>(at);
    }
    return lines;
}();

// The six columns and line end of the integers met most, from -99 to 999, as the writer puts
// them at once.
inline constexpr long long kFirstSixColumns = -99;
inline constexpr auto kSixColumns = [] {
    std::array<std::array<char, 8>, 1099> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::size_t length = putRightAligned(texts[i].data(), kFirstSixColumns + static_cast<long long>(i), 6);
        texts[i][length] = '\n';
    }
    return texts;
}();

inline ValueType tabledTypeOf(int code)
{
    return code >= 0 && code < kTabledCodes ? kTypeOfCode[static_cast<std::size_t>(code)] : typeByCodeRanges(code);
}

// putCodeLine, inline.
inline std::size_t putTabledCodeLine(char* at, int code)
{
    if (code >= 0 && code < kTabledCodes) {
        const CodeLine& line = kCodeLines[static_cast<std::size_t>(code)];
        std::memcpy(at, line.text, sizeof line.text);
        return line.length;
    }
    return putCodeLine(at, code);
}

} // namespace tessarel::cad::dxf
