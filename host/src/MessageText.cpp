#include "MessageText.h"

#include "win32/Utf8.h"

#include <cstdio>

namespace tessarel::host {

std::string quoteForMessage(const std::wstring& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == kQuotedLength)
            return out + "...";
        const wchar_t c = text[i];
        char escaped[16] = "";
        if (c == L'\n')
            out += "\\n";
        else if (c == L'\r')
            out += "\\r";
        else if (c == L'\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F)
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
        else if (c >= 0x80 && c <= 0x9F)
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
        else
            out += toUtf8(std::wstring_view(&text[i], 1));
        out += escaped;
    }
    return out;
}

} // namespace tessarel::host
