#include "wall_column/QiangCmds.h"

#include "cad/AcDbObjectId.h"
#include "common/NotBuilt.h"
#include "suite/project/CSLComponentManager.h"

CQiangCmds* CQiangCmds::m_pInstance = nullptr;

CQiangCmds* CQiangCmds::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CQiangCmds;
    return m_pInstance;
}

int CQiangCmds::HasCurComponent()
{
    return CSLComponentManager::Instance()->GetCurComID() != -1;
}

int CQiangCmds::GetQiangGjData(const AcDbObjectId& /*wallId*/, NDataModelDataSet*& /*dataSet*/, int* /*fromComponent*/)
{
    TESSAREL_NOT_BUILT();
}

int CQiangCmds::SetQiangGjData(const AcDbObjectId& /*wallId*/, NDataModelDataSet* /*dataSet*/, int /*valid*/)
{
    TESSAREL_NOT_BUILT();
}

int CQiangCmds::GetQiangGjDefaultData(NDataModelDataSet*& /*dataSet*/, int /*comId*/)
{
    TESSAREL_NOT_BUILT();
}

int CQiangCmds::DrawAnLiang() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::JiaYeCommon() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::JiaYeJCVerti() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::DrawLianLiangFree() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::DrawLianLiangOnHole() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::DrawQTJJ_Pt() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::DrawQTJJ_Zhu() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::DrawQTJJ_Cross() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::CheckDZQ() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::QJJJAdaptWall() { TESSAREL_NOT_BUILT(); }
