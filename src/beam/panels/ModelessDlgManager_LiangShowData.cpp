// The floating beam data panel of the manager (entry 0).
#include "beam/panels/ModelessDlgManager.h"

#include "beam/panels/DlgLiangShowData.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "common/NotBuilt.h"

void CModelessDlgManager::ShowDlgLiangShowData(int /*show*/)
{
    TESSAREL_NOT_BUILT();
}

void CModelessDlgManager::PopupDlgLiangShowData(NDataModelDataSet* /*set*/, const AcDbObjectId& /*zzId*/,
                                                const AcGePoint3d& /*point*/)
{
    TESSAREL_NOT_BUILT();
}

void CModelessDlgManager::HideDlgLiangShowData()
{
    TESSAREL_NOT_BUILT();
}

CDlgLiangShowData* CModelessDlgManager::GetDlgLiangShowData()
{
    return m_pDlgLiangShowData;
}

void CModelessDlgManager::CloseDlgLiangShowData()
{
    TESSAREL_NOT_BUILT();
}

void CModelessDlgManager::ForgetDlgLiangShowData(const CDlgLiangShowData* /*panel*/)
{
    TESSAREL_NOT_BUILT();
}

void RepositionDlgLiangShowData()
{
    TESSAREL_NOT_BUILT();
}
