#include "suite/base/IniDocument.h"

#include "win32/Utf8.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tessarel::ini {
namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\v' || c == L'\f';
}

std::wstring_view trim(std::wstring_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

wchar_t foldAscii(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool isComment(std::wstring_view trimmed)
{
    return !trimmed.empty() && trimmed.front() == L';';
}

bool isHeader(std::wstring_view trimmed)
{
    return !trimmed.empty() && trimmed.front() == L'[';
}

std::wstring headerName(std::wstring_view trimmed)
{
    trimmed.remove_prefix(1);
    return std::wstring(trim(trimmed.substr(0, trimmed.find(L']'))));
}

std::optional<Entry> parseEntry(std::wstring_view line)
{
    auto trimmed = trim(line);
    if (trimmed.empty() || isComment(trimmed) || isHeader(trimmed))
        return std::nullopt;
    auto eq = trimmed.find(L'=');
    if (eq == std::wstring_view::npos)
        return std::nullopt;
    auto key = trim(trimmed.substr(0, eq));
    if (key.empty())
        return std::nullopt;
    auto value = trim(trimmed.substr(eq + 1));
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == L'"' || value.front() == L'\''))
        value = value.substr(1, value.size() - 2);
    return Entry{std::wstring(key), std::wstring(value)};
}

} // namespace

bool sameName(std::wstring_view a, std::wstring_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return foldAscii(x) == foldAscii(y); });
}

Document Document::parse(std::wstring_view text)
{
    Document doc;
    auto firstBreak = text.find(L'\n');
    if (firstBreak != std::wstring_view::npos)
        doc.lineEnd_ = (firstBreak > 0 && text[firstBreak - 1] == L'\r') ? L"\r\n" : L"\n";
    doc.sections_.emplace_back();
    if (text.empty())
        return doc;
    doc.endsWithLineEnd_ = text.back() == L'\n';
    if (doc.endsWithLineEnd_)
        text.remove_suffix(1);
    for (size_t start = 0;;) {
        auto end = text.find(L'\n', start);
        auto raw = text.substr(start, end == std::wstring_view::npos ? text.npos : end - start);
        if (!raw.empty() && raw.back() == L'\r')
            raw.remove_suffix(1);
        auto trimmed = trim(raw);
        if (isHeader(trimmed)) {
            Section section;
            section.name = headerName(trimmed);
            section.hasHeader = true;
            doc.sections_.push_back(std::move(section));
        }
        doc.sections_.back().lines.push_back(Line{std::wstring(raw), parseEntry(raw)});
        if (end == std::wstring_view::npos)
            break;
        start = end + 1;
    }
    return doc;
}

std::optional<Document> Document::load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    bool bom = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    auto doc = parse(fromUtf8(std::string_view(bytes).substr(bom ? 3 : 0)));
    doc.byteOrderMark_ = bom;
    return doc;
}

std::wstring Document::serialize() const
{
    std::wstring out;
    bool first = true;
    for (const auto& section : sections_) {
        for (const auto& line : section.lines) {
            if (!first)
                out += lineEnd_;
            out += line.text;
            first = false;
        }
    }
    if (!first && endsWithLineEnd_)
        out += lineEnd_;
    return out;
}

bool Document::save(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    if (byteOrderMark_)
        out << "\xEF\xBB\xBF";
    out << toUtf8(serialize());
    out.close();
    return static_cast<bool>(out);
}

Document::Section* Document::findSection(std::wstring_view name)
{
    for (auto& section : sections_)
        if (section.hasHeader && sameName(section.name, name))
            return &section;
    return nullptr;
}

const Document::Section* Document::findSection(std::wstring_view name) const
{
    return const_cast<Document*>(this)->findSection(name);
}

std::optional<std::wstring> Document::get(std::wstring_view section, std::wstring_view key) const
{
    const Section* found = findSection(section);
    if (!found)
        return std::nullopt;
    for (const auto& line : found->lines)
        if (line.entry && sameName(line.entry->key, key))
            return line.entry->value;
    return std::nullopt;
}

void Document::set(std::wstring_view section, std::wstring_view key, std::wstring_view value)
{
    Section* target = findSection(section);
    if (!target) {
        Section added;
        added.name = std::wstring(section);
        added.hasHeader = true;
        added.lines.push_back(Line{L"[" + added.name + L"]", std::nullopt});
        sections_.push_back(std::move(added));
        target = &sections_.back();
    }
    for (auto& line : target->lines) {
        if (line.entry && sameName(line.entry->key, key)) {
            line.text = line.entry->key + L"=" + std::wstring(value);
            line.entry = parseEntry(line.text);
            return;
        }
    }
    // A new key goes after the last line of its section that is not blank.
    auto at = target->lines.end();
    while (at != target->lines.begin() && trim(std::prev(at)->text).empty())
        --at;
    std::wstring text = std::wstring(key) + L"=" + std::wstring(value);
    auto entry = parseEntry(text);
    target->lines.insert(at, Line{std::move(text), std::move(entry)});
}

bool Document::removeKey(std::wstring_view section, std::wstring_view key)
{
    Section* found = findSection(section);
    if (!found)
        return false;
    auto at = std::find_if(found->lines.begin(), found->lines.end(), [&](const Line& line) {
        return line.entry && sameName(line.entry->key, key);
    });
    if (at == found->lines.end())
        return false;
    found->lines.erase(at);
    return true;
}

bool Document::removeSection(std::wstring_view section)
{
    auto at = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) {
        return s.hasHeader && sameName(s.name, section);
    });
    if (at == sections_.end())
        return false;
    sections_.erase(at);
    return true;
}

bool Document::hasSection(std::wstring_view section) const
{
    return findSection(section) != nullptr;
}

std::vector<std::wstring> Document::sectionNames() const
{
    std::vector<std::wstring> names;
    for (const auto& section : sections_) {
        if (!section.hasHeader)
            continue;
        bool seen = std::any_of(names.begin(), names.end(),
                                [&](const std::wstring& n) { return sameName(n, section.name); });
        if (!seen)
            names.push_back(section.name);
    }
    return names;
}

std::vector<Entry> Document::entries(std::wstring_view section) const
{
    std::vector<Entry> out;
    const Section* found = findSection(section);
    if (!found)
        return out;
    for (const auto& line : found->lines) {
        if (!line.entry)
            continue;
        bool seen = std::any_of(out.begin(), out.end(),
                                [&](const Entry& e) { return sameName(e.key, line.entry->key); });
        if (!seen)
            out.push_back(*line.entry);
    }
    return out;
}

} // namespace tessarel::ini

namespace tessarel::ini {

long parseInt(std::wstring_view value)
{
    value = trim(value);
    bool negative = false;
    if (!value.empty() && (value.front() == L'+' || value.front() == L'-')) {
        negative = value.front() == L'-';
        value.remove_prefix(1);
    }
    // Unsigned, so an overlong number wraps instead of overflowing.
    unsigned long number = 0;
    for (wchar_t c : value) {
        if (c < L'0' || c > L'9')
            break;
        number = number * 10 + static_cast<unsigned long>(c - L'0');
    }
    return static_cast<long>(negative ? 0ul - number : number);
}

std::filesystem::path filePath(std::wstring_view windowsName)
{
    std::wstring name(windowsName);
    std::replace(name.begin(), name.end(), L'\\', L'/');
    return std::filesystem::path(toUtf8(name));
}

} // namespace tessarel::ini
