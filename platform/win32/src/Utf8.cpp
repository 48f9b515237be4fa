#include "win32/Utf8.h"
#include "win32/Utf8Buffer.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace tessarel {

namespace {

// What a wide character is written as: what is no character (past U+10FFFF, a surrogate) as U+FFFD.
char32_t encodedOf(wchar_t wc)
{
    auto c = static_cast<char32_t>(wc);
    return c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c;
}

std::size_t encodedLength(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

} // namespace

std::string toUtf8(std::wstring_view text)
{
    // Measured first and written in place: a log line of Chinese text grew its string three times
    // over, a byte at a time.
    std::size_t length = 0;
    for (wchar_t wc : text)
        length += encodedLength(encodedOf(wc));
    std::string out(length, '\0');
    toUtf8(text, out.data());
    return out;
}

std::size_t toUtf8(std::wstring_view text, char* out)
{
    char* at = out;
    for (wchar_t wc : text) {
        const char32_t c = encodedOf(wc);
        if (c < 0x80) {
            *at++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *at++ = static_cast<char>(0xC0 | (c >> 6));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *at++ = static_cast<char>(0xE0 | (c >> 12));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *at++ = static_cast<char>(0xF0 | (c >> 18));
            *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return static_cast<std::size_t>(at - out);
}

std::wstring fromUtf8(std::string_view text)
{
    // Plain ASCII, most texts (numbers, keys, handles), is each byte as its character.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::wstring(text.begin(), text.end());
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        char32_t c = 0xFFFD;
        size_t len = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            c = b & 0x07;
        }
        if (len > 1) {
            if (i + len > text.size()) {
                c = 0xFFFD;
                len = 1;
            } else {
                for (size_t k = 1; k < len; ++k) {
                    auto cb = static_cast<unsigned char>(text[i + k]);
                    if ((cb & 0xC0) != 0x80) {
                        c = 0xFFFD;
                        len = k;
                        break;
                    }
                    c = (c << 6) | (cb & 0x3F);
                }
            }
        }
        // Overlong forms, surrogates and numbers past U+10FFFF are no characters.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c != 0xFFFD && (c < kLeast[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            c = 0xFFFD;
        out += static_cast<wchar_t>(c);
        i += len;
    }
    return out;
}

} // namespace tessarel
