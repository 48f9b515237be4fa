// Member selection, pre-treatment and type-change analysis of a run.
#include "calc/CalParmPreparer.h"

#include <cwchar>
#include <memory>
#include <unordered_set>
#include <vector>

#include "cad/AcDbArc.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "calc/OutlineCompare.h"
#include "calc/PreTreatOpr.h"
#include "common/IdValueHash.h"
#include "common/KvAcDbOpenAction.h"
#include "common/ModelSpaceWalk.h"
#include "mfc/Arrays.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"

namespace {

constexpr const wchar_t* kAxisLayer = L"KV_轴网";

bool isAxisLine(const AcDbEntity* entity)
{
    return (AcDbLine::cast(entity) || AcDbArc::cast(entity)) && std::wcscmp(entity->layer(), kAxisLayer) == 0;
}

// The member's closed outline (AcEntPubFun::GetClosedBoundOf), null when it has none: the one
// the pre-treatment read while the member's geometry stamp is the one it was read at.
std::unique_ptr<AcDbPolyline> ClosedOutlineOf(const CKvAcEntity& entity, CheckedOutline* checked)
{
    if (checked && checked->outline && entity.followsGeometryStamp() && entity.geometryStamp() == checked->stamp)
        return std::move(checked->outline);
    auto outline = std::make_unique<AcDbPolyline>();
    return AcEntPubFun::GetClosedBoundOf(entity, *outline) ? std::move(outline) : nullptr;
}

} // namespace

void CCalParmPreparer::InitFromDb(int /*floorId*/, AcDbDatabase* db)
{
    forEachModelSpaceEntity(db, [this](AcDbEntity* entity) {
        const AcDbObjectId id = entity->objectId();
        if (CKvAcWQWBX::cast(entity)) {
            m_wqwbxIds.append(id);
        } else if (CKvAcEntity::cast(entity)) {
            int type = -1;
            const bool typed = AcEntPubFun::GetComtype(entity, type) == 1;
            bool taken = false;
            if (m_runMode != CProjectVar::RUNMODE_SL)
                taken = CKvAcLiangZZ::cast(entity) || (typed && CComponentsContainer::CheckComType_CanCalInGJ(type));
            else
                taken = typed && CComponentsContainer::CheckComType_CanCalInSL(type);
            if (taken) {
                m_floorIds.append(id);
                m_calIds.append(id);
            }
            if (CKvAcBan::cast(entity))
                m_banIds.append(id);
        } else if (isAxisLine(entity)) {
            m_axisLineIds.append(id);
        }
    });
}

namespace {

// The selection by types or by handles: every typed member is a floor member, a member the
// test takes is calculated too.
template <class Takes>
void initByTest(AcDbDatabase* db, AcArray<AcDbObjectId>& wqwbx, AcArray<AcDbObjectId>& floorIds,
                AcArray<AcDbObjectId>& calIds, AcArray<AcDbObjectId>* banIds, AcArray<AcDbObjectId>& axisLines,
                Takes takes)
{
    forEachModelSpaceEntity(db, [&](AcDbEntity* entity) {
        const AcDbObjectId id = entity->objectId();
        int type = -1;
        if (CKvAcWQWBX::cast(entity)) {
            wqwbx.append(id);
        } else if (AcEntPubFun::GetComtype(entity, type) == 1) {
            floorIds.append(id);
            if (takes(entity, type))
                calIds.append(id);
            if (banIds && CKvAcBan::cast(entity))
                banIds->append(id);
        } else if (isAxisLine(entity)) {
            axisLines.append(id);
        }
    });
}

} // namespace

void CCalParmPreparer::InitFromDb(int floorId, AcDbDatabase* db, const CUIntArray& comTypes)
{
    AcArray<int> types;
    for (INT_PTR i = 0; i < comTypes.GetSize(); ++i)
        types.append(static_cast<int>(comTypes[i]));
    InitFromDb(floorId, db, types);
}

