#include "cad/DxfText.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace tessarel::cad::dxf {

ValueType valueTypeOf(int code)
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

std::size_t formatRightAligned(char* buf, long long value, int width)
{
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    const std::size_t pad = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
    std::memset(buf, ' ', pad);
    std::memcpy(buf + pad, digits, length);
    return pad + length;
}

void appendPair(std::string& out, int code, std::string_view value)
{
    char head[32];
    out.append(head, formatRightAligned(head, code, 3));
    out.push_back('\n');
    out.append(value);
    out.push_back('\n');
}

std::string formatReal(double value)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, ec == std::errc() ? end : buf);
    if (text.find_first_of(".eEn") == std::string::npos) // "nan"/"inf" stay as they are
        text += ".0";
    return text;
}

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

bool parsePairs(std::string_view text, std::vector<Pair>& pairs, int& errorLine)
{
    pairs.clear();
    errorLine = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    size_t pos = 0;
    int line = 0;
    auto nextLine = [&](std::string_view& out) {
        if (pos >= text.size())
            return false;
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        out = text.substr(pos, end - pos);
        if (!out.empty() && out.back() == '\r')
            out.remove_suffix(1);
        pos = end + 1;
        ++line;
        return true;
    };
    std::string_view codeLine, valueLine;
    while (nextLine(codeLine)) {
        std::string_view c = trimmed(codeLine);
        if (c.empty() && pos >= text.size())
            break; // a final line end
        int code = 0;
        auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), code);
        if (c.empty() || ec != std::errc() || end != c.data() + c.size() || !nextLine(valueLine)) {
            errorLine = line;
            return false;
        }
        // String values keep their spaces; other values are read trimmed.
        std::string_view v = valueTypeOf(code) == ValueType::String ? valueLine : trimmed(valueLine);
        pairs.push_back({code, std::string(v)});
    }
    return true;
}

} // namespace tessarel::cad::dxf
