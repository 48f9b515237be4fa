// The quantity-side parameter of one member, the error records, the outer-wall areas of the
// mass excavations, and the handle order.
#include "calc/CalParmPreparer.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "calc/PreTreatOpr.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/base/KvFormat.h"
#include "suite/base/PropException.h"
#include "suite/calc/KcPubFun.h"
#include "suite/calc/KvEntParm.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/AreaOprFast.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/DataTransportManager.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/CWorkSegInfo.h"

namespace {

// Least distance between the corners of an outline's extents for a member that is not a point
// entity to get a parameter.
constexpr double kSmallestExtents = 5.0;

} // namespace

// Answers 3 whether or not a parameter was made. A member without one shows only as a null parm,
// so the caller has to test the pointer.
int CCalParmPreparer::BuildCalParm(int floorId, AcDbObjectId id, CKvEntParm*& parm, const CWorkSegInfo& segInfo)
{
    parm = CreateCalParm(floorId, id, segInfo);
    return 3;
}

// Copies what it needs out of the entity, closes it, then fills a parameter made for the component
// type. The caller owns the result. Null means the member could not be opened, its type gave no
// parameter, or its outline was too small. Axis positions and m_lineJoined must be built
// beforehand, since both are only read here.
CKvEntParm* CCalParmPreparer::CreateCalParm(int floorId, AcDbObjectId id, const CWorkSegInfo& segInfo)
{
    // What the parameter takes from its member is read in one open.
    struct Member {
        int comId = -1;
        int comType = -1;
        AcDbHandle handle;
        int mirror = 0;
        int isPrivate = 0;
        AcDbPolyline outline;
        bool hasOutline = false;
        bool isPoint = false;
        bool mayBeKcSub = false;
        double highest = 0.0;
        double lowest = 0.0;
        int axis[4] = {-1, -1, -1, -1};
        CString axisText;
    } m;
    {
        // This block ends the open before the later calls that take the id, so the entity pointer
        // must not be used past it; anything more needed from the entity belongs in Member.
        CKvAcEntity* entity = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return nullptr;
        m.comId = entity->GetComId();
        // The component's type, as SLPubFun::GetComTypeFromObjId answers it for a suite entity.
        m.comType = m.comId == -1 ? -1 : CSLComponentManager::Instance()->GetComType(m.comId);
        m.handle = entity->objectId().handle();
        m.mirror = entity->IsMirror();
        m.isPrivate = entity->IsPrivateAttr();
        m.hasOutline = entity->GetBound(m.outline) != 0;
        m.isPoint = CKvAcDotEnt::cast(entity) != nullptr;
        // A quick first test: only a beam attached to something can qualify, so IsKcSubLiang is
        // asked about those alone.
        m.mayBeKcSub = CKvAcLiang::cast(entity) && !entity->GetAttach().isNull();
        CEntExDataManager::GetBGInfo(entity, m.highest, m.lowest);
        CEntExDataManager::GetAxisInfo(entity, m.axisText, m.axis[0], m.axis[1], m.axis[2], m.axis[3]);
    }
    // Held by a unique_ptr so that the size test further down can return null without leaking the
    // parameter.
    std::unique_ptr<CKvEntParm> parm(CDataTransportManager::Instance()->GetCalParm(m.comType, floorId, id));
    if (!parm)
        return nullptr;
    parm->SetComId(m.comId);
    parm->SetComtype(static_cast<std::int16_t>(m.comType));
    parm->SetHandle(m.handle);
    parm->SetIsMirror(m.mirror);
    parm->SetPrivateProp(m.isPrivate);
    CGeArea bound;
    // Without an outline the parameter still gets a bound, an empty one.
    if (m.hasOutline)
        bound.ResignFrom(m.outline);
    parm->SetBound(std::move(bound));

    std::map<int, int> segments;
    // The segments are looked up by both component and handle, so two members of one component can
    // get different ones.
    segInfo.GetWorkSegInfo_SL(m.comId, KvFormat::ToCStr(KvFun::cad::Id2Handle(id)), segments);
    parm->SetRuleToSGD(std::move(segments));

    // Point entities are exempt because their size says nothing about whether they are valid.
    if (!m.isPoint) {
        AcDbExtents extents;
        // A missing outline or failed extents count as size 0, which drops the member. Extents of
        // 3 by 4 give exactly 5.0 and pass; 3 by 3 gives about 4.24 and returns null.
        const double size = m.hasOutline && m.outline.getGeomExtents(extents) == Acad::eOk
                                ? extents.minPoint().distanceTo(extents.maxPoint())
                                : 0.0;
        if (size < kSmallestExtents)
            return nullptr;
    }

    if (m.mayBeKcSub && KcPubFun::IsKcSubLiang(id)) {
        // The component may belong to another floor than the one being calculated. -999 is what
        // GetKckjGDC receives if GetFloorId sets nothing.
        int memberFloor = -999;
        CSLComponentManager::Instance()->GetFloorId(m.comId, memberFloor);
        double offset = 0.0;
        KcPubFun::GetKckjGDC(floorId, memberFloor, m.lowest, m.highest, offset);
        // Top and bottom move by the same offset, so the height stays: 6.0 and 5.4 with an offset
        // of 3.0 become 3.0 and 2.4, still 0.6 apart. The shift has to come before the two setters
        // below.
        m.highest -= offset;
        m.lowest -= offset;
    }
    parm->SetBGHighMost(m.highest);
    parm->SetBGLowMost(m.lowest);

    parm->SetAxisInfo(m.axis[0], m.axis[1], m.axis[2], m.axis[3], std::move(m.axisText));

    // Only members that were joined in line have an entry. The list stays owned by m_lineJoined;
    // the parameter is given handles instead of the object ids.
    auto joined = m_lineJoined.find(id);
    if (joined != m_lineJoined.end()) {
        KvArray<AcDbHandle> handles;
        for (int i = 0; i < joined->second->length(); ++i)
            handles.Add((*joined->second)[i].handle());
        parm->SetRelative(handles);
    }
    return parm.release();
}

