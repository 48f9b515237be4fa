/*
 * Gathers entities of a drawing by class or component type, and offers separate helpers for beam
 * groups, persistent reactors, polylines and segment overlap. CollectEntities reads the drawing
 * index, while the other two collectors walk model space and look at each entity. The overlap test
 * builds on the first, the label routine on CollectOtherEntities. Results are appended to the
 * caller's arrays, which are not cleared first.
 */
#include "reactors/AssocDbReactor_Routines.h"

#include "cad/AcDbArc.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "common/ModelSpaceWalk.h"
#include "reactors/AssocDbReactor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/KvPoly.h"
#include "suite/geometry/MovePoly.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/models/LiangGroup.h"
#include "suite/models/LiangZZFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/arxbase/GroupFun.h"

#include <cmath>
#include <unordered_set>

int CollectEntities(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectId excluded, AcDbObjectIdArray& ids)
{
    // The drawing index keeps the live entities of every class in drawing order: the same list
    // as a walk over model space, without opening every entity.
    tessarel::suite::kernel::DrawingIndex* index = tessarel::suite::kernel::DrawingIndex::of(db);
    if (!index || !cls)
        return 0;
    const std::vector<AcDbObjectId> found = index->idsOfClass(cls);
    // Room for all hits is reserved once, on top of what the caller's array already holds, so the
    // appends below need not regrow it.
    ids.setPhysicalLength(ids.length() + static_cast<int>(found.size()));
    for (const AcDbObjectId& id : found)
        if (id != excluded && !id.isErased())
            ids.append(id);
    return 1;
}

int CollectOtherEntities(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectIdArray& ids)
{
    // An entity without a class descriptor counts as one of the others.
    return forEachModelSpaceEntity(db, [&](AcDbEntity* entity) {
               if (!entity->isA() || !entity->isA()->isDerivedFrom(cls))
                   ids.append(entity->objectId());
           })
               ? 1
               : 0;
}

void HideLabelsOfOtherEntities(AcDbDatabase* db)
{
    AcDbObjectIdArray others;
    CollectOtherEntities(db, CKvAcLiangZZ::desc(), others);
    for (int i = 1; i < others.length(); ++i)
        LiangZZFun::UpdateJZBZInfo(others[i], 0);
}

int CollectByComTypes(AcDbDatabase* db, const AcArray<int>& comTypes, AcDbObjectIdArray& ids)
{
    // A set drops repeated types and keeps the lookup per entity cheap, however long the list is.
    std::unordered_set<int> types;
    for (int i = 0; i < comTypes.length(); ++i)
        types.insert(comTypes[i]);
    return forEachModelSpaceEntity(db, [&](AcDbEntity* entity) {
               // The cast gives null for entities outside the suite. Ids of 0 or less are dropped
               // before the component manager is asked for a type.
               const auto* member = CKvAcEntity::cast(entity);
               if (!member || entity->isErased() || member->GetComId() <= 0)
                   return;
               if (types.count(CSLComponentManager::Instance()->GetComType(member->GetComId())))
                   ids.append(entity->objectId());
           })
               ? 1
               : 0;
}

int SplitGroupMembers(AcDbObjectId object, AcDbObjectIdArray& supports, AcDbObjectIdArray& others)
{
    AcDbObjectIdArray groups;
    // Only the first group counts when the object is in several. Without a group the answer is 0
    // and both arrays stay as they were.
    if (!CLiangGroup::Instance()->GetGroup(object, groups) || groups.isEmpty())
        return 0;
    AcDbObjectIdArray members;
    GroupFun::GetObjsInGroup(groups[0], members);
    for (int i = 0; i < members.length(); ++i) {
        if (members[i] == object)
            continue;
        if (KvFun::ent::IsKindOf(members[i], CKvAcLiangZZ::desc()))
            supports.append(members[i]);
        else
            others.append(members[i]);
    }
    return 1;
}

int TakePersistentReactor(AcDbObject* object, AcDbObjectId& last)
{
    if (!object)
        return 0;
    // This is a copy of the list, so removing reactors does not disturb the loop, and the last id
    // can still be read afterwards. With A, B and C attached, all three go and last becomes C.
    const AcDbObjectIdArray reactors = object->persistentReactorIds();
    if (reactors.isEmpty())
        return 0;
    for (int i = 0; i < reactors.length(); ++i)
        object->removePersistentReactor(reactors[i]);
    last = reactors[reactors.length() - 1];
    return 1;
}

int AppendCurveAsVertices(const AcDbCurve* curve, AcDbPolyline& poly)
{
    AcGePoint3d start, end;
    double bulge = 0.0;
    if (const auto* line = AcDbLine::cast(curve)) {
        line->getStartPoint(start);
        line->getEndPoint(end);
    } else if (const auto* arc = AcDbArc::cast(curve)) {
        arc->getStartPoint(start);
        arc->getEndPoint(end);
        // A bulge is the tangent of a quarter of the included angle: a half circle gives tan 45° =
        // 1, a quarter circle about 0.414. An arc across the zero direction has an end angle below
        // its start angle, so the difference is adjusted first.
        bulge = std::tan(kvcommon::GetRationalAngle(arc->endAngle() - arc->startAngle()) / 4.0);
        // With its normal pointing down, the arc runs clockwise seen from above. Swapping the ends
        // makes it counter-clockwise, which the positive bulge stands for.
        if (arc->normal().isEqualTo(AcGeVector3d(0, 0, -1)))
            std::swap(start, end);
    } else {
        return 0;
    }
    const AcGePoint2d points[2] = {AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y)};
    for (unsigned int i = 0; i < 2; ++i) {
        // Vertices 0 and 1 are overwritten when present and added when not; later ones stay. The
        // bulge goes to vertex 0 because it describes the segment that starts there.
        if (i < poly.numVerts()) {
            poly.setPointAt(i, points[i]);
            poly.setBulgeAt(i, i == 0 ? bulge : 0.0);
        } else {
            poly.addVertexAt(i, points[i], i == 0 ? bulge : 0.0);
        }
    }
    return 1;
}

int IsSgdOverlapped(const CKvAcSGD* segment)
{
    if (!segment || !segment->database())
        return 0;
    AcDbObjectIdArray others;
    CollectEntities(segment->database(), CKvAcSGD::desc(), segment->objectId(), others);
    AcDbPolyline bound;
    segment->GetBound(bound);
    AcDbPolyline shrunk;
    // If the outline cannot be shrunk, it is used at full size, so there is still an area to
    // search.
    if (!CMovePoly::MovePolyClosed(bound, -5.0, shrunk, 1, 0.087))
        KvPoly::AssignPoly(bound, shrunk);
    AcDbObjectIdArray inside;
    SLPubFun::GetObjIn(shrunk, others, inside);
    CString attribute;
    CComponentsContainer::GetComAttribute(segment->GetComId(), L"SGDLB", attribute);
    for (int i = 0; i < inside.length(); ++i) {
        CKvAcSGD* other = nullptr;
        if (acdbOpenObject(other, inside[i], AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbPolyline otherBound;
        other->GetBound(otherBound);
        const int otherComId = other->GetComId();
        other->close();
        CString otherAttribute;
        CComponentsContainer::GetComAttribute(otherComId, L"SGDLB", otherAttribute);
        // A segment with an identical outline, such as a copy in the same place, does not count as
        // an overlap, even with an equal attribute.
        if (!KvPoly::IsSame(bound, otherBound) && otherAttribute == attribute)
            return 1;
    }
    return 0;
}
