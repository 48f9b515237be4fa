#include "calc/BGInitForCal.h"

#include <utility>

#include "calc/BGInitForCal_Text.h"

#include "cad/AcDbObject.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvNamedDict.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcFinishes.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CAccessProject_ProjectInfoTable.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/project/CProjectVar.h"

namespace {

// Members whose elevations come from hosts of these groups' own types are computed last:
// group A after every other member, group B after group A.
constexpr int kGroupA[] = {106, 318, 319, 410, 407, 707, 710, 711, 712, 713, 608, 510, 511, 507};
constexpr int kGroupB[] = {703, 704, 705, 706};

template <std::size_t N>
bool inGroup(const int (&group)[N], int type)
{
    for (int t : group)
        if (t == type)
            return true;
    return false;
}

// The value kept under the key differs from the text (an absent key differs).
bool keptDiffers(AcDbDatabase* db, const wchar_t* key, const CString& text)
{
    CString kept;
    if (!KvData::CKvDwgNamedDict::GetData(db, key, kept))
        return true;
    return kept.Compare(text) != 0;
}

} // namespace

CBGInitForCal::CBGInitForCal() = default;
CBGInitForCal::~CBGInitForCal() = default;

void CBGInitForCal::Reset()
{
    m_floorId = 0;
    m_db = nullptr;
    m_isFirstStorey = 0;
    m_outdoorGround = 0.0;
    m_naturalGround = 0.0;
    m_floorLevel = 0.0;
    m_storeyHeight = 0;
    m_changed = 0;
    m_outdoorChanged = 0;
    m_naturalChanged = 0;
}

void CBGInitForCal::Init(int floorId, AcDbDatabase* db, const AcArray<AcDbObjectId>& ids, int skipKcRefresh)
{
    Reset();
    // The components' readings last for this set-up only, however it ends.
    struct SettingUp {
        CBGInitForCal& init;
        explicit SettingUp(CBGInitForCal& owner) : init(owner) { init.m_settingUp = true; }
        ~SettingUp()
        {
            init.m_settingUp = false;
            init.m_haunchComponents.clear();
        }
    } settingUp(*this);
    m_db = db;
    if (skipKcRefresh == 0)
        m_kcManager.ModifyKcInfo(floorId, db);
    m_floorId = floorId;
    m_isFirstStorey = floorId == 1 ? 1 : 0;
    m_changed = CProjectVar::IsDump(floorId) ? 1 : 0;

    CProjectFloorOpr::GetFloorLDMBG(floorId, m_floorLevel);
    const CString floorLevel = kvcommon::SimpleStr(m_floorLevel, 3);
    if (keptDiffers(db, kKeyFloorLevel, floorLevel))
        m_changed = 1;

    CProjectFloorOpr::GetFloorCg(floorId, m_storeyHeight);
    const CString storeyHeight = kvcommon::SimpleStr(static_cast<double>(m_storeyHeight), 3);
    if (keptDiffers(db, kKeyStoreyHeight, storeyHeight))
        m_changed = 1;

    const CAccessProject_ProjectInfoTable info;
    m_outdoorChanged = 0;
    CString outdoorMetres;
    info.GetProjectSWSJDPBG(outdoorMetres);
    m_outdoorGround = bgcal::TextNumber(outdoorMetres) * 1000.0;
    const CString outdoorGround = kvcommon::SimpleStr(m_outdoorGround, 3);
    if (keptDiffers(db, kKeyOutdoorGround, outdoorGround)) {
        m_outdoorChanged = 1;
        m_changed = 1;
    }

    m_naturalChanged = 0;
    info.GetProjectZRDPG(m_naturalGround);
    const CString naturalGround = kvcommon::SimpleStr(m_naturalGround, 3);
    if (keptDiffers(db, kKeyNaturalGround, naturalGround)) {
        m_naturalChanged = 1;
        m_changed = 1;
    }

    if (m_changed == 1) {
        SLPubFun::AppendTypeModify(db, 20);
        KvData::CKvDwgNamedDict::SetData(db, kKeyFloorLevel, floorLevel);
        KvData::CKvDwgNamedDict::SetData(db, kKeyStoreyHeight, storeyHeight);
        KvData::CKvDwgNamedDict::SetData(db, kKeyOutdoorGround, outdoorGround);
        KvData::CKvDwgNamedDict::SetData(db, kKeyNaturalGround, naturalGround);
        CProjectVar::ClearDumpTag(floorId);
    }

    AcArray<AcDbObjectId> order;
    OrderMembers(ids, order);
    for (int i = 0; i < order.length(); ++i)
        InitEntBG(order[i]);
}

int CBGInitForCal::InitEntBG(const AcDbObjectId& id)
{
    // Every member keeps its stored elevations while nothing changed, the kinds that follow a
    // ground (finishes, insulation, rooms on the outdoor ground, digs on the natural one) too: a
    // changed ground marks the whole set-up changed.
    if (m_changed == 0 && CProjectVar::IsDump(m_floorId) == 0) {
        CKvAcEntity* entity = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        double top = 0.0, bottom = 0.0;
        if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk &&
            CEntExDataManager::GetBGInfo(entity, top, bottom))
            return 1;
    }
    double top = 0.0, bottom = 0.0;
    return CalcEntBG(id, top, bottom) == 1 ? 1 : 0;
}

int CBGInitForCal::GetExDataBG(const AcDbObjectId& id, double& top, double& bottom)
{
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return 0;
    return CEntExDataManager::GetBGInfo(entity, top, bottom);
}

void CBGInitForCal::OrderMembers(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& order)
{
    // One walk from the last member to the first: groups A and B collect in reverse order, the
    // rest is put back in its given order.
    // Reserved whole: the platform's arrays grow by a fixed step, so appending a floor's members
    // one by one would copy them over and over.
    const int n = ids.length();
    AcArray<AcDbObjectId> rest(n), groupA(n), groupB(n);
    for (int i = ids.length() - 1; i >= 0; --i) {
        int type = 0;
        const bool typed = SLPubFun::GetComTypeFromObjId(ids[i], type) != 0;
        if (typed && inGroup(kGroupA, type))
            groupA.append(ids[i]);
        else if (typed && inGroup(kGroupB, type))
            groupB.append(ids[i]);
        else
            rest.append(ids[i]);
    }
    rest.reverse();
    for (const AcArray<AcDbObjectId>* list : {&rest, &groupA, &groupB})
        for (int i = 0; i < list->length(); ++i)
            PropagateTypeModify((*list)[i]);

    AcArray<AcDbObjectId> working(n);
    for (const AcArray<AcDbObjectId>* list : {&rest, &groupA, &groupB})
        working.append(*list);
    order = std::move(working);
}

void CBGInitForCal::PropagateTypeModify(const AcDbObjectId& id)
{
    AcDbObjectId host;
    {
        CKvAcEntity* member = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (open.Open(member, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return;
        host = member->GetAttach();
    }
    int flags = 0;
    {
        CKvAcEntity* hostEntity = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (host.isNull() ||
            open.Open(hostEntity, host, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return;
        flags = hostEntity->GetTypeModify();
    }
    if ((flags & 4) == 0)
        return;
    CKvAcEntity* member = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(member, id, AcDb::kForWrite, false, TEXT(__FILE__), __LINE__) == Acad::eOk)
        member->AppendTypeModify(4);
}
