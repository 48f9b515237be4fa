#pragma once
// One INI file in memory, read and written by the rules of the Windows profile functions: the
// first section and the first key of a name win, names compare without regard to letter case,
// blanks around names and values are dropped, a value in matching quotes loses them, lines whose
// first non-blank character is ';' are comments. Writing keeps every line it does not change byte
// for byte as the file held it (comments, blank lines, unknown lines, text that is not UTF-8 such
// as the suite's GBK files, the byte-order mark and each line's end).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarel::ini {

struct Entry {
    std::wstring key;
    std::wstring value;
};

class Document {
public:
    // The bytes of a file: UTF-8 with or without a byte-order mark; LF or CRLF line ends. A line
    // that is not UTF-8 is read with U+FFFD for what cannot be decoded.
    static Document parse(std::string_view bytes);
    // A file that cannot be read answers nothing.
    static std::optional<Document> load(const std::filesystem::path& file);

    // The file's bytes: the lines read and not changed as they were, the others in UTF-8.
    std::string serialize() const;
    // Writes the whole file; answers false when it cannot be written. No folder is created.
    bool save(const std::filesystem::path& file) const;

    std::optional<std::wstring> get(std::wstring_view section, std::wstring_view key) const;
    // Sets the value, adding the key at the end of its section and the section at the end of the
    // file when they are missing.
    void set(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    bool removeKey(std::wstring_view section, std::wstring_view key);
    bool removeSection(std::wstring_view section);

    bool hasSection(std::wstring_view section) const;
    // Section names in file order, each once (the first spelling).
    std::vector<std::wstring> sectionNames() const;
    // The entries of the first section of that name, in file order, each key once.
    std::vector<Entry> entries(std::wstring_view section) const;

private:
    struct Line {
        std::string bytes;            // as read (without its end), or as written by set()
        std::string end;              // as read: "\r\n", "\n", "\r"; "" for the file's line end
        std::wstring text;            // the bytes decoded
        std::optional<Entry> entry;   // key and value, when the line is one
    };
    static Line makeLine(std::string bytes, std::string end = {});
    struct Section {
        std::wstring name;            // empty for the lines before the first header
        bool hasHeader = false;
        std::vector<Line> lines;      // the header line first, when there is one
    };

    Section* findSection(std::wstring_view name);
    const Section* findSection(std::wstring_view name) const;

    std::vector<Section> sections_;
    bool byteOrderMark_ = false;
    std::string lineEnd_ = "\r\n";
    bool endsWithLineEnd_ = true;
};

// Compares two names as the profile functions do: without regard to (ASCII) letter case.
bool sameName(std::wstring_view a, std::wstring_view b);

// The number a profile value stands for: optional blanks and sign, then decimal digits up to the
// first other character; 0 when there are none.
long parseInt(std::wstring_view value);
// The path of a file name as the module spells it ('\' separators) on this system. The longest
// leading part that is a folder here keeps its backslashes: they belong to a folder's name.
std::filesystem::path filePath(std::wstring_view windowsName);
// A file name as the module spells it (leading '\' allowed) inside a folder named as this system
// names it: the folder's characters are kept as they are.
std::wstring joinPath(std::wstring_view folder, std::wstring_view windowsName);

} // namespace tessarel::ini
