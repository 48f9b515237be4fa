// A schedule file loaded into each schedule's typed table: what loads keeps the table's own
// fields in their places, saves, and loads again into the same buffer.
#include "FuzzSupport.h"

#include "suite/dataset/ScheduleTables.h"
#include "win32/Utf8.h"

#include <vector>

namespace {

template <class Table>
void loadInto(const CString& text)
{
    using tessarel::fuzz::require;
    Table table;
    std::vector<CString> own;
    for (int f = 0; f < table.GetFieldCount(); ++f)
        own.push_back(table.GetFieldName(f));
    if (!table.LoadDataSetXMLBuf(text, 0))
        return;
    // Fields the file adds come after the table's own, which keep their places.
    require(table.GetFieldCount() >= static_cast<int>(own.size()), "a typed table keeps its own fields");
    for (size_t f = 0; f < own.size(); ++f)
        require(table.GetFieldName(static_cast<int>(f)) == own[f], "a typed table's own fields keep their places");
    CString saved;
    require(table.SaveDataSetXMLBuf(saved) != 0, "a table that loads saves");
    Table again;
    require(again.LoadDataSetXMLBuf(saved, 0) != 0, "a saved table loads");
    require(again.GetRowCount() == table.GetRowCount(), "a saved table keeps its rows");
    CString savedAgain;
    again.SaveDataSetXMLBuf(savedAgain);
    require(saved == savedAgain, "a reloaded table saves the same buffer");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CString text(tessarel::fromUtf8(tessarel::fuzz::bytesOf(data, size)).c_str());
    loadInto<CKvZhuTable>(text);
    loadInto<CKvQiangTable>(text);
    loadInto<CKvGZHTable>(text);
    loadInto<CKvDuLiJiChuTable>(text);
    loadInto<CKvLianLiangTable>(text);
    return 0;
}
