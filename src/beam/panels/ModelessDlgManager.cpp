/*
 * Holds the modeless panels of the beam and slab commands, one pointer for each. A Show method
 * creates its panel on first use and afterwards only shows or hides that same window. The Popup
 * methods also load a data set and move the panel to a point in the drawing, and SwitchLiangPanels
 * sets several panels at once from a code. Release closes the panels and then deletes the manager
 * itself.
 */
#include "beam/panels/ModelessDlgManager.h"

#include "beam/panels/Dialog_LiangPFInput.h"
#include "beam/panels/DlgJZBZ.h"
#include "beam/panels/DlgMultiGJ.h"
#include "beam/panels/DlgYWBZ.h"
#include "beam/panels/ModelessDlgManager_Create.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcedView.h"
#include "common/CommonLogic_View.h"
#include "common/ModuleResource.h"
#include "slab/DlgBanJinCheck.h"
#include "slab/DlgBanStyle.h"
#include "slab/DlgCheckBanJin.h"
#include "slab/DlgDrawInfo.h"
#include "slab/DlgFBanJinCheck.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/kernel/SubCallBack.h"
#include "wall_column/DlgShowCheckDZQ.h"
#include "win32/Messages.h"

using tessarel::panels::createPanel;
using tessarel::panels::hasWindow;

CModelessDlgManager* CModelessDlgManager::m_pInstance = nullptr;

namespace {

int showCommand(int show)
{
    // Exactly 1 shows the panel; other values, even nonzero ones, hide it. ShowDlgMultiGJ differs
    // in that it takes any nonzero value as show.
    return show == 1 ? SW_SHOW : SW_HIDE;
}

// A panel whose window still exists is closed (when asked), destroyed and deleted; one whose
// window went by other means stays in its entry.
template <class Panel>
void closePanel(Panel*& entry, bool sendClose)
{
    if (!hasWindow(entry))
        return;
    if (sendClose)
        entry->SendMessage(WM_CLOSE);
    // The window is tested again because a close handler may already have destroyed it. Clearing
    // the entry after the delete lets a later Show call create a fresh panel.
    if (hasWindow(entry))
        entry->DestroyWindow();
    delete entry;
    entry = nullptr;
}

// The screen point of the world point; the label panels open there, 200 pixels square.
void moveToWorldPoint(CWnd& panel, const AcGePoint3d& point)
{
    POINT screen{0, 0};
    CommonLogic::WorldToScreenPt(point, screen);
    panel.MoveWindow(screen.x, screen.y, 200, 200, TRUE);
}

} // namespace

CModelessDlgManager* CModelessDlgManager::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CModelessDlgManager;
    return m_pInstance;
}

void CModelessDlgManager::Release()
{
    if (!m_pInstance)
        return;
    // The panels go first, while the manager that holds their pointers still exists. A later
    // Instance call would build a new, empty manager.
    m_pInstance->CloseAll();
    delete m_pInstance;
    m_pInstance = nullptr;
}

// The slab check panels get no close: their close handlers repaint and restore slab colours,
// which must not run while the module unloads.
void CModelessDlgManager::CloseAll()
{
    CloseDlgLiangShowData();
    closePanel(m_pDlgLiangPFInput, true);
    closePanel(m_pDlgBanStyle, true);
    closePanel(m_pDlgBanJinCheck, false);
    closePanel(m_pDlgCheckBanJin, false);
    closePanel(m_pDlgFBanJinCheck, false);
    closePanel(m_pDlgDrawInfo, true);
    closePanel(m_pDlgJZBZ, true);
    closePanel(m_pDlgShowCheckDZQ, true);
    closePanel(m_pDlgMultiGJ, true);
    closePanel(m_pDlgYWBZ, true);
}

void CModelessDlgManager::ShowDlgLiangPFInput(int show)
{
    CModuleResourceScope scope;
    if (!m_pDlgLiangPFInput) {
        CWnd* parent = nullptr;
        SubCallBack::SubUIControl::PFInputCtlFn holder = nullptr;
        // The parent window comes from a registered callback. If none is registered, the panel is
        // created with a null parent.
        if (SubCallBack::SubUIControl::GetPFInputCtl(holder) && holder)
            parent = holder();
        createPanel(m_pDlgLiangPFInput, parent);
        if (hasWindow(m_pDlgLiangPFInput))
            m_pDlgLiangPFInput->ShowPanel(SW_SHOW);
    }
    // Creation may have failed, or the window may have been destroyed while its entry remained. In
    // the second case the panel isn't created again, and the call does nothing.
    if (!hasWindow(m_pDlgLiangPFInput))
        return;
    m_pDlgLiangPFInput->EnableWindow(TRUE);
    if (show == 1) {
        m_pDlgLiangPFInput->ShowPanel(SW_SHOW);
    } else {
        m_pDlgLiangPFInput->ShowPanel(SW_HIDE);
        // Hiding the panel also drops its span selection, so none is left when it is shown again.
        m_pDlgLiangPFInput->ClearKuaSelection();
    }
}

