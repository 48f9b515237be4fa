#include "slab/BanLogic.h"

#include "common/NotBuilt.h"

CBanLogic* CBanLogic::m_pInstance = nullptr;

CBanLogic* CBanLogic::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CBanLogic;
    return m_pInstance;
}

void CBanLogic::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CBanLogic::UpdateZZSteelWidth(const AcArray<AcDbObjectId>& /*ids*/, int /*flags*/) { TESSAREL_NOT_BUILT(); }
int CBanLogic::UpdateZZSteelWidthBy(const AcArray<AcDbObjectId>& /*ids*/, int /*flags*/,
                                    const AcArray<AcDbObjectId>& /*relatedIds*/)
{
    TESSAREL_NOT_BUILT();
}
int CBanLogic::UpdateKBFJWidth(const AcArray<AcDbObjectId>& /*ids*/, int /*flags*/) { TESSAREL_NOT_BUILT(); }
int CBanLogic::UpdateKBFJWidthBy(const AcArray<AcDbObjectId>& /*ids*/, int /*flags*/,
                                 const AcArray<AcDbObjectId>& /*relatedIds*/)
{
    TESSAREL_NOT_BUILT();
}
