/*
 * Reads an INI file into sections of lines, answers and changes values, and writes it back with
 * untouched lines byte for byte. Each line keeps its raw bytes and line ending beside the decoded
 * text and the parsed entry, so comments, blanks and odd lines survive an edit. Lookups ignore
 * ASCII case and take the first match. Changes stay in memory until save is called. The helpers at
 * the end read numbers and turn Windows file names into local paths.
 */
#include "suite/base/IniDocument.h"

#include "win32/DiagnosticLog.h"
#include "win32/FileWrite.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tessarel::ini {
namespace {

bool isBlank(wchar_t c)
{
    // '\n' is absent because parse has already split the text there.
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
    // Text after the bracket is ignored: "[ Liang ] x" names "Liang". Without a "]" the rest of
    // the line is the name.
    return std::wstring(trim(trimmed.substr(0, trimmed.find(L']'))));
}

std::optional<Entry> parseEntry(std::wstring_view line)
{
    auto trimmed = trim(line);
    if (trimmed.empty() || isComment(trimmed) || isHeader(trimmed))
        return std::nullopt;
    // The first "=" divides the line, so "a = b=c" has key "a" and value "b=c".
    auto eq = trimmed.find(L'=');
    if (eq == std::wstring_view::npos)
        return std::nullopt;
    auto key = trim(trimmed.substr(0, eq));
    if (key.empty())
        return std::nullopt;
    auto value = trim(trimmed.substr(eq + 1));
    // One pair of like quotes is removed, after trimming, so blanks inside them are kept: "' x '"
    // gives " x ". The size test keeps a lone quote from counting as both ends of a pair.
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == L'"' || value.front() == L'\''))
        value = value.substr(1, value.size() - 2);
    return Entry{std::wstring(key), std::wstring(value)};
}

} // namespace

bool sameName(std::wstring_view a, std::wstring_view b)
{
    // Letters outside A to Z must match exactly. Names of different length are unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return foldAscii(x) == foldAscii(y); });
}

Document::Line Document::makeLine(std::string bytes, std::string end)
{
    Line line;
    // The text is decoded before the bytes are moved away, and the entry is parsed from that text;
    // the three must always describe the same line.
    line.text = fromUtf8(bytes);
    line.entry = parseEntry(line.text);
    line.bytes = std::move(bytes);
    line.end = std::move(end);
    return line;
}

Document Document::parse(std::string_view bytes)
{
    Document doc;
    // The first section has no header and takes the lines before the first "[...]". Searches by
    // name pass over it, but serialize still writes it.
    doc.sections_.emplace_back();
    // The mark is taken off first; left on, it would stand before the "[" of a first header and
    // hide it.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        doc.byteOrderMark_ = true;
        bytes.remove_prefix(3);
    }
    if (bytes.empty())
        return doc;
    doc.endsWithLineEnd_ = bytes.back() == '\n';
    bool firstLine = true;
    for (size_t start = 0; start < bytes.size();) {
        auto newline = bytes.find('\n', start);
        size_t stop = newline == std::string_view::npos ? bytes.size() : newline;
        // For "a=1\r\n" from start 0, stop is 4, contentEnd 3 and next 5: the bytes are "a=1" and
        // the end is "\r\n".
        size_t contentEnd = stop > start && bytes[stop - 1] == '\r' ? stop - 1 : stop;
        size_t next = newline == std::string_view::npos ? bytes.size() : newline + 1;
        Line line = makeLine(std::string(bytes.substr(start, contentEnd - start)),
                             std::string(bytes.substr(contentEnd, next - contentEnd)));
        // The first line decides the ending given to lines added later. A lone "\r" at the end of
        // the file is kept as bytes but does not count as a line ending.
        if (firstLine && !line.end.empty() && line.end != "\r")
            doc.lineEnd_ = line.end;
        firstLine = false;
        auto trimmed = trim(line.text);
        if (isHeader(trimmed)) {
            Section section;
            section.name = headerName(trimmed);
            section.hasHeader = true;
            doc.sections_.push_back(std::move(section));
        }
        // The header line itself becomes the first line of its new section, so erasing a section
        // takes its header along.
        doc.sections_.back().lines.push_back(std::move(line));
        start = next;
    }
    return doc;
}

std::optional<Document> Document::load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // An empty file gives an empty document, whereas one that cannot be opened gives none.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return parse(bytes);
}

