/*
 * Runs the window side of a panel that edits the spans of one beam support: binding, showing,
 * layout, tooltips and the face and multi-stirrup switches. SetLiangZZ binds a support, then
 * ReloadGrid fills the grid from it, and a hide drops the grid's data set again. The handlers
 * share m_zzId and that set through GridDataSet, RowValue and WriteKuaLabel. Spans and grid rows
 * count from 0 here while data set rows count from 1, so each crossing between them adds or takes
 * 1.
 */
#include "beam/panels/Dialog_LiangPFInput.h"

#include "beam/commands/LiangHIM.h"
#include "beam/logic/LiangLogic.h"
#include "beam/panels/LiangPanelTemplates.h"
#include "cad/AcAxDocLock.h"
#include "cad/AcTransactionManager.h"
#include "cad/AcedCommandLine.h"
#include "common/CommonLogic_Components.h"
#include "common/CurTransactionManager.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CProjectVar.h"
#include "suite/project/CSLComponentManager.h"

#include <cwchar>
#include <iterator>

BEGIN_MESSAGE_MAP(CDialog_LiangPFInput, CKvDialogBase)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_COPYKUA, &CDialog_LiangPFInput::OnCopyKua)
ON_BN_CLICKED(IDC_PASTEKUA, &CDialog_LiangPFInput::OnPasteKua)
ON_BN_CLICKED(IDC_INPUTCOLUMN, &CDialog_LiangPFInput::OnInputColumn)
ON_BN_CLICKED(IDC_CLEARCOLUMN, &CDialog_LiangPFInput::OnClearColumn)
ON_BN_CLICKED(IDC_REVERSEKUA, &CDialog_LiangPFInput::OnReverseKua)
ON_BN_CLICKED(IDC_REVERSEGJDATA, &CDialog_LiangPFInput::OnReverseGJData)
ON_BN_CLICKED(IDC_XTGJDH, &CDialog_LiangPFInput::OnXTGJDH)
ON_BN_CLICKED(IDC_SWITCHFACE, &CDialog_LiangPFInput::OnSwitchFace)
ON_BN_CLICKED(IDC_HELPREG, &CDialog_LiangPFInput::OnHelp)
ON_BN_CLICKED(IDC_UPDATESECTION, &CDialog_LiangPFInput::OnUpdateSectionType)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFFFFFF, &CDialog_LiangPFInput::OnToolTipText)
ON_NOTIFY(VGN_CELLFOCUSED, IDC_GRID, &CDialog_LiangPFInput::OnGridCellFocused)
ON_NOTIFY(VGN_EDITCHECK, IDC_GRID, &CDialog_LiangPFInput::OnPlaneNotationEndEdit)
ON_NOTIFY(VGN_EDITFINISHED, IDC_GRID, &CDialog_LiangPFInput::OnGridEditFinished)
ON_NOTIFY(VGN_EDITBUTTON, IDC_GRID, &CDialog_LiangPFInput::OnGridEditButton)
ON_BN_CLICKED(IDC_MULTIGJ, &CDialog_LiangPFInput::OnMultiGJ)
END_MESSAGE_MAP()

CDialog_LiangPFInput::CDialog_LiangPFInput(CWnd* parent) : CKvDialogBase(IDD, parent)
{
    RegisterLiangPanelTemplates();
}

CDialog_LiangPFInput::~CDialog_LiangPFInput()
{
    // The panel owns the grid's data set.
    NDataModelDataSet* set = m_grid.GetDataSet(0);
    // Detached before the delete, so the grid does not hold a pointer to a freed set.
    m_grid.SetDataSet(nullptr);
    delete set;
}

void CDialog_LiangPFInput::DoDataExchange(CDataExchange* dx)
{
    CKvDialogBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Check(dx, IDC_MULTIGJ, m_bMultiGJ);
}

BOOL CDialog_LiangPFInput::OnInitDialog()
{
    CKvDialogBase::OnInitDialog();
    // WM_SIZE can arrive while the window is still being built. Until this flag is set, OnSize
    // stops after its base call and leaves the grid alone.
    m_bLayoutReady = 1;
    EnableToolTips(TRUE);
    return TRUE;
}

int CDialog_LiangPFInput::SetLiangZZ(AcDbObjectId zzId, int comId)
{
    // Looks up the type of the component bound so far, so it has to run before m_nComId changes.
    // The next load compares it with the new type and reloads the grid face only when the two
    // differ.
    m_nPrevComType = CSLComponentManager::Instance()->GetComType(m_nComId);
    // A remembered span names a row of the support it was copied from; pasting it into
    // another support would write a span the user never copied.
    if (zzId != m_zzId)
        m_nCopyRow = -1;
    m_zzId = zzId;
    m_nComId = comId;
    AcDbObjectIdArray beams;
    return CLiangLogic::Instance()->GetLiang(zzId, beams) ? 1 : 0;
}

void CDialog_LiangPFInput::ReloadGrid()
{
    // The flag is read before the load, because the load ends in ApplyFaceMode, which uses it to
    // show or hide the zkj and ykj columns. UpdateData comes last and puts the flag into the check
    // box.
    ReadMultiGJ();
    LoadPlaneNotationGrid();
    UpdateData(FALSE);
}

