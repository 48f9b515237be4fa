// Which members belong together for the calculation: joined line members, the walls and
// coupling beams joined with a member, attached objects, the slabs under slab bars; and the
// calculation outline of a footing on a sloped pile cap.
#include "calc/CalParmPreparer.h"

#include <cmath>
#include <map>
#include <memory>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "calc/PreTreatOpr.h"
#include "common/KvAcDbOpenAction.h"
#include "export/TessarelOpExport.h"
#include "suite/base/KvCommon.h"
#include "suite/calc/BoundIntersect.h"
#include "suite/entities/KvAcFinishes.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "win32/Crt.h"

namespace {

// Works out which members have to be calculated together and how far a sloped footing's outline
// spreads. Line members are paired in two stages, by bounding rectangle and then by border, and
// the resulting lists end up in m_lineJoined. Other helpers widen a selection with joined walls,
// attached objects and slabs, or filter it by a shared test for foundation types. The slab search
// reads m_banIds, so the member lists have to be filled before it runs. The outline part turns
// slope angles and heights into a horizontal distance and enlarges the footing's extents by it.
constexpr double kHalfPi = 1.5707963267948966;

int comTypeOf(const AcDbObjectId& id)
{
    // Starts from -1, which the foundation test rejects: -1 / 100 is 0, not 5.
    int type = -1;
    SLPubFun::GetComTypeFromObjId(id, type);
    return type;
}

} // namespace

int CCalParmPreparer::BuildRelation(int /*floorId*/, AcDbDatabase* /*db*/, const AcArray<AcDbObjectId>& /*ids*/)
{
    return 0;
}

int CCalParmPreparer::BuildRelationWithLeft(const AcArray<AcDbObjectId>& /*ids*/, const AcArray<AcDbObjectId>& /*left*/,
                                            KvArray<CEntInfoCache*>& /*cache*/) const
{
    return 1;
}

void CCalParmPreparer::BuildGTRelation(const AcArray<AcDbObjectId>& ids)
{
    // Each class gets its own pass, so a joined list holds only members gathered for the same
    // class.
    for (const AcRxClass* kind : {CKvAcWallDerocate::desc(), CKvAcBwc::desc(), CKvAcTiaoJi::desc(), CKvAcWall::desc()}) {
        AcArray<AcDbObjectId> members;
        SLPubFun::GetObjsOfClass(ids, kind, members);
        CMapA2BArray<std::int64_t, const AcArray<AcDbObjectId>*> joined;
        GetLineJoined(members, joined);
        for (int i = 0; i < joined.GetSize(); ++i) {
            AcDbObjectId key;
            key.setFromOldId(joined.GetKeyAt(i));
            // A key already present keeps its first list.
            if (!m_lineJoined.emplace(key, joined.GetValueAt(i)).second)
                delete joined.GetValueAt(i);
        }
    }
}

// Returns 1 when joined holds anything at the end, otherwise 0. The lists are released from their
// smart pointers, so the caller must store or delete each one, as BuildGTRelation does.
int CCalParmPreparer::GetLineJoined(const AcArray<AcDbObjectId>& ids,
                                    CMapA2BArray<std::int64_t, const AcArray<AcDbObjectId>*>& joined) const
{
    if (ids.isEmpty())
        return 0;
    std::map<std::int64_t, std::unique_ptr<CGeBorder>> borders;
    CBoundIntersect index;
    for (int i = 0; i < ids.length(); ++i) {
        auto border = std::make_unique<CGeBorder>(CGeLineOpr::Instance()->CreateBorder(ids[i]));
        AcGePoint3d lo, hi;
        // A member without a border or extents enters neither the index nor borders, so it can
        // neither own a list nor appear in one.
        if (border->IsNull() || !border->GetGeomExtents(lo, hi, 1.0))
            continue;
        const std::int64_t key = ids[i].asOldId();
        index.AddRegion(key, lo.x, lo.y, hi.x, hi.y);
        borders[key] = std::move(border);
    }
    KvArray<_boundInItem> items;
    index.GetInBound(items);
    std::map<std::int64_t, std::unique_ptr<AcArray<AcDbObjectId>>> lists;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        auto own = borders.find(items[i].id);
        if (own == borders.end())
            continue;
        auto list = std::make_unique<AcArray<AcDbObjectId>>();
        for (std::int64_t candidate : items[i].ids) {
            auto other = borders.find(candidate);
            // Overlapping rectangles are no proof of a joint, since two slanted members can share
            // a box without touching; the borders decide.
            if (other == borders.end() || !other->second->IsJoinWith(*own->second, 1.0))
                continue;
            AcDbObjectId id;
            list->append(id.setFromOldId(candidate));
        }
        // A member without a confirmed neighbour gets no entry, so a lookup must expect missing
        // keys.
        if (!list->isEmpty())
            lists[items[i].id] = std::move(list);
    }
    // Handed over in ascending key order.
    for (auto& [key, list] : lists)
        joined.Add(key, list.release());
    return joined.GetSize() > 0 ? 1 : 0;
}

