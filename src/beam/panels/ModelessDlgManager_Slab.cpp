// The slab panels and the short-leg wall result panel of the manager: made without a parent.
#include "beam/panels/ModelessDlgManager.h"

#include "beam/panels/ModelessDlgManager_Create.h"
#include "common/ModuleResource.h"
#include "mfc/WinStyles.h"
#include "slab/DlgBanJinCheck.h"
#include "slab/DlgBanStyle.h"
#include "slab/DlgCheckBanJin.h"
#include "slab/DlgDrawInfo.h"
#include "slab/DlgFBanJinCheck.h"
#include "wall_column/DlgShowCheckDZQ.h"

using tessarel::panels::createPanel;

namespace {

// Made when missing; 1 shows, any other value hides.
template <class Panel>
void showPanel(Panel*& entry, int show)
{
    CModuleResourceScope scope;
    // The entry is the manager's own member taken by reference, so the pointer createPanel stores
    // is what the getters return afterwards. A hide request for a missing panel still makes the
    // window first.
    if (!entry)
        createPanel(entry, nullptr);
    // Only the exact value 1 shows: a show of 2 hides here, while ShowDlgDrawInfo below would show
    // for it.
    entry->ShowWindow(show == 1 ? SW_SHOW : SW_HIDE);
}

} // namespace

void CModelessDlgManager::ShowDlgBanStyle(int show)
{
    showPanel(m_pDlgBanStyle, show);
}

void CModelessDlgManager::ShowDlgBanJinCheck(int show)
{
    showPanel(m_pDlgBanJinCheck, show);
}

void CModelessDlgManager::ShowDlgFBanJinCheck(int show)
{
    showPanel(m_pDlgFBanJinCheck, show);
}

void CModelessDlgManager::ShowDlgShowCheckDZQ(int show)
{
    showPanel(m_pDlgShowCheckDZQ, show);
}

void CModelessDlgManager::ShowDlgCheckBanJin(int show)
{
    showPanel(m_pDlgCheckBanJin, show);
}

CDlgBanStyle* CModelessDlgManager::GetDlgBanStyle()
{
    if (!m_pDlgBanStyle) {
        CModuleResourceScope scope;
        createPanel(m_pDlgBanStyle, nullptr);
    }
    return m_pDlgBanStyle;
}

CDlgBanJinCheck* CModelessDlgManager::GetDlgBanJinCheck()
{
    // Hands out the entry as it stands, so it is null until ShowDlgBanJinCheck has made the panel.
    return m_pDlgBanJinCheck;
}

CDlgFBanJinCheck* CModelessDlgManager::GetDlgFBanJinCheck()
{
    return m_pDlgFBanJinCheck;
}

CDlgShowCheckDZQ* CModelessDlgManager::GetDlgShowCheckDZQ()
{
    return m_pDlgShowCheckDZQ;
}

CDlgCheckBanJin* CModelessDlgManager::GetDlgCheckBanJin()
{
    return m_pDlgCheckBanJin;
}

CDlgDrawInfo* CModelessDlgManager::GetDlgDrawInfo()
{
    if (!m_pDlgDrawInfo) {
        CModuleResourceScope scope;
        createPanel(m_pDlgDrawInfo, nullptr);
        // Runs only in the call that makes the panel; later calls leave its position alone.
        m_pDlgDrawInfo->DlgSetInitPos();
    }
    return m_pDlgDrawInfo;
}

void CModelessDlgManager::ShowDlgDrawInfo(int show)
{
    CModuleResourceScope scope;
    // GetDlgDrawInfo makes a missing panel, so its result is used without a null test, even when
    // hiding.
    GetDlgDrawInfo()->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