void CDialog_LiangPFInput::ShowPanel(int show)
{
    // After a hide GridDataSet returns null, which is why the handlers test it. The next load
    // creates a new set.
    if (show == SW_HIDE) {
        NDataModelDataSet* set = m_grid.GetDataSet(0);
        m_grid.SetDataSet(nullptr);
        delete set;
    }
    ShowWindow(show);
}

void CDialog_LiangPFInput::ClearKuaSelection()
{
    CLiangHIM::Instance()->SetAllKuaSelected(m_zzId, 0);
}

void CDialog_LiangPFInput::ReadMultiGJ()
{
    m_bMultiGJ = CommonLogic::IsZZMultiGJ(m_zzId);
    if (CWnd* check = GetDlgItem(IDC_MULTIGJ))
        check->EnableWindow(CProjectVar::GetRunMode() != 0);
}

void CDialog_LiangPFInput::OnMultiGJ()
{
    AcAxDocLock lock;
    m_bMultiGJ = m_bMultiGJ ? 0 : 1;
    CommonLogic::SetZZMultiGJ(m_zzId, m_bMultiGJ);
    // The mode stays the same, but the columns that depend on the flag have to be worked out
    // again.
    ApplyFaceMode(m_nFaceMode);
    FlushDrawing();
}

void CDialog_LiangPFInput::OnSwitchFace()
{
    // The mode is a bit set that steps through 1, 2 and 3: geometry, rebar, both. From 3 the sum
    // gives 0, which would hide both groups, so it becomes 1 again.
    m_nFaceMode = (m_nFaceMode + 1) % 4;
    if (m_nFaceMode == 0)
        m_nFaceMode = kFaceGeometry;
    ApplyFaceMode(m_nFaceMode);
}

void CDialog_LiangPFInput::OnXTGJDH() {}

void CDialog_LiangPFInput::OnSize(UINT type, int cx, int cy)
{
    CKvDialogBase::OnSize(type, cx, cy);
    CWnd* copyButton = GetDlgItem(IDC_COPYKUA);
    if (!m_bLayoutReady || !m_grid.GetSafeHwnd() || !copyButton)
        return;
    CRect window;
    GetWindowRect(&window);
    ScreenToClient(&window);
    CRect button;
    copyButton->GetWindowRect(&button);
    ScreenToClient(&button);
    m_grid.MoveWindow(CRect(window.left + 5, button.bottom + 5, window.right - 5, window.bottom - 5));
    m_grid.Invalidate();
}

void CDialog_LiangPFInput::LayoutGrid(const CRect& rect)
{
    CWnd* copyButton = GetDlgItem(IDC_COPYKUA);
    if (!m_grid.GetSafeHwnd() || !copyButton)
        return;
    CRect button;
    copyButton->GetWindowRect(&button);
    // Only the size of the rectangle counts, not its origin. With a button 23 high and a rectangle
    // 300 high, the grid starts at 36 and is 255 high, so it ends at 291, 9 above the bottom.
    const int top = button.Height() + 13;
    m_grid.MoveWindow(0, top, rect.Width(), rect.Height() - button.Height() - 22);
}

BOOL CDialog_LiangPFInput::OnToolTipText(UINT, NMHDR* header, LRESULT* result)
{
    auto* tip = reinterpret_cast<TOOLTIPTEXTW*>(header);
    // With this flag idFrom holds the window handle of the control instead of its id. The id is
    // therefore fetched from the window below, and other requests are left to default handling.
    if (!(tip->uFlags & TTF_IDISHWND))
        return FALSE;
    const CWnd* tool = CWnd::FromHandle(reinterpret_cast<HWND>(header->idFrom));
    const int id = tool ? tool->GetDlgCtrlID() : 0;
    const wchar_t* text = id == IDC_SWITCHFACE ? L"界面切换" : id == IDC_HELPREG ? L"帮助" : nullptr;
    if (!text)
        return FALSE;
    // wcsncpy adds no terminator when the text fills the buffer, so the last character is set by
    // hand.
    wcsncpy(tip->szText, text, std::size(tip->szText) - 1);
    tip->szText[std::size(tip->szText) - 1] = L'\0';
    tip->lpszText = tip->szText;
    *result = 0;
    return TRUE;
}

NDataModelDataSet* CDialog_LiangPFInput::GridDataSet() const
{
    return m_grid.GetDataSet(0);
}

CString CDialog_LiangPFInput::RowValue(int kua, const CString& field) const
{
    const NDataModelDataSet* set = GridDataSet();
    // Without a set the result is empty text, which the numeric callers read as 0.
    return set ? set->GetAsString(field, kua + 1) : CString();
}

// Changes the span in the drawing only; a caller that also wants the grid to show the value writes
// it into the data set itself.
int CDialog_LiangPFInput::WriteKuaLabel(int kua, const CString& field, const CString& value)
{
    return CLiangLogic::Instance()->SetLabel(m_zzId, kua, field, value);
}

void CDialog_LiangPFInput::FlushDrawing() const
{
    if (AcTransactionManager* transactions = GetCurTransactionManager())
        transactions->flushGraphics();
    acedUpdateDisplay();
}
