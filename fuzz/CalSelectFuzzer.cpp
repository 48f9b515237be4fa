// The calculation-selection file: its "RELATION" sections merge into a table that is bounded
// however the ranges multiply, and each key relates each type once.
#include "FuzzSupport.h"

#include "calc/CalSelect.h"
#include "mfc/Arrays.h"
#include "suite/base/CParms.h"
#include "suite/base/IniFileEx.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tessarel::fuzz::require;
    const auto file = tessarel::fuzz::scratchFile("gjCalSelect.ini", tessarel::fuzz::bytesOf(data, size));
    KvFile::CIniFileEx ini;
    ini.SetPath(CString(tessarel::fromUtf8(file.string()).c_str()));
    ini.ReadFile();
    CStringArray sections;
    ini.GetSectionNames(sections);
    CalSelectRelation table;
    for (int i = 0; i < sections.GetSize(); ++i) {
        // Section names may repeat, and each match merges into the same table.
        if (sections[i] != L"RELATION")
            continue;
        CParms entries;
        ini.GetSectionParms(sections[i], entries);
        // A refused section ends the merging, but whatever the table holds by then still goes
        // through the checks below.
        if (ParseCalSelectRelation(entries, table) != 1)
            break;
    }
    long long pairs = 0;
    for (const auto& [key, related] : table) {
        require(related != nullptr, "every key has its list");
        // Sorting a copy brings equal types side by side, so one pass finds a repeat: 3, 1, 3
        // becomes 1, 3, 3.
        std::vector<int> types(related->asArrayPtr(), related->asArrayPtr() + related->length());
        std::sort(types.begin(), types.end());
        require(std::adjacent_find(types.begin(), types.end()) == types.end(), "a key relates each type once");
        pairs += related->length();
        // The table holds plain pointers, so each list is freed here once it has been counted, and
        // the table is not read again.
        delete related;
    }
    require(pairs <= 100000, "the table stays within its bound");
    return 0;
}
