// The side-bar table reader: a file's text gives a table or nothing; a table has one height
// condition per column after the corner and one width condition per row.
#include "FuzzSupport.h"

#include "mfc/Arrays.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "tables/YaoJinTable.h"
#include "win32/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tessarel::fuzz::require;
    const CString text(tessarel::fromUtf8(tessarel::fuzz::bytesOf(data, size)).c_str());
    CStringArray heights, widths;
    heights.Add(L"stale");
    widths.Add(L"stale");
    const auto table = YaoJinTable::ReadTable(text, heights, widths);
    if (!table) {
        require(heights.GetSize() == 0 && widths.GetSize() == 0, "a text without a table empties both lists");
        return 0;
    }
    require(table->GetFieldCount() >= 1, "a table has its corner field");
    require(heights.GetSize() == table->GetFieldCount() - 1, "a height condition per column");
    require(widths.GetSize() == table->GetRowCount(), "a width condition per row");
    return 0;
}
