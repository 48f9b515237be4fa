#include "tables/ShowDataPanel.h"

#include "beam/commands/LiangHIM.h"
#include "beam/panels/LiangPanelTemplates.h"
#include "cad/AcAxDocLock.h"
#include "common/CommonLogic_View.h"
#include "common/FloatingPanelPlacement.h"
#include "common/KvWinMsgHook.h"
#include "mfc/CDataExchange.h"
#include "mfc/CRect.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/ui/CGridFaceManager.h"
#include "win32/Cursor.h"
#include "win32/DiagnosticLog.h"
#include "win32/Sleep.h"
#include "win32/Window.h"

#include <sstream>

namespace {

constexpr WPARAM kEscape = 27;
constexpr WPARAM kTab = 9;
constexpr const wchar_t* kFace = L"ShowDlgData";
constexpr int kRowHeight = 20;
constexpr COLORREF kFixedColor = 0xFFFFFF;
// Key releases are swallowed, each after this pause.
constexpr DWORD kKeyUpPause = 100;

} // namespace

IMPLEMENT_DYNAMIC(CShowDataPanel, CAcUiDialog)

BEGIN_MESSAGE_MAP(CShowDataPanel, CAcUiDialog)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(WM_CHAR, &CShowDataPanel::OnChar)
ON_NOTIFY(VGN_CELLFOCUSED, CShowDataPanel::IDC_GRID, &CShowDataPanel::OnGridCellFocused)
END_MESSAGE_MAP()

CShowDataPanel::CShowDataPanel() : CAcUiDialog(IDD)
{
    // The beam data panel's template: one grid filling the panel.
    RegisterLiangPanelTemplates();
}

CShowDataPanel::~CShowDataPanel() = default;

void CShowDataPanel::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CShowDataPanel::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    m_grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(kFace));
    m_grid.SetRowHeight(kRowHeight);
    m_grid.SetFixedColor(kFixedColor);
    m_grid.SetFixedCount(1);
    m_pValueSection = m_grid.GetHeader()->GetSection(1);
    if (m_pValueSection)
        m_strValueCaption = m_pValueSection->GetCaption();
    CRect panel;
    CRect grid;
    GetWindowRect(&panel);
    m_grid.GetWindowRect(&grid);
    m_nGridTop = grid.top - panel.top;
    m_nGridLeft = grid.left - panel.left;
    m_nLeftMargin = m_nGridLeft;
    return TRUE;
}

void CShowDataPanel::DeleteShownSet()
{
    NDataModelDataSet* set = m_grid.GetDataSet(0);
    m_grid.SetDataSet(nullptr);
    delete set;
}

void CShowDataPanel::PrepareSet(NDataModelDataSet*) {}

void CShowDataPanel::ShowSet(NDataModelDataSet* set)
{
    if (NDataModelDataSet* shown = m_grid.GetDataSet(0)) {
        m_grid.SetEditing(FALSE);
        m_grid.SetDataSet(nullptr);
        // The same set shown again stays: it is still the one shown.
        if (shown != set)
            delete shown;
    }
    PrepareSet(set);
    m_grid.SetDataSet(set);

    const int rows = m_grid.GetRowCount();
    m_nContentHeight = m_grid.GetHeader()->GetHeight() + rows * m_grid.GetRowHeight();
    m_nContentWidth = 0;
    const int columns = m_grid.GetColumnCount();
    if (set && rows == 1 && columns == 2) {
        // The name column lies left of the visible part; the value column is headed by the name.
        m_nLeftMargin = m_grid.GetColumn(0)->GetWidth() + m_nGridLeft;
        m_nContentWidth = m_grid.GetColumn(1)->GetWidth();
        if (m_pValueSection)
            m_pValueSection->SetCaption(set->GetAsString(m_grid.GetColumn(0)->GetCaption(), 1));
    } else {
        m_nLeftMargin = m_nGridLeft;
        if (m_pValueSection)
            m_pValueSection->SetCaption(m_strValueCaption);
        for (int c = 0; c < columns; ++c)
            m_nContentWidth += m_grid.GetColumn(c)->GetWidth();
    }
    const int row = m_grid.GetRow() >= 0 && m_grid.GetRow() < rows ? m_grid.GetRow() : 0;
    if (rows > 0)
        m_grid.SetCursor(CGridCell{1, row}, TRUE, TRUE);
}

void CShowDataPanel::PlaceAt(const AcGePoint3d& anchor)
{
    AcAxDocLock lock;
    const FloatingPanelContent content{m_nLeftMargin, m_nGridTop, m_nContentWidth, m_nContentHeight};
    if (PlaceFloatingPanel(*this, anchor, content))
        return;
    HidePanel();
    // A person would see no panel at all: the log says where it would have shown.
    std::ostringstream where;
    where << "the data panel at " << anchor.x << "," << anchor.y
          << " lies outside the drawing window and stays hidden (a zoom that shows the point shows it)";
    tessarel::diag::write(where.str());
}

bool CShowDataPanel::IsOutsideAt(const AcGePoint3d& anchor) const
{
    return IsFloatingPanelOutside(anchor, FloatingPanelContent{m_nLeftMargin, m_nGridTop, m_nContentWidth,
                                                               m_nContentHeight});
}

void CShowDataPanel::HidePanel()
{
    m_grid.SetEditing(FALSE);
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE);
}

bool CShowDataPanel::IsCursorInside() const
{
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    return client.PtInRect(cursor) != 0;
}

LRESULT CShowDataPanel::StepToNextPos(AcGePoint3d& anchor)
{
    // The view may move while the next position is looked for; the filter follows it again
    // once the panel is placed, and also when there is no next position.
    StopWinMsgFilter();
    AcDbObjectId nextZZ;
    AcGePoint3d nextPt;
    NDataModelDataSet* parms = nullptr;
    if (!CLiangHIM::Instance()->GetNextGJPos(m_zzId, anchor, nextZZ, nextPt, parms)) {
        StartWinMsgFilter();
        return 0;
    }
    m_zzId = nextZZ;
    ShowNextSet(parms);
    anchor = nextPt;
    if (IsOutsideAt(anchor))
        CommonLogic::CenterViewAt(anchor);
    PlaceAt(anchor);
    SetActiveWindow();
    m_grid.SetFocus();
    StartWinMsgFilter();
    return 0;
}

BOOL CShowDataPanel::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYUP) {
        Sleep(kKeyUpPause);
        return TRUE;
    }
    return CAcUiDialog::PreTranslateMessage(message);
}

void CShowDataPanel::OnSize(UINT type, int cx, int cy)
{
    CAcUiDialog::OnSize(type, cx, cy);
}

void CShowDataPanel::OnLButtonDown(UINT flags, CPoint point)
{
    CAcUiDialog::OnLButtonDown(flags, point);
}

LRESULT CShowDataPanel::OnChar(WPARAM character, LPARAM flags)
{
    if (character == kEscape)
        return 0;
    if (character == kTab) {
        OnTab();
        return 1;
    }
    m_grid.SetFocus();
    m_grid.SendMessage(WM_CHAR, character, flags);
    return 0;
}

void CShowDataPanel::OnGridCellFocused(NMHDR*, LRESULT* result)
{
    *result = kAcceptEdit;
}
