// The beam data panel: its window, its default elevation and the step to the next rebar position.
#include "beam/panels/DlgLiangShowData.h"

#include "beam/logic/LiangLogic.h"
#include "beam/panels/ModelessDlgManager.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/GjParam.h"
#include "win32/Crt.h"

IMPLEMENT_DYNAMIC(CDlgLiangShowData, CShowDataPanel)

BEGIN_MESSAGE_MAP(CDlgLiangShowData, CShowDataPanel)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDlgLiangShowData::OnKeepFocus)
ON_NOTIFY(VGN_EDITCHECK, CDlgLiangShowData::IDC_GRID, &CDlgLiangShowData::OnGridEditCheck)
ON_NOTIFY(VGN_EDITFINISHED, CDlgLiangShowData::IDC_GRID, &CDlgLiangShowData::OnGridEditFinished)
ON_MESSAGE(WM_SHOWDATA_NEXT, &CDlgLiangShowData::OnNextGJPos)
END_MESSAGE_MAP()

CDlgLiangShowData::CDlgLiangShowData() = default;

CDlgLiangShowData::~CDlgLiangShowData() = default;

// The manager forgets the panel before it is freed, so it keeps no dangling pointer. The delete
// comes last and requires a panel created with new; no member may be touched after it.
void CDlgLiangShowData::PostNcDestroy()
{
    CModelessDlgManager::ForgetDlgLiangShowData(this);
    DeleteShownSet();
    CAcUiDialog::PostNcDestroy();
    delete this;
}

// Leaves m_dDefaultBG unchanged when no component is found for m_zzId. Otherwise the attribute
// text is converted, starting from 0.0 in case the call writes nothing.
void CDlgLiangShowData::ReadDefaultBG()
{
    int comId = -1;
    if (!CLiangLogic::Instance()->GetLiangZZComID(m_zzId, comId))
        return;
    CString value = L"0.0";
    CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strDbg, value);
    m_dDefaultBG = _wtof(value.GetString());
}

LRESULT CDlgLiangShowData::OnKeepFocus(WPARAM, LPARAM)
{
    // Records whether the cursor is inside, but the answer is TRUE either way, so the panel keeps
    // the focus.
    m_nMouseInside = IsCursorInside() ? 1 : 0;
    return TRUE;
}

void CDlgLiangShowData::ShowNextSet(NDataModelDataSet* set)
{
    // The elevation is refreshed before the new set is loaded.
    ReadDefaultBG();
    LoadDataSet(set);
}

LRESULT CDlgLiangShowData::OnNextGJPos(WPARAM, LPARAM)
{
    return StepToNextPos(m_ptAnchor);
}