void CCalParmPreparer::GetWallAndLLJoined(AcDbDatabase* db, AcDbObjectId id, AcArray<AcDbObjectId>& joined) const
{
    AcArray<int> walls;
    for (int type : {302, 303, 308})
        walls.append(type);
    // For a member of another type, joined is left as it was passed in.
    if (!walls.contains(comTypeOf(id)))
        return;
    AcArray<AcDbObjectId> candidates;
    SLPubFun::GetObjsOfComtype(db, walls, candidates);
    AcArray<int> couplingBeams;
    couplingBeams.append(111);
    AcArray<AcDbObjectId> beams;
    SLPubFun::GetObjsOfComtype(db, couplingBeams, beams);
    candidates.append(beams);
    // The member has one of the wall types and so was gathered too; left in, it would be offered
    // as its own neighbour.
    candidates.remove(id);
    CGeBorder border;
    CGeLineOpr::Instance()->JoinEntOfSametype(id, candidates, border, joined);
}

// Additions wait in collected until the loop ends, so they are not followed in turn: the
// attachment of an attached object is not fetched. Duplicates are not removed here, which is why
// callers run RemoveDuplicateIds afterwards.
void CCalParmPreparer::AppendAttachObj(AcArray<AcDbObjectId>& ids) const
{
    AcArray<AcDbObjectId> collected;
    const int count = ids.length();
    for (int i = 0; i < count; ++i) {
        const AcDbObjectId id = ids[i];
        bool slabBar = false;
        AcDbObjectId attached;
        {
            CKvAcEntity* entity = nullptr;
            TKvAcDbOpenAcTion<CKvAcEntity> open;
            // If the open fails, attached stays null and slabBar false, so the id remains in the
            // list but adds nothing.
            if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk) {
                attached = entity->GetAttach();
                slabBar = CKvAcBanJin::cast(entity) != nullptr;
            }
        }
        if (!attached.isNull()) {
            AcDbObject* host = nullptr;
            if (acdbOpenObject(host, attached, AcDb::kForRead) == Acad::eOk) {
                if (CKvAcEntity::cast(host))
                    collected.append(attached);
                // Closed whatever its class, because an object left open for read would block a
                // later open for write, such as the one in AnalyseTypeModify.
                host->close();
            }
        }
        if (slabBar) {
            AcArray<AcDbObjectId> slabs;
            CTessarelOpExport::GetBanOnBanJin(id, m_banIds, slabs);
            AcArray<AcDbObjectId> members;
            SLPubFun::GetObjsOfClass(slabs, CKvAcEntity::desc(), members);
            collected.append(members);
        }
    }
    ids.append(collected);
}

// Integer division accepts 500 to 599, so 504 gives 5 and passes, while 104, 107 and 113 are
// matched singly. 808 gives 8 and is refused, so callers that want it test for it themselves.
int CCalParmPreparer::IsJiChu(int type) const
{
    return type / 100 == 5 || type == 104 || type == 107 || type == 113 ? 1 : 0;
}

void CCalParmPreparer::GetJiChuOrPsgComtype(const AcArray<int>& types, AcArray<int>& out) const
{
    // Emptied before types is read, so out must not be the same array.
    out.setLogicalLength(0);
    for (int i = 0; i < types.length(); ++i)
        if (IsJiChu(types[i]))
            out.append(types[i]);
}

