/*
 * Turns a click on a finding in the result tree into highlighted walls and a zoom to them, and
 * lets the selected walls be given private attributes. Rows are told apart by their data: one with
 * handle text is a finding, one without is a heading, and type and wall headings stand for the
 * findings below them. The selected ids are the shared state, set by a row change, read by the
 * attribute button and un-highlighted on cancel. The panel owns the data set and the grid only
 * points to it, so the grid is detached before the set is deleted.
 */
#include "wall_column/DlgShowCheckDZQ.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>

#include "cad/AcAxDocLock.h"
#include "cad/AcDbLine.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint3dArray.h"
#include "common/DialogTemplateParts.h"
#include "common/KvAcDbOpenAction.h"
#include "mfc/Arrays.h"
#include "mfc/CDataExchange.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/ui/SL_UIFunction.h"
#include "suite/ui/VirtualGridCtrl.h"

namespace {

constexpr const wchar_t* kSource = L".\\DlgShowCheckDZQ";
// The height of the view, in drawing units, that "Zoom c" is given after the centre point.
constexpr int kZoomHeight = 1500;

void registerShowCheckDZQTemplate()
{
    using namespace tessarel::module;
    using D = CDlgShowCheckDZQ;
    tessarel::mfc::DialogTemplate dialog = templateDialog(D::IDD, L"短肢墙检查", {0, 0, 260, 220}, WS_CAPTION | WS_SYSMENU);
    tessarel::mfc::ControlTemplate ok = templateButton(IDOK, L"确定", {96, 198, 146, 212}, BS_DEFPUSHBUTTON);
    // The default button exists but is not shown, which leaves the attribute and cancel buttons
    // visible.
    ok.hidden = true;
    tessarel::mfc::ControlTemplate grid =
        templateControl(tessarel::mfc::ControlKind::Custom, D::IDC_GRID, L"", WS_TABSTOP, {6, 6, 254, 190});
    // A custom control is created from a window class, so the name must be set before the template
    // is copied into the list.
    grid.className = VIRTUAL_GRID_CLASS;
    dialog.controls = {
        grid,
        templateButton(D::IDC_PRIVATEATTR, L"设置私有属性", {6, 198, 76, 212}),
        ok,
        templateButton(IDCANCEL, L"取消", {204, 198, 254, 212}),
    };
    registerModuleDialogs({dialog});
}

// A number as "%f" writes it, with "." whatever the locale.
std::wstring fixed(double value)
{
    char buffer[64];
    // A decimal comma would be read as a separator between coordinates. The function writes no
    // terminating zero, so the string ends at result.ptr: 1234.5 becomes "1234.500000".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::wstring(buffer, result.ptr);
}

// The ids of handle texts joined with "|"; texts that name no object are left out.
void appendIds(const CString& handles, AcArray<AcDbObjectId>& ids)
{
    // For "1A|2B|" start goes from 0 to 3 to 6, the length, and the loop ends, so a closing bar
    // adds no empty text. Without the closing bar the last text runs to the end of the string.
    int start = 0;
    while (start < handles.GetLength()) {
        int end = handles.Find(L'|', start);
        if (end < 0)
            end = handles.GetLength();
        const AcDbObjectId id = SL_UIFunction::sHandle2ObjectID(handles.Mid(start, end - start));
        if (!id.isNull())
            ids.append(id);
        start = end + 1;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgShowCheckDZQ, CAcUiDialog)
ON_NOTIFY(TGN_ITEMCHANGED, CDlgShowCheckDZQ::IDC_GRID, &CDlgShowCheckDZQ::OnGridItemChanged)
ON_BN_CLICKED(CDlgShowCheckDZQ::IDC_PRIVATEATTR, &CDlgShowCheckDZQ::OnSetPrivateAttr)
END_MESSAGE_MAP()

CDlgShowCheckDZQ::CDlgShowCheckDZQ(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    registerShowCheckDZQTemplate();
}

CDlgShowCheckDZQ::~CDlgShowCheckDZQ()
{
    // The grid must let go of the set before it is deleted. After OnCancel the pointer is already
    // null and the delete does nothing.
    m_grid.SetDataSet(nullptr);
    delete m_pDataSet;
}

void CDlgShowCheckDZQ::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
}

void CDlgShowCheckDZQ::OnGridItemChanged(NMHDR* header, LRESULT* result)
{
    if (result)
        *result = 0;
    // The notification header is the first part of the grid's larger item structure, which carries
    // the row. Rows count from 1, and after OnCancel there is no data set to look in.
    const int row = reinterpret_cast<NM_TREEGRIDITEM*>(header)->nRow;
    if (!m_pDataSet || row < 1 || row > m_pDataSet->GetRowCount())
        return;
    const CString comid = m_pDataSet->GetAsString(L"comid", row);
    const CString handle = m_pDataSet->GetAsString(L"handle", row);
    const int comidnumber = m_pDataSet->GetAsInteger(L"comidnumber", row);
    if (handle.IsEmpty()) {
        // A type row is known by comid -173 and a wall row by a comidnumber other than 0. Title
        // and category rows have neither and leave the present selection and its highlight alone.
        if (comid != L"-173" && comidnumber == 0)
            return;
        AcAxDocLock lock;
        KvFun::ent::UnHighLight(m_arrSelIds);
        m_arrSelIds.removeAll();
        CStringArray handles;
        // A heading only gathers its walls for the attribute button; it neither highlights them
        // nor moves the view.
        CollectGroupHandles(row, handles);
        for (INT_PTR i = 0; i < handles.GetSize(); ++i)
            appendIds(handles[i], m_arrSelIds);
        return;
    }
    AcArray<AcDbObjectId> ids;
    appendIds(handle, ids);
    {
        // The block ends the document lock before the zoom command is sent. The old highlight is
        // removed while m_arrSelIds still lists its walls.
        AcAxDocLock lock;
        KvFun::ent::UnHighLight(m_arrSelIds);
        m_arrSelIds.removeAll();
        KvFun::ent::HighLight(ids);
    }
    if (ids.isEmpty())
        return;
    // The first wall decides for the whole finding: with a component operator the boundaries set
    // the view, otherwise the entity is treated as a line.
    if (SLPubFun::GetGJOpSuitable(ids[0]))
        ZoomToBoundary(ids);
    else
        ZoomToLineCentre(ids[0]);
    // Remembered so that the next row change or cancel can remove this highlight.
    m_arrSelIds = ids;
    KvFun::cad::FlashGraphics();
}

void CDlgShowCheckDZQ::CollectGroupHandles(int row, CStringArray& handles)
{
    if (!m_pDataSet)
        return;
    const bool underType = m_pDataSet->GetAsString(L"comid", row) == L"-173";
    // Take a type row followed by wall A, two findings, wall B and one finding. From the type row
    // all three handles are gathered, passing over A and B. From wall A only its two are, as B
    // ends the group. A further type, category or title row has comidnumber 0 and ends either.
    for (int r = row + 1; r <= m_pDataSet->GetRowCount(); ++r) {
        const CString handle = m_pDataSet->GetAsString(L"handle", r);
        if (!handle.IsEmpty()) {
            handles.Add(handle);
            continue;
        }
        // Under a type row the next member's findings follow; anything else ends the group.
        if (underType && m_pDataSet->GetAsInteger(L"comidnumber", r) != 0)
            continue;
        break;
    }
}

void CDlgShowCheckDZQ::ZoomToBoundary(const AcArray<AcDbObjectId>& walls)
{
    AcGePoint3dArray vertices;
    for (int i = 0; i < walls.length(); ++i) {
        CGjOp* op = SLPubFun::GetGJOpSuitable(walls[i]);
        if (!op)
            continue;
        AcGePoint3dArray pts;
        AcGeDoubleArray bulges;
        if (!op->GetBoundary(walls[i], pts, bulges))
            return;
        vertices.append(pts);
    }
    if (vertices.length() <= 1)
        return;
    // The box starts from a real vertex, since starting from zero would draw the origin into the
    // view.
    AcGePoint3d low = vertices[0], high = vertices[0];
    for (int i = 1; i < vertices.length(); ++i) {
        low.x = std::min(low.x, vertices[i].x);
        low.y = std::min(low.y, vertices[i].y);
        high.x = std::max(high.x, vertices[i].x);
        high.y = std::max(high.y, vertices[i].y);
    }
    // Corners 0, 0 and 3000, 200 give "Zoom w 0.000000,0.000000,0.000000
    // 3000.000000,200.000000,0.000000".
    const std::wstring line = L"Zoom w " + fixed(low.x) + L"," + fixed(low.y) + L"," + fixed(0.0) + L" " +
                              fixed(high.x) + L"," + fixed(high.y) + L"," + fixed(0.0);
    SL_UIFunction::sendCmdLine(line.c_str(), 1);
}

void CDlgShowCheckDZQ::ZoomToLineCentre(const AcDbObjectId& entity)
{
    if (!entity.isValid())
        return;
    TKvAcDbOpenAcTion<AcDbLine> open;
    AcDbLine* line = nullptr;
    if (open.Open(line, entity, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return;
    // Both ends are copied before the line is closed, after which the pointer is not used.
    const AcGePoint3d a = line->startPoint(), b = line->endPoint();
    open.Close();
    const std::wstring text = L"Zoom c " + fixed((a.x + b.x) / 2.0) + L"," + fixed((a.y + b.y) / 2.0) + L"," +
                              fixed((a.z + b.z) / 2.0) + L" " + std::to_wstring(kZoomHeight);
    SL_UIFunction::sendCmdLine(text.c_str(), 1);
}

void CDlgShowCheckDZQ::OnSetPrivateAttr()
{
    AcArray<AcDbObjectId> valid;
    // The panel stays open while the drawing is edited, so ids picked earlier are filtered before
    // they reach the attribute dialog.
    KvFun::ent::GetObjectValid(m_arrSelIds, valid);
    if (valid.isEmpty())
        return;
    SubCallBack::SubLogiKernel::PrivateAttrDlgFn dialog = nullptr;
    if (SubCallBack::SubLogiKernel::Get_PrivateAttr_Dlg(dialog) && dialog)
        dialog(valid);
}

void CDlgShowCheckDZQ::OnCancel()
{
    try {
        AcAxDocLock lock;
        KvFun::ent::UnHighLight(m_arrSelIds);
        for (int r = 1; m_pDataSet && r <= m_pDataSet->GetRowCount(); ++r) {
            // FillCheckResult writes 0 here for its rows, so a set filled there has nothing to
            // erase.
            if (m_pDataSet->GetAsInteger(L"needdelhandle", r) <= 0)
                continue;
            AcArray<AcDbObjectId> ids, valid;
            appendIds(m_pDataSet->GetAsString(L"handle", r), ids);
            KvFun::ent::GetObjectValid(ids, valid);
            for (int i = 0; i < valid.length(); ++i)
                KvFun::ent::Erase(valid[i]);
        }
        // Only now, because the loop above still reads the set. The null pointer makes later row
        // notifications return at once.
        m_grid.SetDataSet(nullptr);
        delete m_pDataSet;
        m_pDataSet = nullptr;
    } catch (const std::exception&) {
        // The base call stands after the handler, so the panel closes even when the cleanup fails.
        SL_UIFunction::sendErrorMsg(1000);
    }
    CAcUiDialog::OnCancel();
}
