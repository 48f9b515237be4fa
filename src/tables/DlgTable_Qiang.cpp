/*
 * Fills the wall schedule from the project and converts its rows for an apply. Extraction adds the
 * floor's surface to the worker's figures, so the table shows absolute elevations, both as two
 * cells and as one range text. Conversion reads the two cells, not the range, and takes the
 * surface off again with the figures of the row's floor. Converted rows gather in m_applyRows
 * until RunApplyWorker passes them on with the overwrite flag.
 */
#include "tables/DlgTable_Qiang.h"

#include "suite/dataset/ScheduleTables.h"
#include "suite/ui/CGridFaceManager.h"
#include "tables/DlgTable_Conversion.h"
#include "win32/Crt.h"

namespace {

// Positional, in the order of Kind: the first flag keeps valid rows when others are refused, the
// second turns the counter on.
const CDlgTable_Base::Kind kWalls = {L"\\qiangtabledata.xml", L"墙表", L"增加墙(&Z)", L"提取墙属性(&P)", L"应用墙表(&A)",
                                     L"墙表信息将被清空，是否继续", CKvQiangTable::QiangNAME, CKvQiangTable::FloorID,
                                     false, true, CGridFaceManager::QiangTable};

} // namespace

int CDlgTable_Qiang::s_bOpenMaximised = 0;

CDlgTable_Qiang::CDlgTable_Qiang(CWnd* parent) : CDlgTable_Base(IDD, kWalls, s_bOpenMaximised, parent) {}

NDataModelDataSet* CDlgTable_Qiang::NewTable() const
{
    return new CKvQiangTable;
}

int CDlgTable_Qiang::ExtractRows()
{
    CZhu_LiangTableInfo::QiangRows rows;
    if (!CZhu_LiangTableInfo().GetQiangTableFromProject(rows))
        return 0;
    using T = CKvQiangTable;
    // The fetch is already complete at this point; resetting any earlier would lose the schedule
    // when the fetch fails.
    m_pTable->Reset();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CKvQiangTableInfo::CKvQiangTableData& from = rows[i];
        FloorFigures f;
        const int r = AppendExtractedRow(from.floorId, f);
        // The worker's wall elevations are millimetres above the floor.
        const CString bottom = ScheduleElevationText(f.elevation + from.bottom / 1000.0);
        // The worker's top is the height of one storey, so it is multiplied by the storey count.
        // Surface 3.0, bottom -50, top 3000 and 2 storeys give "2.950" and 3.0 - 0.05 + 6.0 =
        // "8.950".
        const CString top = ScheduleElevationText(f.elevation + from.bottom / 1000.0 + from.top * f.storeys / 1000.0);
        m_pTable->SetAsInteger(T::FloorID, r, from.floorId);
        m_pTable->SetAsDouble(T::FLOORSHOWID, r, f.showId);
        m_pTable->SetAsString(T::LCBH, r, from.floorText);
        m_pTable->SetAsString(T::QiangNAME, r, from.name);
        m_pTable->SetAsString(T::DiBG, r, bottom);
        m_pTable->SetAsString(T::DingBG, r, top);
        // Built from the two texts above so that the range agrees with them, here "2.950~8.950".
        m_pTable->SetAsString(T::BGFW, r, bottom + L"~" + top);
        m_pTable->SetAsString(T::QH, r, from.qh);
        m_pTable->SetAsInteger(T::ComType, r, from.comType);
        m_pTable->SetAsString(T::SPGJ, r, from.spj2);
        m_pTable->SetAsString(T::SXGJ, r, from.zj2);
        m_pTable->SetAsString(T::SPGJ1, r, from.spj1);
        m_pTable->SetAsString(T::SXGJ1, r, from.zj1);
        m_pTable->SetAsString(T::LJJ, r, from.lj);
    }
    return 1;
}

int CDlgTable_Qiang::ConvertRow(int row, CString& message)
{
    using T = CKvQiangTable;
    CKvQiangTableInfo::CKvQiangTableData to;
    CString comType, bottom, top;
    // The reads stop at the first refused cell, so this order decides which message the user gets.
    if (!ReadChecked({{T::QH, &to.qh}, {T::ComType, &comType}, {T::SPGJ, &to.spj2}, {T::SXGJ, &to.zj2},
                      {T::SPGJ1, &to.spj1}, {T::SXGJ1, &to.zj1}, {T::LJJ, &to.lj}, {T::ps, &to.ps},
                      {T::LCBH, &to.floorText}, {T::QiangNAME, &to.name}, {T::DiBG, &bottom}, {T::DingBG, &top}},
                     row, message))
        return 0;
    to.floorId = m_pTable->GetAsInteger(T::FloorID, row);
    // The type travels as text because the checked reads fill strings; _wtoi gives 0 when the text
    // does not start with a number.
    to.comType = _wtoi(comType);
    const double surface = FiguresOf(to.floorId).elevation;
    to.bottom = _wtof(bottom) - surface;
    to.top = _wtof(top) - surface;
    m_applyRows.Add(to);
    return 1;
}

int CDlgTable_Qiang::RunApplyWorker(CUIntArray& /*ids*/)
{
    return CZhu_LiangTableInfo().ApplyQiangTable(m_applyRows, m_bOverwrite);
}
