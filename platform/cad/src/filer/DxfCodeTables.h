#pragma once
// The type and the code line of every group code up to the last one with a type, as tables both
// the text routines and the writer read inline: a DXF export asks for them for each of its pairs.
#include <array>
#include <cstddef>
#include <cstring>

#include "cad/DxfText.h"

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
        char digits[4] = {};
        std::size_t n = 0;
        for (int rest = code; n == 0 || rest; rest /= 10)
            digits[n++] = static_cast<char>('0' + rest % 10);
        std::size_t at = 0;
        for (; at + n < 3; ++at)
            line.text[at] = ' ';
        while (n)
            line.text[at++] = digits[--n];
        line.text[at++] = '\n';
        line.length = static_cast<unsigned char>(at);
    }
    return lines;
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
