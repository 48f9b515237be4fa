/*
 * Runs the beam schedule for one beam kind at a time; the grid holds the current kind, and
 * extract, apply and save all go by it. Changing the combo empties the table, because its rows
 * belong to the old kind. Extraction turns floor-relative tops into absolute elevations, and
 * conversion undoes this with the same floor figures. One schedule row may name several floors, so
 * conversion can queue several worker rows in m_applyRows for RunApplyWorker. Floor texts are
 * expanded through a shared floor object that is released as the dialog opens.
 */
#include "tables/DlgTable_LianLiang.h"


#include "suite/base/KvCommon.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/project/CGJType_ListArray.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/ui/UIFunction.h"
#include "suite/ui/CGridFaceManager.h"
#include "tables/DlgTable_Conversion.h"
#include "tables/SharedFloorCC.h"
#include "win32/Crt.h"
#include "win32/MessageBox.h"

namespace {

// The null texts leave the template's own in place. The duplicate check compares the show id here,
// not the floor id, and both flags are off: valid rows are applied beside refused ones, and there
// is no counter.
const CDlgTable_Base::Kind kBeams = {L"\\LianLiangtabledata.xml", nullptr, nullptr, nullptr, nullptr,
                                     L"梁表信息将被清空，是否继续", CKvLianLiangTable::LIANGNAME,
                                     CKvLianLiangTable::FLOORSHOWID, false, false, CGridFaceManager::LianLiangTable};

// The beam kinds of the combo, in its order.
constexpr int kBeamKinds[] = {101, 102, 111, 104, 113, 107};

CString KindText(int kind)
{
    CString text;
    text.Format(L"%d", kind);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgTable_LianLiang, CDlgTable_Base)
ON_CBN_SELCHANGE(CDlgTable_Base::IDC_BEAM_KIND, &CDlgTable_LianLiang::OnBeamKindChange)
END_MESSAGE_MAP()

int CDlgTable_LianLiang::s_bOpenMaximised = 0;

CDlgTable_LianLiang::CDlgTable_LianLiang(CWnd* parent) : CDlgTable_Base(IDD, kBeams, s_bOpenMaximised, parent) {}

BOOL CDlgTable_LianLiang::SetLiangType(int /*liangType*/)
{
    return TRUE;
}

NDataModelDataSet* CDlgTable_LianLiang::NewTable() const
{
    return new CKvLianLiangTable;
}

void CDlgTable_LianLiang::DoDataExchange(CDataExchange* dx)
{
    CDlgTable_Base::DoDataExchange(dx);
    DDX_Control(dx, IDC_BEAM_KIND, m_comboKind);
}

BOOL CDlgTable_LianLiang::OnInitDialog()
{
    // Floor texts expanded while the schedule is open read the project's floors as they are now.
    ReleaseSharedFloorCC();
    CDlgTable_Base::OnInitDialog();
    CString list;
    for (int kind : kBeamKinds) {
        CString name, entry;
        CGJType_ListArray::Instance()->GetComTypeName(kind, name);
        // Each entry is the display name, a backslash, the kind number and a semicolon. The number
        // is what SetValue and GetValue work with, so it must match KindText.
        entry.Format(L"%s\\%d;", name.GetString(), kind);
        list += entry;
    }
    m_comboKind.SetDataList(list);
    // Selected after the list is set, so that the grid's kind has an entry to match.
    m_comboKind.SetValue(KindText(m_grid.GetLiangType()));
    return TRUE;
}

int CDlgTable_LianLiang::SaveTableFile(NDataModelDataSet* table)
{
    // The schedule carries no kind of its own: the kind stored beside it names its rows.
    m_grid.SaveLiangType();
    return CDlgTable_Base::SaveTableFile(table);
}

// Acts only on a real change of kind, and asks first only when there are rows to lose. A refusal
// puts the combo back to the grid's kind, so the two do not drift apart.
void CDlgTable_LianLiang::OnBeamKindChange()
{
    if (!m_pTable)
        return;
    const int kind = _wtoi(m_comboKind.GetValue());
    if (kind == m_grid.GetLiangType())
        return;
    if (m_pTable->GetRowCount() > 0 &&
        UIFunction::KVMessageBox(L"切换构件类型将清除之前梁表做的修改,是否切换（Y/N）", L"", 4) != IDYES) {
        m_comboKind.SetValue(KindText(m_grid.GetLiangType()));
        return;
    }
    // The old rows go and the emptied table is bound again before the kind changes, so the grid
    // does not take rows of the old kind into the new one.
    m_pTable->Reset();
    m_grid.SetDataSet(m_pTable);
    if (!m_grid.ChangeLiangType(kind))
        UIFunction::KVMessageBox(L"类型更换失败!", L"", 0);
    m_grid.RenumberMembers();
    m_grid.Repaint();
    UpdateButtonStates();
}

int CDlgTable_LianLiang::ExtractRows()
{
    CZhu_LiangTableInfo::LianLiangRows rows;
    if (!CZhu_LiangTableInfo().GetLianLiangTableFromProject(m_grid.GetLiangType(), rows))
        return 0;
    using T = CKvLianLiangTable;
    m_pTable->Reset();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CZhu_LiangTableInfo::CKvLianLiangTableInfo& from = rows[i];
        FloorFigures f;
        const int r = AppendExtractedRow(from.floorId, f);
        m_pTable->SetAsInteger(T::FloorID, r, from.floorId);
        m_pTable->SetAsDouble(T::FLOORSHOWID, r, f.showId);
        m_pTable->SetAsString(T::LIANGNAME, r, from.name);
        // The worker's top is relative to the surface of the floor's last storey. With top 3.3, 3
        // storeys of 3300 mm and surface 6.0 the cell shows 3.3 + 6.6 + 6.0 = "15.900".
        m_pTable->SetAsString(T::TBG, r,
                              ScheduleElevationText(from.top + (f.storeys - 1) * f.height / 1000.0 + f.elevation));
        m_pTable->SetAsString(T::LCBH, r, from.floorText);
        m_pTable->SetAsString(T::JMCC, r, from.jm);
        m_pTable->SetAsString(T::SBZJ, r, from.stcj);
        m_pTable->SetAsString(T::XBZJ, r, from.xbtcj);
        m_pTable->SetAsString(T::YJ, r, from.cmyj);
        m_pTable->SetAsString(T::KJ, r, from.kj);
    }
    return 1;
}

