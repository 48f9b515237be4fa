#include "beam/data/ModelessDlgManager.h"

#include "cad/AcDbObjectId.h"
#include "common/NotBuilt.h"

CModelessDlgManager* CModelessDlgManager::m_pInstance = nullptr;

CModelessDlgManager* CModelessDlgManager::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CModelessDlgManager;
    return m_pInstance;
}

// The manager holds no panel until the panels are built, so release has only itself to delete.
void CModelessDlgManager::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CModelessDlgManager::PopupDlgLiangShowData(NDataModelDataSet* /*dataSet*/, AcDbObjectId /*entityId*/,
                                                const AcGePoint3d& /*point*/)
{
    TESSAREL_NOT_BUILT();
}
