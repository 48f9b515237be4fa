// The floating beam data panel of the manager (entry 0). The panel deletes itself when its
// window goes; the manager only destroys the window.
#include "beam/panels/ModelessDlgManager.h"

#include "beam/panels/DlgLiangShowData.h"
#include "beam/panels/ModelessDlgManager_Create.h"
#include "cad/AcAxDocLock.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "common/KvWinMsgHook.h"
#include "common/ModuleResource.h"
#include "suite/ui/UIFunction.h"
#include "win32/Messages.h"

using tessarel::panels::createPanel;
using tessarel::panels::hasWindow;

void CModelessDlgManager::ShowDlgLiangShowData(int show)
{
    AcAxDocLock lock;
    CModuleResourceScope scope;
    if (!m_pDlgLiangShowData) {
        CWnd* parent = CWnd::GetForegroundWindow();
        if (!parent) {
            UIFunction::KVMessageBox(L"Create_IDD_DIALOG_SHOW error", L"", 0);
            return;
        }
        createPanel(m_pDlgLiangShowData, parent);
    }
    if (m_pDlgLiangShowData && show == 0)
        HideDlgLiangShowData();
}

void CModelessDlgManager::PopupDlgLiangShowData(NDataModelDataSet* set, const AcDbObjectId& zzId,
                                                const AcGePoint3d& point)
{
    CModuleResourceScope scope;
    if (!set) {
        HideDlgLiangShowData();
        return;
    }
    if (!m_pDlgLiangShowData)
        createPanel(m_pDlgLiangShowData, CWnd::GetForegroundWindow()); // may be none here
    CDlgLiangShowData& panel = *m_pDlgLiangShowData;
    panel.m_zzId = zzId;
    panel.ReadDefaultBG();
    panel.LoadDataSet(set);
    panel.m_ptAnchor = point;
    panel.PlaceAtAnchor();
    SetFloatingDataPanel(panel.GetSafeHwnd());
    SetViewChangeCallback(&RepositionDlgLiangShowData);
}

void CModelessDlgManager::HideDlgLiangShowData()
{
    StopWinMsgFilter();
    if (hasWindow(m_pDlgLiangShowData))
        m_pDlgLiangShowData->HidePanel();
}

CDlgLiangShowData* CModelessDlgManager::GetDlgLiangShowData()
{
    return m_pDlgLiangShowData;
}

void CModelessDlgManager::CloseDlgLiangShowData()
{
    if (!hasWindow(m_pDlgLiangShowData))
        return;
    HideDlgLiangShowData();
    m_pDlgLiangShowData->SendMessage(WM_CLOSE);
    if (hasWindow(m_pDlgLiangShowData))
        m_pDlgLiangShowData->DestroyWindow();
    m_pDlgLiangShowData = nullptr;
}

// The panel may go with its parent window, before the manager asks: nothing may point at it
// afterwards, neither entry 0 nor the filter, which was handed only this panel's window.
void CModelessDlgManager::ForgetDlgLiangShowData(const CDlgLiangShowData* panel)
{
    if (!panel || !m_pInstance || m_pInstance->m_pDlgLiangShowData != panel)
        return;
    m_pInstance->m_pDlgLiangShowData = nullptr;
    SetFloatingDataPanel(nullptr);
}

void RepositionDlgLiangShowData()
{
    CModelessDlgManager* manager = CModelessDlgManager::m_pInstance;
    if (manager && hasWindow(manager->m_pDlgLiangShowData))
        manager->m_pDlgLiangShowData->PlaceAtAnchor();
}
