#include "cad/DxfText.h"

#include "cad/DxfCodeTables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tessarel::cad::dxf {

ValueType valueTypeOf(int code)
{
    return tabledTypeOf(code);
}

std::size_t formatRightAligned(char* buf, long long value, int width)
{
    return putRightAligned(buf, value, width);
}

std::size_t putCodeLine(char* at, int code)
{
    if (code >= 0 && code < kTabledCodes) {
        const CodeLine& line = kCodeLines[static_cast<std::size_t>(code)];
        std::memcpy(at, line.text, sizeof line.text);
        return line.length;
    }
    std::size_t length = formatRightAligned(at, code, 3);
    at[length++] = '\n';
    return length;
}

void appendPair(std::string& out, int code, std::string_view value)
{
    // The pair is put together here and appended at once when it is short, as nearly all are.
    char pair[64];
    std::size_t length = putCodeLine(pair, code);
    if (value.size() < sizeof pair - length) {
        if (!value.empty())
            std::memcpy(pair + length, value.data(), value.size());
        length += value.size();
        pair[length++] = '\n';
        out.append(pair, length);
        return;
    }
    out.append(pair, length);
    out.append(value);
    out.push_back('\n');
}

std::size_t formatReal(char* buf, double value)
{
    if (std::size_t length = putWholeReal(buf, value))
        return length;
    auto [end, ec] = std::to_chars(buf, buf + kRealChars - 2, value);
    std::size_t length = ec == std::errc() ? static_cast<std::size_t>(end - buf) : 0;
    if (std::string_view(buf, length).find_first_of(".eEn") == std::string_view::npos) { // "nan"/"inf" stay
        buf[length++] = '.';
        buf[length++] = '0';
    }
    return length;
}

std::string formatReal(double value)
{
    char buf[kRealChars];
    return std::string(buf, formatReal(buf, value));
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
