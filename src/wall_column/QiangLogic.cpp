#include "wall_column/QiangLogic.h"

#include "cad/AcDbObjectId.h"
#include "common/NotBuilt.h"

CQiangLogic* CQiangLogic::m_pInstance = nullptr;

CQiangLogic* CQiangLogic::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CQiangLogic;
    return m_pInstance;
}

void CQiangLogic::AdaptQTJJWall(const AcArray<AcDbObjectId>& /*qtjjIds*/) { TESSAREL_NOT_BUILT(); }
int CQiangLogic::AttachQTJJWall(AcDbObjectId /*qtjjId*/, const AcArray<AcDbObjectId>& /*wallIds*/) { TESSAREL_NOT_BUILT(); }
