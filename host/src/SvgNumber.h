#pragma once
// Coordinates in the SVG picture: a number as a stream in the classic locale writes it (six
// significant digits, as printf's "%g"), written without building a stream for each point.
#include <charconv>
#include <string>

namespace tessarel::host {

// The point "x,-y": SVG's y runs down.
inline std::string svgPoint(double x, double y)
{
    char buf[64];
    char* end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 6).ptr;
    *end++ = ',';
    end = std::to_chars(end, buf + sizeof buf, -y, std::chars_format::general, 6).ptr;
    return std::string(buf, end);
}

// Appends one number, as the stream writes it.
inline void appendSvgNumber(std::string& out, double v)
{
    char buf[32];
    out.append(buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr - buf));
}

} // namespace tessarel::host