void CCalParmPreparer::GetIdsJichuOrPsg(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out) const
{
    out.setLogicalLength(0);
    for (int i = 0; i < ids.length(); ++i) {
        const int type = comTypeOf(ids[i]);
        if (IsJiChu(type) || type == 808)
            out.append(ids[i]);
    }
}

// Returns 1 for type 504 and 0 for any other. Only a 504 with slopes is enlarged; the rest get
// their actual section.
int CCalParmPreparer::GetBound_CT(const CKvAcDuJi* footing, AcDbPolyline& outline)
{
    AcDbPolyline section;
    footing->GetJmActual(section);
    const int type = footing->GetComtype();
    if (type != 504) {
        outline.copyFrom(&section);
        return 0;
    }
    if (!footing->HasCT_FP()) {
        outline.copyFrom(&section);
        return 1;
    }
    AcDbExtents extents;
    // The enlarged outline is an axis-parallel rectangle, whatever the section's shape. With
    // extents (0, 0) to (2000, 1000) and d = 300, its opposite corners are (-300, -300) and (2300,
    // 1300).
    section.getGeomExtents(extents);
    const AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
    const double d = GetCTjZoomDist(footing->database(), footing);
    AcDbPolyline rectangle;
    rectangle.addVertexAt(0, AcGePoint2d(lo.x - d, lo.y - d));
    rectangle.addVertexAt(1, AcGePoint2d(hi.x + d, lo.y - d));
    rectangle.addVertexAt(2, AcGePoint2d(hi.x + d, hi.y + d));
    rectangle.addVertexAt(3, AcGePoint2d(lo.x - d, hi.y + d));
    rectangle.setClosed(true);
    outline.copyFrom(&rectangle);
    return 1;
}

// Adds up the horizontal run of the slopes, each height divided by the tangent of its angle, plus
// extra. With h = 1000, a = 400 and smallest angles of 45 and 60 degrees, that is 400 + 600 /
// 1.732, about 746, before extra.
double CCalParmPreparer::GetCTjZoomDist(AcDbDatabase* /*db*/, const CKvAcDuJi* footing)
{
    CString heightText;
    // Without a height even extra is not counted, and GetBound_CT falls back to the plain extents.
    if (!CComponentsContainer::GetComAttribute(footing->GetComId(), CComParmsSet_ParmName::SL_ParmType,
                                               CComParmsSet_ParmName::Height, heightText))
        return 0.0;
    const double h = _wtof(heightText.GetString());
    AcGeDoubleArray angles1, angles2;
    double a = 0.0, extra = 0.0;
    footing->GetCT_FP(angles1, angles2, a, extra);
    RemoveZero(angles1);
    RemoveZero(angles2);
    double total = 0.0;
    if (!angles1.isEmpty()) {
        // Between 0 and a right angle, the smallest angle has the smallest tangent and so gives
        // the widest run.
        const double alpha = angles1[GetMinValueIndex(angles1)];
        // The first run stops at a only if a second set of angles is there for the rest; otherwise
        // it covers the full h.
        if (h >= a && a != 0.0 && !angles2.isEmpty())
            total += std::fabs(a / std::tan(alpha));
        else
            total += std::fabs(h / std::tan(alpha));
    }
    if (!angles2.isEmpty()) {
        const double beta = angles2[GetMinValueIndex(angles2)];
        // With h = 300 and a = 400 the height ends within the first part, so nothing is added
        // here.
        if (h >= a)
            total += std::fabs((h - a) / std::tan(beta));
    }
    return total + extra;
}

// An angle of 0 would mean dividing by a zero tangent, and a right angle adds no run, so both go:
// {0, 0.8, pi/2} becomes {0.8}. The array may end up empty, so it must be tested before its
// minimum is taken.
void CCalParmPreparer::RemoveZero(AcArray<double>& angles)
{
    // Runs backwards because removeAt shifts later entries down, and a forward loop would skip the
    // one after each removal.
    for (int i = angles.length() - 1; i >= 0; --i)
        if (kvcommon::CompareDbl(angles[i], 0.0) == 0 || kvcommon::CompareDbl(angles[i], kHalfPi) == 0)
            angles.removeAt(i);
}
