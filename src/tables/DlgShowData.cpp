// The generic member data panel: its window, the cursor check and the step to the next rebar
// position.
#include "tables/DlgShowData.h"

IMPLEMENT_DYNAMIC(CDlgShowData, CShowDataPanel)

BEGIN_MESSAGE_MAP(CDlgShowData, CShowDataPanel)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDlgShowData::OnCheckCursor)
ON_NOTIFY(VGN_EDITCHECK, CDlgShowData::IDC_GRID, &CDlgShowData::OnGridBeforeEdit)
ON_NOTIFY(VGN_EDITFINISHED, CDlgShowData::IDC_GRID, &CDlgShowData::OnGridAfterEdit)
ON_MESSAGE(WM_SHOWDATA_NEXT, &CDlgShowData::OnNextPos)
END_MESSAGE_MAP()

CDlgShowData::CDlgShowData() = default;

CDlgShowData::~CDlgShowData() = default;

void CDlgShowData::PostNcDestroy()
{
    DeleteShownSet();
    CAcUiDialog::PostNcDestroy();
    delete this;
}

LRESULT CDlgShowData::OnCheckCursor(WPARAM, LPARAM)
{
    m_grid.SetSkipFlag(IsCursorInside() ? 1 : 0);
    return 1;
}

LRESULT CDlgShowData::OnNextPos(WPARAM, LPARAM)
{
    return StepToNextPos(m_ptPick);
}