std::string Document::serialize() const
{
    // The lines of all sections are put in one list because the last line of the whole file
    // follows its own rule.
    std::vector<const Line*> lines;
    for (const auto& section : sections_)
        for (const auto& line : section.lines)
            lines.push_back(&line);
    std::string out = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = *lines[i];
        out += line.bytes;
        const bool ended = !line.end.empty() && line.end != "\r";
        if (i + 1 < lines.size())
            out += ended ? line.end : lineEnd_; // a line that ended the file gets an end when lines follow
        else
            out += ended || !endsWithLineEnd_ ? line.end : lineEnd_;
    }
    return out;
}

bool Document::save(const std::filesystem::path& file) const
{
    // No folder is created: a file whose folder is missing is not written.
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::absolute(file, ec).parent_path(), ec))
        return false;
    // An empty text from replaceFile means success; otherwise the text goes to the diagnostic log
    // and the caller gets false.
    const std::string error = files::replaceFile(file, serialize());
    if (!error.empty())
        diag::write(error);
    return error.empty();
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
    // When a section name occurs twice, the first one is used, so a key that stands only in the
    // second is added to the first.
    Section* target = findSection(section);
    if (!target) {
        Section added;
        added.name = std::wstring(section);
        added.hasHeader = true;
        added.lines.push_back(makeLine(toUtf8(L"[" + added.name + L"]")));
        sections_.push_back(std::move(added));
        target = &sections_.back();
    }
    for (auto& line : target->lines) {
        if (line.entry && sameName(line.entry->key, key)) {
            // The key keeps the spelling it has in the file and the line its ending, while blanks
            // around "=" and quotes around the old value are dropped.
            line = makeLine(toUtf8(line.entry->key + L"=" + std::wstring(value)), std::move(line.end));
            return;
        }
    }
    // A new key goes after the last line of its section that is not blank.
    auto at = target->lines.end();
    // With the lines "[A]", "x=1" and a blank one, the new key lands before the blank. The header
    // is never blank, so the key cannot end up above it.
    while (at != target->lines.begin() && trim(std::prev(at)->text).empty())
        --at;
    target->lines.insert(at, makeLine(toUtf8(std::wstring(key) + L"=" + std::wstring(value))));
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
    // One line is erased; if the key occurs again further down, get answers with that one from
    // then on.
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
    // Comments and blank lines up to the next header go with the section. A later section of the
    // same name stays.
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
        // A repeated name is listed once, in the spelling of its first header.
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
        // The first entry of a key is kept, which is the one get answers with.
        bool seen = std::any_of(out.begin(), out.end(),
                                [&](const Entry& e) { return sameName(e.key, line.entry->key); });
        if (!seen)
            out.push_back(*line.entry);
    }
    return out;
}

} // namespace tessarel::ini

namespace tessarel::ini {

// Reads a sign and the digits after it and ignores the rest: " -12abc" gives -12, and a text
// without leading digits gives 0.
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
    size_t kept = 0;
    // Searches from the right for the longest leading part that is an existing folder, since a
    // local folder name may itself contain "\". Separators are changed after that part only: if
    // "/data/a\b" exists, "/data/a\b\c.ini" becomes "/data/a\b/c.ini". If no part exists, kept
    // stays 0 and every "\" is replaced.
    for (size_t at = name.size(); at-- > 1;) {
        if (name[at] != L'/' && name[at] != L'\\')
            continue;
        std::error_code ec;
        if (std::filesystem::is_directory(std::filesystem::path(toUtf8(name.substr(0, at))), ec)) {
            kept = at;
            break;
        }
    }
    std::replace(name.begin() + static_cast<std::ptrdiff_t>(kept), name.end(), L'\\', L'/');
    return std::filesystem::path(toUtf8(name));
}

std::wstring joinPath(std::wstring_view folder, std::wstring_view windowsName)
{
    std::wstring name(windowsName);
    std::replace(name.begin(), name.end(), L'\\', L'/');
    // Leading separators are dropped so that the name is appended to the folder: "/data" and
    // "\sub\x.ini" give "/data/sub/x.ini". A name made of separators alone gives the folder with a
    // closing "/", and an empty folder leaves the name relative.
    const size_t start = name.find_first_not_of(L'/');
    std::wstring joined(folder);
    if (!joined.empty() && joined.back() != L'/')
        joined += L'/';
    return joined + (start == std::wstring::npos ? std::wstring() : name.substr(start));
}

} // namespace tessarel::ini