void CCalParmPreparer::InitFromDb(int /*floorId*/, AcDbDatabase* db, const AcArray<int>& comTypes)
{
    const std::unordered_set<int> types(comTypes.asArrayPtr(), comTypes.asArrayPtr() + comTypes.length());
    initByTest(db, m_wqwbxIds, m_floorIds, m_calIds, &m_banIds, m_axisLineIds,
               [&types](const AcDbEntity*, int type) { return types.count(type) > 0; });
}

void CCalParmPreparer::InitFromDb(int /*floorId*/, AcDbDatabase* db, const KvArray<AcDbHandle>& handles)
{
    std::unordered_set<std::uint64_t> wanted;
    for (INT_PTR i = 0; i < handles.GetSize(); ++i)
        wanted.insert(handles[i].value());
    initByTest(db, m_wqwbxIds, m_floorIds, m_calIds, nullptr, m_axisLineIds,
               [&wanted](const AcDbEntity* entity, int) { return wanted.count(entity->objectId().handle().value()) > 0; });
}

int CCalParmPreparer::Find(const CUIntArray& values, int value) const
{
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        if (static_cast<int>(values[i]) == value)
            return static_cast<int>(i);
    return -1;
}

void CCalParmPreparer::PreTreat(int floorId, AcDbDatabase* /*db*/, CArray<CCalError*>& /*errors*/)
{
    CPreTreatOpr checker;
    AcArray<AcDbObjectId> removed;
    AcArray<int> reasons;
    checker.Check(floorId, m_calIds, removed, reasons, &m_checkedOutlines);
    if (removed.isEmpty())
        return;
    // By the ids' values: hashing an id itself reads its object's stub.
    const CommonLogic::IdValueSet gone(removed.asArrayPtr(), removed.asArrayPtr() + removed.length());
    for (AcArray<AcDbObjectId>* list : {&m_calIds, &m_floorIds}) {
        AcArray<AcDbObjectId> kept(list->length());
        for (int i = 0; i < list->length(); ++i)
            if (!gone.count((*list)[i]))
                kept.append((*list)[i]);
        *list = std::move(kept);
    }
    // Logged only: the pre-treatment's records are not handed back.
    for (int i = 0; i < removed.length(); ++i) {
        std::wstring_view message;
        switch (i < reasons.length() ? reasons[i] : 0) {
        case CPreTreatOpr::PreTreat_ComId:
            message = L"预处理发现,comid不对，已移除出计算队列!";
            break;
        case CPreTreatOpr::PreTreat_PointEnt:
            message = L"预处理发现点构件，已移除出计算队列!";
            break;
        case CPreTreatOpr::PreTreat_SelfIntersect:
            message = L"预处理发现外包自相交，已移除出计算队列!";
            break;
        default:
            break;
        }
        LogError(floorId, removed[i], message);
    }
}