int CDlgTable_LianLiang::ConvertRow(int row, CString& message)
{
    using T = CKvLianLiangTable;
    CZhu_LiangTableInfo::CKvLianLiangTableInfo to;
    CString top, floorText;
    // The floor text is read twice: once for the worker row and once for the expansion into floor
    // ids below.
    if (!ReadChecked({{T::JMCC, &to.jm}, {T::SBZJ, &to.stcj}, {T::XBZJ, &to.xbtcj}, {T::YJ, &to.cmyj}, {T::KJ, &to.kj},
                      {T::LCBH, &to.floorText}, {T::LIANGNAME, &to.name}, {T::TBG, &top}, {T::LCBH, &floorText}},
                     row, message))
        return 0;
    double lower = 0.0, upper = 0.0;
    if (!ParseTopElevationBounds(top, lower, upper)) {
        // A text can pass the checked reads and still give no bounds. The refusal is raised on the
        // grid first, because the message is then fetched from there.
        m_grid.RefuseValue(T::TBG, row, top);
        message = m_grid.GetLastCheckMessage();
        return 0;
    }
    AcArray<int> floors;
    GetFloorIdsOfFloorText(*GetSharedFloorCC(), floorText, floors);
    for (int i = 0; i < floors.length(); ++i) {
        const FloorFigures f = FiguresOf(floors[i]);
        double v = 0.0;
        // The last floor is tested before the first, so a row with a single floor takes the upper
        // bound. With "3.200~4.500" over three floors the first gets 3.2, the middle one its own
        // top and the last 4.5.
        if (i == floors.length() - 1) {
            v = upper;
        } else if (i == 0) {
            v = lower;
        } else {
            // A floor inside the range takes its own top; that is already an absolute
            // elevation, so the floor's surface is not added to it.
            double topMm = 0.0;
            CProjectFloorOpr::GetFloorTopBg(floors[i], topMm);
            v = kvcommon::ConvertMmToM(topMm);
        }
        CZhu_LiangTableInfo::CKvLianLiangTableInfo copy = to;
        copy.floorId = floors[i];
        // The reverse of the sum in ExtractRows: 15.9 on a floor of 3 storeys of 3300 mm with its
        // surface at 6.0 gives 15.9 - 6.6 - 6.0 = 3.3.
        copy.top = v - (f.storeys - 1) * f.height / 1000.0 - f.elevation;
        m_applyRows.Add(copy);
    }
    return 1;
}

int CDlgTable_LianLiang::RunApplyWorker(CUIntArray& /*ids*/)
{
    return CZhu_LiangTableInfo().ApplyLianLiangTable(m_grid.GetLiangType(), m_applyRows, m_bOverwrite);
}
