// The hand-off of a bored-pile table recognised in a drawing: one floor row per pile, on the
// first floor its floor text names.
#include "tables/TableRge.h"

#include "suite/dataset/ScheduleTables.h"
#include "tables/DlgTable_GZH.h"
#include "tables/GridCtrlForGZHTable.h"
#include "tables/TableRge_HandOff.h"

namespace TableRge {

// The work for one pile sits in the callback; whatever LoadRecognisedRows returns goes back to the
// caller unchanged.
int SaveData2GZHTable(const std::vector<GZHTableInfo*>& rows, int bAppent)
{
    using T = CKvGZHTable;
    // Built once and captured by reference, so every row is matched against the same floor data.
    const CFloorInfo floors;
    return LoadRecognisedRows<CKvGZHTable, CGridCtrlForGZHTable, CDlgTable_GZH>(
        L"SaveData2GZHTable", rows, bAppent, [&](CKvGZHTable& table, const GZHTableInfo* from) {
            std::vector<BGINFO> records;
            // GetBgInfo takes a list, so the single text is wrapped in one. An empty text skips
            // the lookup and leaves records empty.
            if (!from->strLCBH.IsEmpty()) {
                CStringArray texts;
                texts.Add(from->strLCBH);
                floors.GetBgInfo(texts, records);
            }
            // This must leave at least one record behind, because front() on an empty vector in
            // the next step is undefined.
            OrCurrentFloor(floors, records);
            // Only the first record is used, so a text that yields three floors still gives one
            // row.
            const int r = AppendFloorRow(table, records.front());
            table.SetAsString(T::GZHNAME, r, from->strName);
            table.SetAsString(T::D, r, from->strD);
            table.SetAsString(T::L, r, from->strL);
            table.SetAsString(T::KCCD, r, from->strKCCD);
            table.SetAsString(T::HC1, r, from->strHC1);
            table.SetAsString(T::HC2, r, from->strHC2);
            table.SetAsString(T::HB, r, from->strHB);
            table.SetAsString(T::TCZJ, r, from->strTCZJ);
            table.SetAsString(T::JQZJ, r, from->strJQZJ);
            table.SetAsString(T::LXGJ, r, from->strLXGJ);
            table.SetAsString(T::JQGJ, r, from->strJQGJ);
            table.SetAsString(T::TBG, r, from->strTBG);
        });
}

} // namespace TableRge
