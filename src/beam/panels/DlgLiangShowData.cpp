// The beam data panel: its window, the keys typed in it and the step to the next rebar position.
#include "beam/panels/DlgLiangShowData.h"

#include "beam/commands/LiangHIM.h"
#include "beam/logic/LiangLogic.h"
#include "beam/panels/LiangPanelTemplates.h"
#include "beam/panels/ModelessDlgManager.h"
#include "common/CommonLogic_View.h"
#include "common/KvWinMsgHook.h"
#include "mfc/CDataExchange.h"
#include "mfc/CRect.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/GjParam.h"
#include "suite/ui/CGridFaceManager.h"
#include "win32/Crt.h"
#include "win32/Cursor.h"
#include "win32/Sleep.h"
#include "win32/Window.h"

namespace {

constexpr WPARAM kEscape = 27;
constexpr WPARAM kTab = 9;
constexpr const wchar_t* kFace = L"ShowDlgData";
constexpr int kRowHeight = 20;
constexpr COLORREF kFixedColor = 0xFFFFFF;
// Key releases are swallowed, each after this pause.
constexpr DWORD kKeyUpPause = 100;

} // namespace

IMPLEMENT_DYNAMIC(CDlgLiangShowData, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgLiangShowData, CAcUiDialog)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDlgLiangShowData::OnKeepFocus)
ON_MESSAGE(WM_CHAR, &CDlgLiangShowData::OnChar)
ON_NOTIFY(VGN_CELLFOCUSED, CDlgLiangShowData::IDC_GRID, &CDlgLiangShowData::OnGridCellFocused)
ON_NOTIFY(VGN_EDITCHECK, CDlgLiangShowData::IDC_GRID, &CDlgLiangShowData::OnGridEditCheck)
ON_NOTIFY(VGN_EDITFINISHED, CDlgLiangShowData::IDC_GRID, &CDlgLiangShowData::OnGridEditFinished)
ON_MESSAGE(WM_SHOWDATA_NEXT, &CDlgLiangShowData::OnNextGJPos)
END_MESSAGE_MAP()

CDlgLiangShowData::CDlgLiangShowData() : CAcUiDialog(IDD)
{
    RegisterLiangPanelTemplates();
}

CDlgLiangShowData::~CDlgLiangShowData() = default;

void CDlgLiangShowData::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CDlgLiangShowData::OnInitDialog()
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
    m_nPlaceOffset = m_nGridLeft;
    return TRUE;
}

void CDlgLiangShowData::PostNcDestroy()
{
    CModelessDlgManager::ForgetDlgLiangShowData(this);
    NDataModelDataSet* set = m_grid.GetDataSet(0);
    m_grid.SetDataSet(nullptr);
    delete set;
    CAcUiDialog::PostNcDestroy();
    delete this;
}

void CDlgLiangShowData::ReadDefaultBG()
{
    int comId = -1;
    if (!CLiangLogic::Instance()->GetLiangZZComID(m_zzId, comId))
        return;
    CString value = L"0.0";
    CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strDbg, value);
    m_dDefaultBG = _wtof(value.GetString());
}

void CDlgLiangShowData::HidePanel()
{
    if (m_grid.GetDataSet(0))
        m_grid.SetEditing(FALSE);
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE);
}

BOOL CDlgLiangShowData::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYUP) {
        Sleep(kKeyUpPause);
        return TRUE;
    }
    return CAcUiDialog::PreTranslateMessage(message);
}

void CDlgLiangShowData::OnSize(UINT type, int cx, int cy)
{
    CAcUiDialog::OnSize(type, cx, cy);
}

void CDlgLiangShowData::OnLButtonDown(UINT flags, CPoint point)
{
    CAcUiDialog::OnLButtonDown(flags, point);
}

LRESULT CDlgLiangShowData::OnKeepFocus(WPARAM, LPARAM)
{
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    m_nMouseInside = client.PtInRect(cursor) ? 1 : 0;
    return TRUE;
}

LRESULT CDlgLiangShowData::OnChar(WPARAM character, LPARAM flags)
{
    if (character == kEscape)
        return 0;
    if (character == kTab) {
        OnNextGJPos(0, 0);
        return 1;
    }
    m_grid.SetFocus();
    m_grid.SendMessage(WM_CHAR, character, flags);
    return 0;
}

LRESULT CDlgLiangShowData::OnNextGJPos(WPARAM, LPARAM)
{
    // The view may be panned while the next position is looked for; the panel follows again
    // once it is placed there.
    StopWinMsgFilter();
    AcDbObjectId nextZZ;
    AcGePoint3d nextPt;
    NDataModelDataSet* parms = nullptr;
    if (!CLiangHIM::Instance()->GetNextGJPos(m_zzId, m_ptAnchor, nextZZ, nextPt, parms)) {
        StartWinMsgFilter();
        return 0;
    }
    m_zzId = nextZZ;
    ReadDefaultBG();
    LoadDataSet(parms);
    m_ptAnchor = nextPt;
    if (IsOutsideDwgWindow())
        CommonLogic::CenterViewAt(m_ptAnchor);
    PlaceAtAnchor();
    SetActiveWindow();
    m_grid.SetFocus();
    StartWinMsgFilter();
    return 0;
}
