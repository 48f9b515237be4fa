// The side-bar table reader: any file gives a table (the corner field alone when it holds none),
// with one height condition per column after the corner and one width condition per row.
#include "FuzzSupport.h"

#include "suite/dataset/NDataModelDataSet.h"
#include "tables/Dlg_LiangYaoJin.h"
#include "win32/Utf8.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tessarel::fuzz::require;
    const auto file = tessarel::fuzz::scratchFile("YaoJinTable.xml", tessarel::fuzz::bytesOf(data, size));
    CDlg_LiangYaoJin dialog;
    std::unique_ptr<NDataModelDataSet> table(dialog.LoadYaoJinTable(CString(tessarel::fromUtf8(file.string()).c_str())));
    require(table != nullptr, "the reader always gives a table");
    require(table->GetFieldCount() >= 1, "a table has its corner field");
    require(dialog.m_arrHeightCondition.GetSize() == table->GetFieldCount() - 1, "a height condition per column");
    require(dialog.m_arrWidthCondition.GetSize() == table->GetRowCount(), "a width condition per row");
    return 0;
}
