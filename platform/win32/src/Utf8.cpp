#include "win32/Utf8.h"
#include "win32/Utf8Buffer.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace tessarel {

namespace {

// Texts up to this many characters are written on the stack first and copied once, instead of
// being measured in a pass of their own.
constexpr std::size_t kShortText = 256;

// Bytes of a character: what is no character (a surrogate, past U+10FFFF) is U+FFFD's three.
// Branch-free: a long text is measured in one pass over it before it is written.
std::size_t encodedLength(wchar_t wc)
{
    const auto c = static_cast<char32_t>(wc);
    return 1 + (c >= 0x80) + (c >= 0x800) + (c >= 0x10000 && c <= 0x10FFFF);
}

char* writeThreeBytes(char32_t c, char* at)
{
    at[0] = static_cast<char>(0xE0 | (c >> 12));
    at[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    at[2] = static_cast<char>(0x80 | (c & 0x3F));
    return at + 3;
}

// Writes a character past ASCII, what is no character as U+FFFD; answers the end of its bytes.
// Chinese, below the surrogates, is asked first.
char* writeBeyondAscii(char32_t c, char* at)
{
    if (c - 0x800 < 0xD800 - 0x800)
        return writeThreeBytes(c, at);
    if (c < 0x800) {
        at[0] = static_cast<char>(0xC0 | (c >> 6));
        at[1] = static_cast<char>(0x80 | (c & 0x3F));
        return at + 2;
    }
    if (c < 0x10000)
        return writeThreeBytes(c <= 0xDFFF ? 0xFFFD : c, at);
    if (c > 0x10FFFF)
        return writeThreeBytes(0xFFFD, at);
    at[0] = static_cast<char>(0xF0 | (c >> 18));
    at[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    at[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    at[3] = static_cast<char>(0x80 | (c & 0x3F));
    return at + 4;
}

} // namespace

std::string toUtf8(std::wstring_view text)
{
    if (text.size() <= kShortText) {
        char buffer[4 * kShortText];
        return std::string(buffer, toUtf8(text, buffer));
    }
    // Measured first and written in place: a log line of Chinese text grew its string three times
    // over, a byte at a time.
    std::size_t length = 0;
    for (wchar_t wc : text)
        length += encodedLength(wc);
    std::string out(length, '\0');
    toUtf8(text, out.data());
    return out;
}

std::size_t toUtf8(std::wstring_view text, char* out)
{
    char* at = out;
    const wchar_t* from = text.data();
    const wchar_t* const end = from + text.size();
    while (from != end) {
        const auto first = static_cast<char32_t>(*from++);
        if (first >= 0x80) {
            at = writeBeyondAscii(first, at);
            continue;
        }
        *at++ = static_cast<char>(first);
        // ASCII goes on in runs (the numbers, names and handles of a log line): four at a time.
        while (end - from >= 4) {
            const auto a = static_cast<char32_t>(from[0]), b = static_cast<char32_t>(from[1]);
            const auto c = static_cast<char32_t>(from[2]), d = static_cast<char32_t>(from[3]);
            if ((a | b | c | d) >= 0x80)
                break;
            at[0] = static_cast<char>(a);
            at[1] = static_cast<char>(b);
            at[2] = static_cast<char>(c);
            at[3] = static_cast<char>(d);
            from += 4;
            at += 4;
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
