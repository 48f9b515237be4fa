#include "beam/logic/LiangLogic.h"

#include "cad/AcDbObjectId.h"
#include "common/NotBuilt.h"

CLiangLogic* CLiangLogic::m_pInstance = nullptr;

CLiangLogic* CLiangLogic::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CLiangLogic;
    return m_pInstance;
}

void CLiangLogic::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CLiangLogic::GetZZ(AcDbObjectId /*id*/, AcDbObjectId& /*zzId*/) { TESSAREL_NOT_BUILT(); }

int CLiangLogic::SortLiang(const AcArray<AcDbObjectId>& /*ids*/, AcArray<CGeBorder>& /*borders*/, int /*orient*/)
{
    TESSAREL_NOT_BUILT();
}

int CLiangLogic::SortLiang(const AcArray<AcDbObjectId>& ids, AcArray<CGeBorder>& borders)
{
    return SortLiang(ids, borders, 1);
}
