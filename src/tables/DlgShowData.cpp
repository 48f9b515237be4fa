// The generic member data panel: its window, what it shows of a set, where it sits, the keys
// typed in it and the step to the next rebar position.
#include "tables/DlgShowData.h"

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
#include "win32/Sleep.h"
#include "win32/Window.h"

namespace {

constexpr WPARAM kEscape = 27;
constexpr WPARAM kTab = 9;
constexpr const wchar_t* kFace = L"ShowDlgData";
constexpr int kRowHeight = 20;
constexpr COLORREF kFixedColor = 0xFFFFFF;
constexpr DWORD kKeyUpPause = 100;

} // namespace

IMPLEMENT_DYNAMIC(CDlgShowData, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgShowData, CAcUiDialog)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDlgShowData::OnCheckCursor)
ON_MESSAGE(WM_CHAR, &CDlgShowData::OnChar)
ON_NOTIFY(VGN_CELLFOCUSED, CDlgShowData::IDC_GRID, &CDlgShowData::OnGridCellFocused)
ON_NOTIFY(VGN_EDITCHECK, CDlgShowData::IDC_GRID, &CDlgShowData::OnGridBeforeEdit)
ON_NOTIFY(VGN_EDITFINISHED, CDlgShowData::IDC_GRID, &CDlgShowData::OnGridAfterEdit)
ON_MESSAGE(WM_SHOWDATA_NEXT, &CDlgShowData::OnNextPos)
END_MESSAGE_MAP()

CDlgShowData::CDlgShowData() : CAcUiDialog(IDD)
{
    // The beam data panel's template: one grid filling the panel.
    RegisterLiangPanelTemplates();
}

CDlgShowData::~CDlgShowData() = default;

void CDlgShowData::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CDlgShowData::OnInitDialog()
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

void CDlgShowData::PostNcDestroy()
{
    m_grid.SetDataSet(nullptr);
    delete m_pDataSet;
    m_pDataSet = nullptr;
    CAcUiDialog::PostNcDestroy();
    delete this;
}

void CDlgShowData::BindDataSet(NDataModelDataSet* set)
{
    if (m_pDataSet) {
        m_grid.SetEditing(FALSE);
        m_grid.SetDataSet(nullptr);
        // The set bound again stays: it is still the one shown.
        if (m_pDataSet != set)
            delete m_pDataSet;
    }
    m_pDataSet = set;
    m_grid.SetDataSet(set);

    const int rows = m_grid.GetRowCount();
    m_nContentHeight = m_grid.GetHeader()->GetHeight() + rows * m_grid.GetRowHeight();
    m_nContentWidth = 0;
    const int columns = m_grid.GetColumnCount();
    if (set && set->GetRowCount() == 1 && columns == 2) {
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

namespace {

FloatingPanelContent contentOf(int leftMargin, int gridTop, int width, int height)
{
    FloatingPanelContent content;
    content.leftMargin = leftMargin;
    content.topOffset = gridTop;
    content.width = width;
    content.height = height;
    return content;
}

} // namespace

void CDlgShowData::PlacePanel()
{
    AcAxDocLock lock;
    if (!PlaceFloatingPanel(*this, m_ptPick, contentOf(m_nLeftMargin, m_nGridTop, m_nContentWidth, m_nContentHeight)))
        HidePanel();
}

int CDlgShowData::IsOutsideDrawing() const
{
    return IsFloatingPanelOutside(m_ptPick, contentOf(m_nLeftMargin, m_nGridTop, m_nContentWidth, m_nContentHeight))
               ? 1
               : 0;
}

void CDlgShowData::HidePanel()
{
    if (m_grid.GetEditing())
        m_grid.SetEditing(FALSE);
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE);
}

BOOL CDlgShowData::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYUP) {
        Sleep(kKeyUpPause);
        return TRUE;
    }
    return CAcUiDialog::PreTranslateMessage(message);
}

void CDlgShowData::OnSize(UINT type, int cx, int cy)
{
    CAcUiDialog::OnSize(type, cx, cy);
}

void CDlgShowData::OnLButtonDown(UINT flags, CPoint point)
{
    CAcUiDialog::OnLButtonDown(flags, point);
}

LRESULT CDlgShowData::OnCheckCursor(WPARAM, LPARAM)
{
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    m_grid.SetSkipFlag(client.PtInRect(cursor) ? 1 : 0);
    return 1;
}

void CDlgShowData::OnGridCellFocused(NMHDR*, LRESULT* result)
{
    *result = 0;
}

LRESULT CDlgShowData::OnChar(WPARAM character, LPARAM flags)
{
    if (character == kEscape)
        return 0;
    if (character == kTab) {
        OnNextPos(0, 0);
        return 1;
    }
    m_grid.SetFocus();
    m_grid.SendMessage(WM_CHAR, character, flags);
    return 0;
}

LRESULT CDlgShowData::OnNextPos(WPARAM, LPARAM)
{
    // The view may move while the next position is looked for; the filter follows it again
    // once the panel is placed, and also when there is no next position.
    StopWinMsgFilter();
    AcDbObjectId nextZZ;
    AcGePoint3d nextPt;
    NDataModelDataSet* parms = nullptr;
    if (!CLiangHIM::Instance()->GetNextGJPos(m_zzId, m_ptPick, nextZZ, nextPt, parms)) {
        StartWinMsgFilter();
        return 0;
    }
    BindDataSet(parms);
    m_zzId = nextZZ;
    m_ptPick = nextPt;
    if (IsOutsideDrawing())
        CommonLogic::CenterViewAt(m_ptPick);
    PlacePanel();
    SetActiveWindow();
    m_grid.SetFocus();
    StartWinMsgFilter();
    return 0;
}