// Null until ShowDlgLiangPFInput has created the panel, so callers must check. GetDlgMultiGJ, by
// contrast, creates its panel on demand.
CDialog_LiangPFInput* CModelessDlgManager::GetDlgLiangPFInput()
{
    return m_pDlgLiangPFInput;
}

CDlgMultiGJ* CModelessDlgManager::GetDlgMultiGJ()
{
    if (!m_pDlgMultiGJ) {
        CModuleResourceScope scope;
        createPanel(m_pDlgMultiGJ, nullptr);
    }
    return m_pDlgMultiGJ;
}

void CModelessDlgManager::ShowDlgMultiGJ(int show)
{
    CModuleResourceScope scope;
    GetDlgMultiGJ()->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CModelessDlgManager::ShowDlgJZBZ(int show)
{
    CModuleResourceScope scope;
    if (!m_pDlgJZBZ)
        createPanel(m_pDlgJZBZ, acedGetAcadFrame());
    m_pDlgJZBZ->ShowWindow(showCommand(show));
    // Saving runs on hiding as well as on showing, so a call that only hides the panel still goes
    // through it.
    m_pDlgJZBZ->SaveJZBZDataSet();
}

void CModelessDlgManager::PopupDlgJZBZ(NDataModelDataSet* set, const AcDbObjectId& zzId, int comId,
                                       const AcGePoint3d& point)
{
    CModuleResourceScope scope;
    // This goes before the new set is loaded: ShowDlgJZBZ saves the set shown so far, which
    // SetJZBZDataSet then replaces. With a null set the panel stays visible, but it is neither
    // reloaded nor moved.
    ShowDlgJZBZ(1);
    if (!m_pDlgJZBZ || !set)
        return;
    m_pDlgJZBZ->ShowWindow(SW_SHOW);
    m_pDlgJZBZ->SetJZBZDataSet(zzId, comId, set);
    moveToWorldPoint(*m_pDlgJZBZ, point);
}

void CModelessDlgManager::ShowDlgYWBZ(int show)
{
    CModuleResourceScope scope;
    if (!m_pDlgYWBZ)
        createPanel(m_pDlgYWBZ, acedGetAcadFrame());
    m_pDlgYWBZ->ShowWindow(showCommand(show));
    // An edit still pending is applied to the drawing here, whether the panel is being shown or
    // hidden.
    m_pDlgYWBZ->SaveYWBZDataSet();
}

void CModelessDlgManager::PopupDlgYWBZ(NDataModelDataSet* set, const AcDbObjectId& objId, int comId,
                                       const AcGePoint3d& point)
{
    CModuleResourceScope scope;
    // Applies the pending edit of the entity shown so far. Loading the new set first would put
    // that edit at risk, so keep this order.
    ShowDlgYWBZ(1);
    if (!m_pDlgYWBZ || !set)
        return;
    m_pDlgYWBZ->ShowWindow(SW_SHOW);
    m_pDlgYWBZ->SetYWBZDataSet(objId, comId, set);
    moveToWorldPoint(*m_pDlgYWBZ, point);
}

CDlgJZBZ* CModelessDlgManager::GetDlgJZBZ()
{
    return m_pDlgJZBZ;
}

CDlgYWBZ* CModelessDlgManager::GetDlgYWBZ()
{
    return m_pDlgYWBZ;
}

void CModelessDlgManager::SwitchLiangPanels(int code)
{
    // Only the hundreds count: 100 to 199 shows both beam panels, 200 to 299 shows the data panel
    // alone, and other codes hide both. For example, 215 / 100 is 2.
    switch (code / 100) {
    case 1:
        ShowDlgLiangPFInput(1);
        ShowDlgLiangShowData(1);
        break;
    case 2:
        ShowDlgLiangPFInput(0);
        ShowDlgLiangShowData(1);
        break;
    default:
        ShowDlgLiangPFInput(0);
        ShowDlgLiangShowData(0);
        // Hiding goes through the same Show methods, so a label or multi-stirrup panel that
        // doesn't exist yet is created here and stays hidden.
        ShowDlgJZBZ(0);
        ShowDlgMultiGJ(0);
        break;
    }
}