CCalError* CCalParmPreparer::GetErrorMsg(const CPropException* e, int floorId, AcDbObjectId id) const
{
    // This text stands in when there is no exception to take a message from.
    CString message = L"无法获取CALPARM!";
    if (e)
        message = e->GetErrorMessage();
    return GetErrorMsg(floorId, id, message);
}

// Makes the bare record: the message is kept as given and nothing is logged. CreateError builds on
// it to add the name, the insert point and the log line.
CCalError* CCalParmPreparer::GetErrorMsg(int floorId, AcDbObjectId id, CString msg) const
{
    auto* record = new CCalError;
    record->m_strMsg = msg;
    record->m_iFloorId = floorId;
    record->m_iComId = SLPubFun::GetComIdFromObjId(id);
    record->m_hdl = id.handle();
    return record;
}

namespace {

// A record's text: the message, the component's name and the member's insert point, made in one
// buffer with room for the log line's fields: a floor's pre-treatment can record hundreds.
std::wstring recordText(int comId, const AcDbObjectId& id, std::wstring_view msg)
{
    static constexpr std::wstring_view kName = L",构件名称:";
    static constexpr std::wstring_view kPoint = L",插入点:";
    const CString name = CSLComponentManager::Instance()->GetComName(comId);
    const CString point = KvFormat::ToCStr(ComAct::GetInsertPt(id));
    std::wstring text;
    // Reserving the whole length up front avoids regrowth, also when the log fields are appended
    // later. A message of 10, a name of 4 and a point of 12 characters reserve 10 + 16 + 6 + 5 +
    // 64 = 101.
    text.reserve(msg.size() + static_cast<std::size_t>(name.GetLength() + point.GetLength()) + kName.size() +
                 kPoint.size() + CCalError::kLogFieldsRoom);
    text += msg;
    text += kName;
    text.append(name.GetString(), static_cast<std::size_t>(name.GetLength()));
    text += kPoint;
    text.append(point.GetString(), static_cast<std::size_t>(point.GetLength()));
    return text;
}

} // namespace

CCalError* CCalParmPreparer::CreateError(int floorId, const AcDbObjectId& id, CString msg) const
{
    // Made with an empty message first, because the full text needs the component id that
    // GetErrorMsg looks up.
    CCalError* record = GetErrorMsg(floorId, id, CString());
    std::wstring text =
        recordText(record->m_iComId, id, {msg.GetString(), static_cast<std::size_t>(msg.GetLength())});
    // The record takes its copy before the text is moved into the log call; the other way round it
    // would be reading a moved-from string.
    record->m_strMsg = CString(text.data(), static_cast<int>(text.size()));
    CCalError::PrintToErrorLog(std::move(text), record->m_iFloorId, record->m_iComId, record->m_hdl);
    return record;
}

// Builds the same text and passes the same fields as CreateError, for callers that keep no record
// and so have nothing to delete.
void CCalParmPreparer::LogError(int floorId, const AcDbObjectId& id, std::wstring_view msg) const
{
    const int comId = SLPubFun::GetComIdFromObjId(id);
    CCalError::PrintToErrorLog(recordText(comId, id, msg), floorId, comId, id.handle());
}

// The outlines are analysed into areas once, then each excavation takes the areas found inside its
// own outline. If no outline can be read or the analysis yields nothing, no parameter is changed.
void CCalParmPreparer::GetDkwsWqwbx(const CArray<CKvEntParm*>& dkwParms, const AcArray<AcDbObjectId>& wqwbxIds)
{
    // Owns the polylines while outlines carries plain pointers to them, so it must live until the
    // analysis is done. Growth of the vector moves only the unique_ptrs, and the pointers stay
    // valid.
    std::vector<std::unique_ptr<AcDbPolyline>> owned;
    AcArray<AcDbPolyline*> outlines;
    for (int i = 0; i < wqwbxIds.length(); ++i) {
        auto outline = std::make_unique<AcDbPolyline>();
        if (!SLPubFun::GetBound(wqwbxIds[i], *outline))
            continue;
        outlines.append(outline.get());
        owned.push_back(std::move(outline));
    }
    CArray<CGeArea> areas;
    if (outlines.isEmpty() || !CAreaOprFast::AnalyseAreas_Large(outlines, areas, 0))
        return;
    for (INT_PTR i = 0; i < dkwParms.GetSize(); ++i) {
        // The list may hold other kinds of parameter; this test is what makes the static_cast
        // below valid.
        if (!dkwParms[i]->IsKindOf(L"CDkwParm"))
            continue;
        auto* dig = static_cast<CDkwParm*>(dkwParms[i]);
        AcDbPolyline outline;
        if (!dig->GetBound()->GetPoly(outline))
            continue;
        CArray<CGeArea> inside;
        // An excavation with no area inside keeps whatever areas it had.
        if (CGeLineOpr::Instance()->GetAreaIn(outline, areas, inside) > 0)
            dig->SetWqwbAreas(inside);
    }
}

// Reads each handle once into a list parallel to ids, and the two are then reordered together, so
// index i must mean the same member in both.
void CCalParmPreparer::SortByHandle(AcArray<AcDbObjectId>& ids) const
{
    // The length passed only reserves room; the list starts empty and is filled by append.
    AcArray<std::int64_t> handles(ids.length());
    for (int i = 0; i < ids.length(); ++i)
        handles.append(static_cast<std::int64_t>(ids[i].handle().value()));
    SortHandlesWithIds(handles, ids);
}
