#pragma once
// Coordinates in the SVG picture: a number as a stream in the classic locale writes it (six
// significant digits, as printf's "%g"), written without building a stream for each point.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "win32/DecimalDigits.h"

namespace tessarel::host {

// Writes the number at buf. A whole number below a million, as most of a floor's coordinates are,
// is its digits under "%g": it is written as an integer, off the slower six-digit conversion.
inline char* writeSvgNumber(char* buf, char* end, double v)
{
    if (v > -1e6 && v < 1e6) {
        const auto whole = static_cast<int>(v);
        if (static_cast<double>(whole) == v) {
            if (std::signbit(v))
                *buf++ = '-';
            return putDecimalDigits(buf, static_cast<std::uint32_t>(whole < 0 ? -whole : whole));
        }
    }
    return std::to_chars(buf, end, v, std::chars_format::general, 6).ptr;
}

// Appends the point "x,-y": SVG's y runs down.
inline void appendSvgPoint(std::string& out, double x, double y)
{
    char buf[64];
    char* end = writeSvgNumber(buf, buf + sizeof buf, x);
    *end++ = ',';
    end = writeSvgNumber(end, buf + sizeof buf, -y);
    out.append(buf, static_cast<std::size_t>(end - buf));
}

// The point "x,-y".
inline std::string svgPoint(double x, double y)
{
    std::string point;
    appendSvgPoint(point, x, y);
    return point;
}

// Appends one number, as the stream writes it.
inline void appendSvgNumber(std::string& out, double v)
{
    char buf[32];
    out.append(buf, static_cast<std::size_t>(writeSvgNumber(buf, buf + sizeof buf, v) - buf));
}

} // namespace tessarel::host
