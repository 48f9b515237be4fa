#include "slab/BanLogic.h"

#include "cad/AcDbObjectId.h"
#include "common/NotBuilt.h"

CBanLogic* CBanLogic::m_pInstance = nullptr;

CBanLogic* CBanLogic::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CBanLogic;
    return m_pInstance;
}

int CBanLogic::UpdateAttachBanJin(AcDbObjectId /*id*/, const AcArray<AcDbObjectId>& /*hostIds*/) { TESSAREL_NOT_BUILT(); }
int CBanLogic::UpdateAttachFSJ(AcDbObjectId /*id*/, const AcArray<AcDbObjectId>& /*hostIds*/) { TESSAREL_NOT_BUILT(); }
int CBanLogic::UpdateAttachCJ(AcDbObjectId /*id*/) { TESSAREL_NOT_BUILT(); }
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
