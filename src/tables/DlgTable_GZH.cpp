/*
 * Moves bored-pile rows between the project and the schedule table, and writes the table's text to
 * its file. Extraction turns the worker's numeric elevations into three-decimal texts and copies
 * the other values as they come. Conversion reads the cells unchecked and queues one worker row
 * per table row in m_applyRows. RunApplyWorker then passes that list on and refreshes the rebar of
 * the components whose ids come with it.
 */
#include "tables/DlgTable_GZH.h"

#include "suite/arxbase/KvMfcFun.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/ui/CGridFaceManager.h"
#include "tables/DlgTable_Conversion.h"

namespace {

// The first flag makes the apply all or nothing. ConvertRow below refuses no row, so a pile row
// cannot drop the apply through its conversion.
const CDlgTable_Base::Kind kPiles = {L"\\gzhtabledata.xml", L"灌注桩表", L"增加桩(&Z)", L"提取桩属性(&P)", L"应用桩表(&A)",
                                     L"灌注桩表信息将被清空，是否继续", CKvGZHTable::GZHNAME, CKvGZHTable::FloorID,
                                     true, true, CGridFaceManager::GZHTable};

} // namespace

// The base works on this variable through a reference. Being static, it is shared by the dialogs
// of this class and keeps its value from one opening to the next.
int CDlgTable_GZH::s_bOpenMaximised = 0;

CDlgTable_GZH::CDlgTable_GZH(CWnd* parent) : CDlgTable_Base(IDD, kPiles, s_bOpenMaximised, parent) {}

NDataModelDataSet* CDlgTable_GZH::NewTable() const
{
    return new CKvGZHTable;
}

// Takes the place of the base's writer and passes the outcome back, so that a failed write reaches
// the caller.
bool CDlgTable_GZH::WriteTableText(const CString& text)
{
    return KvMfc::Fun::SaveFileContent(m_strFilePath, text);
}

int CDlgTable_GZH::ExtractRows()
{
    CZhu_LiangTableInfo::GZHRows rows;
    if (!CZhu_LiangTableInfo().GetGZHTableFromProject(rows))
        return 0;
    using T = CKvGZHTable;
    m_pTable->Reset();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CZhu_LiangTableInfo::CKvGZHTableInfo& from = rows[i];
        FloorFigures f;
        const int r = AppendExtractedRow(from.floorId, f);
        m_pTable->SetAsInteger(T::FloorID, r, from.floorId);
        m_pTable->SetAsDouble(T::FLOORSHOWID, r, f.showId);
        m_pTable->SetAsString(T::GZHNAME, r, from.name);
        // Pile elevations pass without floor arithmetic.
        m_pTable->SetAsString(T::BBG, r, ScheduleElevationText(from.bottom));
        m_pTable->SetAsString(T::TBG, r, ScheduleElevationText(from.top));
        m_pTable->SetAsString(T::D, r, from.d);
        m_pTable->SetAsString(T::LCBH, r, from.floorText);
        m_pTable->SetAsString(T::KCCD, r, from.kccd);
        m_pTable->SetAsString(T::L, r, from.length);
        m_pTable->SetAsString(T::HC1, r, from.hc1);
        m_pTable->SetAsString(T::HC2, r, from.hc2);
        m_pTable->SetAsString(T::HB, r, from.hb);
        m_pTable->SetAsString(T::TCZJ, r, from.tczj);
        m_pTable->SetAsString(T::JQZJ, r, from.jqzj);
        m_pTable->SetAsString(T::LXGJ, r, from.lxgj);
        m_pTable->SetAsString(T::JQGJ, r, from.jqgj);
    }
    return 1;
}

// Pairs each field with the address of the text it fills, then reads them in one loop. The message
// stays untouched because the answer is 1 for any row.
int CDlgTable_GZH::ConvertRow(int row, CString& /*message*/)
{
    using T = CKvGZHTable;
    CZhu_LiangTableInfo::CKvGZHTableInfo to;
    CString bottom, top;
    // The pile reads are never refused.
    for (auto [field, value] :
         {std::pair{T::LCBH, &to.floorText}, std::pair{T::GZHNAME, &to.name}, std::pair{T::D, &to.d},
          std::pair{T::L, &to.length}, std::pair{T::KCCD, &to.kccd}, std::pair{T::HC1, &to.hc1},
          std::pair{T::HC2, &to.hc2}, std::pair{T::HB, &to.hb}, std::pair{T::TCZJ, &to.tczj},
          std::pair{T::JQZJ, &to.jqzj}, std::pair{T::LXGJ, &to.lxgj}, std::pair{T::JQGJ, &to.jqgj},
          std::pair{T::BBG, &bottom}, std::pair{T::TBG, &top}})
        m_grid.GetUncheckedValue(field, row, *value);
    to.floorId = m_pTable->GetAsInteger(T::FloorID, row);
    // Arithmetic only: the text is never run.
    to.top = kvcommon::Calc(top);
    m_applyRows.Add(to);
    return 1;
}

int CDlgTable_GZH::RunApplyWorker(CUIntArray& ids)
{
    // The worker has to run before the refresh, which walks the ids in the list and relies on the
    // applied values being in place.
    const int applied = CZhu_LiangTableInfo().ApplyGZHTable(m_applyRows, m_bOverwrite, ids);
    RefreshComponentRebar(ids);
    return applied;
}
