/*
 * Fills the footing schedule from the project's rows and turns its rows back into worker rows for
 * an apply. Extraction fetches everything first, then rewrites the bound table with one table row
 * per worker row. On the way back a row passes a floor test and the checked reads before it joins
 * m_applyRows, which RunApplyWorker hands over whole with the overwrite flag. The list only grows
 * during conversion, so ClearApplyRows has to run before a new round.
 */
#include "tables/DlgTable_DuLiJiChu.h"

#include "suite/dataset/ScheduleTables.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/ui/CGridFaceManager.h"
#include "tables/DlgTable_Conversion.h"

namespace {

// The base holds this record by reference, so it must outlive the dialogs. The values are
// positional: false lets valid rows be applied beside refused ones, true gives the dialog its
// counter.
const CDlgTable_Base::Kind kFootings = {L"\\dulijichutabledata.xml", L"独立基础表", L"增加独基(&Z)", L"提取独基属性(&P)",
                                        L"应用独基表(&A)", L"独基表信息将被清空，是否继续",
                                        CKvDuLiJiChuTable::DULIJICHUNAME, CKvDuLiJiChuTable::FloorID, false, true,
                                        CGridFaceManager::DuLiJiChuTable};

} // namespace

int CDlgTable_DuLiJiChu::s_bOpenMaximised = 0;

CDlgTable_DuLiJiChu::CDlgTable_DuLiJiChu(CWnd* parent) : CDlgTable_Base(IDD, kFootings, s_bOpenMaximised, parent) {}

NDataModelDataSet* CDlgTable_DuLiJiChu::NewTable() const
{
    return new CKvDuLiJiChuTable;
}

int CDlgTable_DuLiJiChu::ExtractRows()
{
    CZhu_LiangTableInfo::DuLiJiChuRows rows;
    if (!CZhu_LiangTableInfo().GetDuLiJiChuTableFromProject(rows))
        return 0;
    using T = CKvDuLiJiChuTable;
    // Emptied only after the fetch succeeded, so a failed fetch costs no rows.
    m_pTable->Reset();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CKvDuLiJiChuTableInfo::CKvDuLiJiChuTableData& from = rows[i];
        FloorFigures f;
        const int r = AppendExtractedRow(from.floorId, f);
        m_pTable->SetAsInteger(T::FloorID, r, from.floorId);
        // AppendExtractedRow filled f. Only its show id is needed here, because the footing's
        // elevations are taken over as the worker's own texts.
        m_pTable->SetAsDouble(T::FLOORSHOWID, r, f.showId);
        m_pTable->SetAsString(T::DULIJICHUNAME, r, from.name);
        m_pTable->SetAsString(T::DUJIJMType, r, from.sectionCode);
        m_pTable->SetAsString(T::BBG, r, from.baseBG);
        m_pTable->SetAsString(T::LCBH, r, from.floorText);
        m_pTable->SetAsString(T::JCHJ, r, from.jchj);
        m_pTable->SetAsString(T::JCZJ, r, from.jczj);
        m_pTable->SetAsString(T::DJC, r, from.a);
        m_pTable->SetAsString(T::DJW, r, from.b);
        m_pTable->SetAsString(T::DJH1, r, from.h1);
        m_pTable->SetAsString(T::DJH2, r, from.h2);
    }
    return 1;
}

int CDlgTable_DuLiJiChu::ConvertRow(int row, CString& message)
{
    using T = CKvDuLiJiChuTable;
    CKvDuLiJiChuTableInfo::CKvDuLiJiChuTableData to;
    to.floorId = m_pTable->GetAsInteger(T::FloorID, row);
    if (!CAccessProject_FloorTable().IsUnderBaseFloor(to.floorId)) {
        // A footing on a floor that holds none is a failed row, not a silent success.
        message.Format(L"第%d行(列:%s)的值 :%s 不符合条件\r\n", row, T::LCBH, m_pTable->GetAsString(T::LCBH, row).GetString());
        return 0;
    }
    if (!ReadChecked({{T::DJC, &to.a}, {T::DJW, &to.b}, {T::DJH1, &to.h1}, {T::DJH2, &to.h2}, {T::JCHJ, &to.jchj},
                      {T::JCZJ, &to.jczj}, {T::LCBH, &to.floorText}, {T::DULIJICHUNAME, &to.name},
                      {T::DUJIJMType, &to.sectionCode}, {T::BBG, &to.baseBG}},
                     row, message))
        return 0;
    // Reached only when the floor test and the reads all passed, so no half-filled row is queued.
    m_applyRows.Add(to);
    return 1;
}

int CDlgTable_DuLiJiChu::RunApplyWorker(CUIntArray& /*ids*/)
{
    return CZhu_LiangTableInfo().ApplyDuLiJiChuTable(m_applyRows, m_bOverwrite);
}
