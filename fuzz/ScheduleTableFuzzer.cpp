// A schedule file loaded into each schedule's typed table: what loads keeps the table's own
// fields, saves, and loads again into the same buffer.
#include "FuzzSupport.h"

#include "suite/dataset/ScheduleTables.h"
#include "win32/Utf8.h"

#include <memory>

namespace {

template <class Table>
void loadInto(const CString& text)
{
    using tessarel::fuzz::require;
    Table table;
    const int fields = table.GetFieldCount();
    if (!table.LoadDataSetXMLBuf(text, 0))
        return;
    require(table.GetFieldCount() == fields, "a typed table keeps its own fields");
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
