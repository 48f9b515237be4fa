#include "cad/DxfText.h"

#include "filer/DxfCodeTables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstring>

namespace tessarel::cad::dxf {

ValueType valueTypeOf(int code)
{
    return tabledTypeOf(code);
}

std::size_t formatRightAligned(char* buf, long long value, int width)
{
    // A few characters each: the digits are counted, then written back to front where they end,
    // instead of through library calls of a size known only here.
    static constexpr unsigned long long kPowers[] = {10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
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
    const std::size_t total = std::max(length, static_cast<std::size_t>(std::max(width, 0)));
    std::size_t at = 0;
    for (; at + length < total; ++at)
        buf[at] = ' ';
    if (value < 0)
        buf[at] = '-';
    for (std::size_t last = total; digits--; rest /= 10)
        buf[--last] = static_cast<char>('0' + rest % 10);
    return total;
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

namespace {

// A whole number below 2^53 whose digits are no longer than its shortest form with an exponent:
// the shortest text is those digits (as the library writes it too, ties going to the digits).
// Answers their length with the sign in buf, 0 for any other value.
std::size_t formatWholeInFixedForm(char* buf, double value)
{
    if (!(std::fabs(value) < 9007199254740992.0) || value != std::trunc(value))
        return 0;
    char digits[20];
    const auto whole = static_cast<unsigned long long>(std::fabs(value));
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
    return at + length;
}

} // namespace

std::size_t formatReal(char* buf, double value)
{
    // Most reals of a floor are whole numbers of a few digits: no search for their shortest form.
    if (std::size_t length = formatWholeInFixedForm(buf, value)) {
        buf[length++] = '.';
        buf[length++] = '0';
        return length;
    }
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
