#include "cad/ScriptLine.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <cwctype>

namespace tessarel::cad {
namespace {

std::wstring_view trim(std::wstring_view text)
{
    while (!text.empty() && std::iswspace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && std::iswspace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::wstring_view> splitWords(std::wstring_view text)
{
    std::vector<std::wstring_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::iswspace(text[i]))
            ++i;
        size_t start = i;
        while (i < text.size() && !std::iswspace(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool equalsNoCase(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return true;
}

ScriptLine malformed(std::wstring_view line, std::string why)
{
    ScriptLine out;
    out.kind = ScriptLineKind::Malformed;
    out.text = std::wstring(line);
    out.error = std::move(why);
    return out;
}

// <pick HANDLE>, <pick HANDLE @ x,y>, <pick @ x,y>; "@" may touch the point ("@x,y").
ScriptLine parsePick(std::wstring_view line, std::wstring_view args)
{
    ScriptLine out;
    out.kind = ScriptLineKind::Pick;
    size_t atSign = args.find(L'@');
    std::wstring_view handleText = trim(args.substr(0, atSign));
    if (!handleText.empty()) {
        out.handle = parseScriptHandle(handleText);
        if (!out.handle)
            return malformed(line, "pick: not a handle");
    }
    if (atSign != std::wstring_view::npos) {
        out.at = parseScriptPoint(args.substr(atSign + 1));
        if (!out.at)
            return malformed(line, "pick: not a point after @");
    }
    if (!out.handle && !out.at)
        return malformed(line, "pick: needs a handle or a point");
    return out;
}

ScriptLine parseSelect(std::wstring_view line, std::wstring_view args)
{
    ScriptLine out;
    out.kind = ScriptLineKind::Select;
    auto words = splitWords(args);
    if (words.empty())
        return malformed(line, "select: needs handles, all, window or crossing");
    if (equalsNoCase(words[0], L"all")) {
        if (words.size() != 1)
            return malformed(line, "select all: takes nothing more");
        out.selectMode = ScriptSelectMode::All;
        return out;
    }
    bool window = equalsNoCase(words[0], L"window");
    if (window || equalsNoCase(words[0], L"crossing")) {
        out.selectMode = window ? ScriptSelectMode::Window : ScriptSelectMode::Crossing;
        std::optional<ScriptPoint> p1, p2;
        if (words.size() == 3) {
            p1 = parseScriptPoint(words[1]);
            p2 = parseScriptPoint(words[2]);
        }
        if (!p1 || !p2)
            return malformed(line, "select window/crossing: needs two points");
        out.corner1 = *p1;
        out.corner2 = *p2;
        return out;
    }
    out.selectMode = ScriptSelectMode::Handles;
    for (auto word : words) {
        auto handle = parseScriptHandle(word);
        if (!handle)
            return malformed(line, "select: not a handle");
        out.handles.push_back(*handle);
    }
    return out;
}

} // namespace

std::optional<double> parseScriptNumber(std::wstring_view text)
{
    text = trim(text);
    // What the CAD program's number input takes: a decimal number, optional sign, fraction and
    // exponent; no "nan", "inf" or hexadecimal, and nothing too large to be finite.
    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < text.size() && text[i] >= L'0' && text[i] <= L'9')
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    size_t mantissa = digits();
    if (i < text.size() && text[i] == L'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
        ++i;
        if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    std::string ascii(text.begin(), text.end());
    double value = std::strtod(ascii.c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<ScriptPoint> parseScriptPoint(std::wstring_view text)
{
    double values[3] = {0.0, 0.0, 0.0};
    int count = 0;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(L',', start);
        if (count == 3)
            return std::nullopt;
        auto number = parseScriptNumber(text.substr(start, comma == std::wstring_view::npos ? std::wstring_view::npos : comma - start));
        if (!number)
            return std::nullopt;
        values[count++] = *number;
        if (comma == std::wstring_view::npos)
            break;
        start = comma + 1;
    }
    if (count < 2)
        return std::nullopt;
    return ScriptPoint{values[0], values[1], values[2]};
}

std::optional<std::uint64_t> parseScriptHandle(std::wstring_view text)
{
    text = trim(text);
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (wchar_t c : text) {
        if (!std::iswxdigit(c))
            return std::nullopt;
        int digit = std::iswdigit(c) ? c - L'0' : std::towlower(c) - L'a' + 10;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

ScriptLine parseScriptLine(std::wstring_view line)
{
    ScriptLine out;
    if (line.empty()) {
        out.kind = ScriptLineKind::Enter;
        return out;
    }
    std::wstring_view body = trim(line);
    if (body.empty() || body.front() != L'<') {
        out.text = std::wstring(line);
        return out;
    }
    if (body.back() != L'>')
        return malformed(line, "tag not closed with >");
    body = trim(body.substr(1, body.size() - 2));
    size_t nameEnd = 0;
    while (nameEnd < body.size() && !std::iswspace(body[nameEnd]))
        ++nameEnd;
    std::wstring_view name = body.substr(0, nameEnd);
    std::wstring_view args = trim(body.substr(nameEnd));
    if (equalsNoCase(name, L"esc")) {
        if (!args.empty())
            return malformed(line, "esc: takes nothing");
        out.kind = ScriptLineKind::Escape;
        return out;
    }
    if (equalsNoCase(name, L"pick"))
        return parsePick(line, args);
    if (equalsNoCase(name, L"select"))
        return parseSelect(line, args);
    if (name.empty())
        return malformed(line, "empty tag");
    out.kind = ScriptLineKind::OtherTag;
    out.text = std::wstring(name);
    return out;
}

} // namespace tessarel::cad