void CCalParmPreparer::AnalyseTypeModify(const AcArray<AcDbObjectId>& ids)
{
    // Each member's flags are taken from the open that wrote them (an id met again records its
    // latest); flags already known before this call stay as first read.
    const bool fresh = m_typeModifyMap.empty();
    m_boundAt.clear(); // indexed again when asked: the pass appends to the kept outlines
    m_boundMap.reserve(m_boundMap.size() + static_cast<std::size_t>(ids.length()));
    m_typeModifyMap.reserve(m_typeModifyMap.size() + static_cast<std::size_t>(ids.length()));
    std::vector<char> recorded(ids.length(), 0);
    // The pre-treatment's outlines come in the order of these ids.
    std::size_t nextChecked = 0;
    for (int i = 0; i < ids.length(); ++i) {
        const AcDbObjectId id = ids[i];
        CheckedOutline* checked = nullptr;
        if (nextChecked < m_checkedOutlines.size() && m_checkedOutlines[nextChecked].id == id)
            checked = &m_checkedOutlines[nextChecked++];
        std::unique_ptr<AcDbPolyline> current;
        // The outline is read in an open for read that is then raised for the compare, the write
        // (every member with an outline gets one) and the flags after it; an outline only the
        // member's operation gives is read apart, before the write open.
        CKvAcEntity* entity = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        bool writing = false;
        // The member's own outline, read at this stamp (0: none to follow).
        std::uint64_t readAt = 0;
        if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk &&
            (current = ClosedOutlineOf(*entity, checked))) {
            readAt = entity->followsGeometryStamp() ? entity->geometryStamp() : 0;
            writing = entity->upgradeOpen() == Acad::eOk;
        } else {
            open.Close();
            current = std::make_unique<AcDbPolyline>();
            if (!SLPubFun::GetBound(id, *current))
                continue;
            writing = open.Open(entity, id, AcDb::kForWrite, false, TEXT(__FILE__), __LINE__) == Acad::eOk;
        }
        if (writing) {
            AcDbPolyline stored;
            if (CEntExDataManager::GetBound(entity, stored) && OutlinesFullSame(*current, stored, 1.0))
                entity->RemoveTypeModify(11);
            else
                CEntExDataManager::SetBound(entity, *current);
            if (fresh) {
                m_typeModifyMap.insert_or_assign(id, entity->GetTypeModify());
                recorded[i] = 1;
            }
        }
        // The writes above keep the geometry of a member whose class follows its stamp; one that
        // moved the stamp anyway leaves the outline unvouched for.
        const bool stampHeld = readAt != 0 && entity->geometryStamp() == readAt;
        // An id met again keeps its first outline.
        const auto kept = m_boundMap.try_emplace(id, current.get()).first;
        if (kept->second == current.get()) {
            current.release();
            m_boundStamps.push_back({id, stampHeld ? readAt : 0, kept->second});
        }
    }
    m_checkedOutlines.clear();
    for (int i = 0; i < ids.length(); ++i) {
        if (recorded[i])
            continue;
        CKvAcEntity* entity = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (open.Open(entity, ids[i], AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk)
            m_typeModifyMap.emplace(ids[i], entity->GetTypeModify());
    }
}

const AcDbPolyline* CCalParmPreparer::KeptBound(const AcDbObjectId& id, const CKvAcEntity& entity)
{
    std::size_t at = m_boundNext;
    if (at >= m_boundStamps.size() || m_boundStamps[at].id != id) {
        if (m_boundAt.empty())
            for (std::size_t i = 0; i < m_boundStamps.size(); ++i)
                m_boundAt.emplace(m_boundStamps[i].id, i);
        const auto found = m_boundAt.find(id);
        if (found == m_boundAt.end())
            return nullptr;
        at = found->second;
    }
    m_boundNext = at + 1;
    const StampedBound& kept = m_boundStamps[at];
    if (kept.stamp == 0 || !entity.followsGeometryStamp() || entity.geometryStamp() != kept.stamp)
        return nullptr;
    return kept.outline;
}

int CCalParmPreparer::SetBoundInfoToExData(const AcDbObjectId& id, const AcDbPolyline& outline)
{
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(entity, id, AcDb::kForWrite, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return 0;
    return CEntExDataManager::SetBound(entity, outline);
}

int CCalParmPreparer::GetBoundInfoFromExData(const AcDbObjectId& id, AcDbPolyline& outline) const
{
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return 0;
    return CEntExDataManager::GetBound(entity, outline);
}

int CCalParmPreparer::IsBoundChanged(AcDbObjectId id) const
{
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(entity, id, AcDb::kForWrite, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return 0;
    return (entity->GetTypeModify() & 8) ? 1 : 0;
}

void CCalParmPreparer::ChangeType(const KvArray<std::int64_t>& ids, AcArray<AcDbObjectId>& out) const
{
    out.setLogicalLength(0);
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        AcDbObjectId id;
        id.setFromOldId(ids[i]);
        if (id.isValid())
            out.append(id);
    }
}
