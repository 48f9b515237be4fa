#pragma once
// Text put into XML, SVG or HTML: the characters markup gives a meaning to, escaped.
#include <string>
#include <string_view>

#include "win32/Utf8.h"

namespace tessarel {

inline std::string escapeXml(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

inline std::string escapeXml(std::wstring_view text)
{
    return escapeXml(std::string_view(toUtf8(text)));
}

} // namespace tessarel
