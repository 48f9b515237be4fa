/*
 * Fills the column schedule from the project, writes its file, and spreads each schedule row over
 * the floors it names when applying. Extraction shows absolute elevations made from the floor's
 * surface and storey count. Conversion does not reverse that sum: it checks the elevation cells
 * but takes each column's span from the storey height of its floor. The copies gather in
 * m_applyRows, and after the worker has run the components in the id list get their rebar
 * refreshed.
 */
#include "tables/DlgTable_Zhu.h"

#include "suite/arxbase/KvMfcFun.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/ui/CGridFaceManager.h"
#include "tables/DlgTable_Conversion.h"
#include "tables/SharedFloorCC.h"

namespace {

// The null texts keep the template's own. The first flag makes one refused row drop the whole
// apply, so ConvertRow's answer matters for the other rows too.
const CDlgTable_Base::Kind kColumns = {L"\\zhutabledata.xml", nullptr, nullptr, nullptr, nullptr,
                                       L"柱表信息将被清空，是否继续", CKvZhuTable::ZHUNAME, CKvZhuTable::FloorID,
                                       true, true, CGridFaceManager::ZhuTable};

} // namespace

int CDlgTable_Zhu::s_bOpenMaximised = 0;

CDlgTable_Zhu::CDlgTable_Zhu(CWnd* parent) : CDlgTable_Base(IDD, kColumns, s_bOpenMaximised, parent) {}

NDataModelDataSet* CDlgTable_Zhu::NewTable() const
{
    return new CKvZhuTable;
}

// Replaces the base's writer for this file; the result goes back unchanged so the caller can tell
// a failed write.
bool CDlgTable_Zhu::WriteTableText(const CString& text)
{
    return KvMfc::Fun::SaveFileContent(m_strFilePath, text);
}

int CDlgTable_Zhu::ExtractRows()
{
    CZhu_LiangTableInfo::ZhuRows rows;
    if (!CZhu_LiangTableInfo().GetZhuTableFromProject(rows))
        return 0;
    using T = CKvZhuTable;
    m_pTable->Reset();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CZhu_LiangTableInfo::CKvZhuTableInfo& from = rows[i];
        FloorFigures f;
        const int r = AppendExtractedRow(from.floorId, f);
        m_pTable->SetAsInteger(T::FloorID, r, from.floorId);
        m_pTable->SetAsDouble(T::FLOORSHOWID, r, f.showId);
        m_pTable->SetAsString(T::ZHUNAME, r, from.name);
        m_pTable->SetAsString(T::BBG, r, ScheduleElevationText(f.elevation + from.bottom));
        // The worker's top is the height of one storey in metres. Surface 6.0, bottom 0, top 3.3
        // and 2 storeys give 6.0 + 0 + 6.6 = "12.600".
        m_pTable->SetAsString(T::TBG, r, ScheduleElevationText(f.elevation + from.bottom + from.top * f.storeys));
        m_pTable->SetAsString(T::LCBH, r, from.floorText);
        m_pTable->SetAsString(T::JMCC, r, from.jm);
        m_pTable->SetAsString(T::QBZJ, r, from.qbzj);
        m_pTable->SetAsString(T::JJ, r, from.jj);
        m_pTable->SetAsString(T::BBZBJ, r, from.bzbj);
        m_pTable->SetAsString(T::HBZBJ, r, from.hzbj);
        m_pTable->SetAsString(T::KJ, r, from.kj);
        m_pTable->SetAsString(T::KJZH, r, from.kjzh);
        m_pTable->SetAsString(T::KJZHLX, r, from.kjzhKind);
        m_pTable->SetAsString(T::JDYGJ, r, from.jdygj);
    }
    return 1;
}

int CDlgTable_Zhu::ConvertRow(int row, CString& message)
{
    using T = CKvZhuTable;
    CZhu_LiangTableInfo::CKvZhuTableInfo to;
    CString bbg, tbg, floorText;
    // The elevation cells are read so that a bad one refuses the row; their values go no further.
    // The floor text is read twice, for the worker row and for the expansion.
    if (!ReadChecked({{T::JMCC, &to.jm}, {T::QBZJ, &to.qbzj}, {T::JJ, &to.jj}, {T::BBZBJ, &to.bzbj},
                      {T::HBZBJ, &to.hzbj}, {T::KJ, &to.kj}, {T::KJZH, &to.kjzh}, {T::KJZHLX, &to.kjzhKind},
                      {T::JDYGJ, &to.jdygj}, {T::QTGJ, &to.qtgj}, {T::LCBH, &to.floorText}, {T::ZHUNAME, &to.name},
                      {T::BBG, &bbg}, {T::TBG, &tbg}, {T::LCBH, &floorText}},
                     row, message))
        return 0;
    AcArray<int> floors;
    // One text can stand for several floors: three ids here make three worker rows that differ
    // only in the floor and its height.
    GetFloorIdsOfFloorText(*GetSharedFloorCC(), floorText, floors);
    // An applied column spans each of its floors from the surface to the storey height.
    for (int i = 0; i < floors.length(); ++i) {
        CZhu_LiangTableInfo::CKvZhuTableInfo copy = to;
        copy.floorId = floors[i];
        // Heights are kept in millimetres and the worker takes metres, so 3300 becomes 3.3.
        copy.top = FiguresOf(floors[i]).height / 1000.0;
        copy.bottom = 0.0;
        m_applyRows.Add(copy);
    }
    return 1;
}

int CDlgTable_Zhu::RunApplyWorker(CUIntArray& ids)
{
    // The result is kept before the refresh, which runs on the same id list and does not change
    // the answer.
    const int applied = CZhu_LiangTableInfo().ApplyZhuTable(m_applyRows, m_bOverwrite, ids);
    RefreshComponentRebar(ids);
    return applied;
}
