/*
 * Manages the life and copying of the one shared logic object, and answers basic questions about a
 * beam group: its support object, its beam pieces and how its supports are shown. Instance builds
 * the object on first use, and a pointer taken from it is dead after Release. The default show
 * style comes from a chain of lookups: component id to component type, type to the layer table's
 * control mode, mode to style.
 */
#include "beam/logic/LiangLogic.h"

#include "beam/logic/LiangLogic_Refill.h"
#include "common/CommonLogic_Groups.h"
#include "common/CommonLogic_Objects.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangGroup.h"
#include "suite/project/CAccessProject_LayerInfoTable.h"
#include "suite/project/CSLComponentManager.h"

CLiangLogic* CLiangLogic::m_pInstance = nullptr;

CLiangLogic::CLiangLogic() : m_refill(std::make_shared<RefillState>()) {}

CLiangLogic::~CLiangLogic() { m_mapShowStyle.clear(); }

// A copy starts its own refill record, so its next refill reads the drawing afresh.
CLiangLogic::CLiangLogic(const CLiangLogic& other)
    : m_aZhu(other.m_aZhu), m_aJiChu(other.m_aJiChu), m_aLiang(other.m_aLiang), m_aQiang(other.m_aQiang),
      m_aZZ3(other.m_aZZ3), m_aLianLiang(other.m_aLianLiang), m_aDwh(other.m_aDwh), m_aJCZL(other.m_aJCZL),
      m_aJCCL(other.m_aJCCL), m_aCL(other.m_aCL), m_aKJL(other.m_aKJL), m_aKJLL162(other.m_aKJLL162),
      m_aTNQ(other.m_aTNQ), m_aTWQ(other.m_aTWQ), m_aDTJQ(other.m_aDTJQ), m_aZZ80(other.m_aZZ80),
      m_mapShowStyle(other.m_mapShowStyle), m_refill(std::make_shared<RefillState>())
{
}

// Carries over the same members as the copy constructor, so a new candidate list has to be added
// in both places.
CLiangLogic& CLiangLogic::operator=(const CLiangLogic& other)
{
    // Without this return, assigning an object to itself would keep its lists but throw away its
    // refill record.
    if (this == &other)
        return *this;
    m_aZhu = other.m_aZhu;
    m_aJiChu = other.m_aJiChu;
    m_aLiang = other.m_aLiang;
    m_aQiang = other.m_aQiang;
    m_aZZ3 = other.m_aZZ3;
    m_aLianLiang = other.m_aLianLiang;
    m_aDwh = other.m_aDwh;
    m_aJCZL = other.m_aJCZL;
    m_aJCCL = other.m_aJCCL;
    m_aCL = other.m_aCL;
    m_aKJL = other.m_aKJL;
    m_aKJLL162 = other.m_aKJLL162;
    m_aTNQ = other.m_aTNQ;
    m_aTWQ = other.m_aTWQ;
    m_aDTJQ = other.m_aDTJQ;
    m_aZZ80 = other.m_aZZ80;
    m_mapShowStyle = other.m_mapShowStyle;
    // The old record describes the lists just overwritten, and sharing the other object's record
    // would let a refill of one move the mark the other relies on.
    m_refill = std::make_shared<RefillState>();
    return *this;
}

CLiangLogic* CLiangLogic::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CLiangLogic;
    return m_pInstance;
}

void CLiangLogic::Release()
{
    delete m_pInstance;
    // Cleared so that the next Instance builds a new object instead of returning the deleted one.
    m_pInstance = nullptr;
}

int CLiangLogic::GetZZ(AcDbObjectId id, AcDbObjectId& zzId)
{
    // An erased object has no support object, though its group may still list one.
    return KvFun::ent::IsObjectValid(id) ? CommonLogic::GetLiangZZOfGroup(id, zzId) : 0;
}

// Takes a member's id, not a group's: a group id or an invalid object gives 0 and leaves ids as it
// was.
int CLiangLogic::GetLiang(AcDbObjectId id, AcDbObjectIdArray& ids) const
{
    if (!KvFun::ent::IsObjectValid(id) || GroupFun::IsGroupId(id))
        return 0;
    AcDbObjectId group;
    AcDbObjectIdArray members;
    // An object in no group stands as its own only member, so a lone beam yields itself and a lone
    // object of another class adds nothing.
    if (!CLiangGroup::Instance()->GetGroup(id, group, members))
        members.append(id);
    SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), ids);
    return ids.isEmpty() ? 0 : 1;
}

int CLiangLogic::SetXTLX(AcDbObjectId zzId, int type)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, L"LiangLogic", __LINE__) != Acad::eOk)
        return 0;
    zz->SetXTLX(type);
    return 1;
}

int CLiangLogic::GetLiangCtrlMode(int comId)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    CString layer, linetype;
    // The lookup fills five values but only the control mode is used; it starts at 0, which is the
    // answer if the lookup writes nothing.
    int color = 0, controlMode = 0, color3d = 0;
    CAccessProject_LayerInfoTable().GetLayerInfo(comType, layer, color, controlMode, linetype, color3d, -1000);
    return controlMode;
}

int CLiangLogic::GetZZShowStyle(int mode) { return ComAct::GetLiangZZShowStyle(mode); }

int CLiangLogic::GetZZDefaultMode(int comId) { return GetZZShowStyle(GetLiangCtrlMode(comId)); }
