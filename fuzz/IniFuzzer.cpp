// The INI engine: parse, read every key, write back. A file read and written unchanged keeps
// its bytes; a key written reads back.
#include "FuzzSupport.h"

#include "suite/base/IniDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tessarel::fuzz::require;
    const std::string_view bytes = tessarel::fuzz::bytesOf(data, size);
    auto doc = tessarel::ini::Document::parse(bytes);
    require(doc.serialize() == bytes, "a file written unchanged keeps its bytes");

    std::wstring section = L"Fuzz", key = L"Key";
    for (const auto& name : doc.sectionNames()) {
        require(doc.hasSection(name), "a section named is found");
        for (const auto& entry : doc.entries(name)) {
            auto value = doc.get(name, entry.key);
            require(value && *value == entry.value, "an entry listed reads back");
            section = name;
            key = entry.key;
        }
    }
    // Names with blanks at their ends or brackets are not ones a writer may use.
    if (section.find_first_of(L"[]\r\n") != std::wstring::npos || key.find_first_of(L"=;[\r\n") != std::wstring::npos)
        return 0;
    doc.set(section, key, L"fuzz value");
    auto again = tessarel::ini::Document::parse(doc.serialize());
    auto value = again.get(section, key);
    require(value && *value == L"fuzz value", "a key written reads back");
    return 0;
}
