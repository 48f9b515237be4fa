// Construction segments of the members and the beams of a support object.
#include <algorithm>

#include "OpenEntity.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SpatialIndex.h"

using tessarel::suite::kernel::DrawingIndex;
using tessarel::suite::kernel::OpenEntity;

namespace ComAct {

int GetGjSGD(AcDbDatabase* db, const AcDbObjectIdArray& members,
             std::map<AcDbObjectId, AcDbObjectIdArray*>& segments)
{
    DrawingIndex* index = DrawingIndex::of(db);
    if (!index || index->idsOfClass(CKvAcSGD::desc()).empty())
        return 0;
    std::map<AcDbObjectId, CGeArea> outlines; // each segment's outline, read once
    auto outlineOf = [&outlines](const AcDbObjectId& segment) -> const CGeArea* {
        auto found = outlines.find(segment);
        if (found == outlines.end()) {
            CGeArea area;
            OpenEntity<CKvAcSGD> open(segment, AcDb::kForRead);
            AcDbPolyline outline;
            if (open && open->GetBound(outline))
                area.ResignFrom(outline);
            found = outlines.emplace(segment, area).first;
        }
        return found->second.IsEmpty() ? nullptr : &found->second;
    };
    int listed = 0;
    for (int i = 0; i < members.length(); ++i) {
        AcDbExtents extents;
        if (!index->extentsOf(members[i], extents))
            continue;
        const AcGePoint3d middle((extents.minPoint().x + extents.maxPoint().x) / 2.0,
                                 (extents.minPoint().y + extents.maxPoint().y) / 2.0, 0.0);
        AcDbExtents at;
        at.addPoint(middle);
        AcDbObjectIdArray* found = nullptr;
        for (const AcDbObjectId& segment : index->queryOfClass(at, CKvAcSGD::desc())) {
            if (segment == members[i])
                continue;
            const CGeArea* area = outlineOf(segment);
            if (!area || area->IsPtOut(middle))
                continue;
            if (!found)
                found = new AcDbObjectIdArray;
            found->append(segment);
        }
        if (!found)
            continue;
        // Members come in drawing order, the map's order: each goes in at the end without a search.
        auto slot = segments.try_emplace(segments.end(), members[i], found);
        if (slot->second != found) {
            delete slot->second;
            slot->second = found;
        } else {
            ++listed;
        }
    }
    return listed;
}

void SortBySgdOrder(AcDbObjectIdArray& segments)
{
    struct Keyed {
        int comId;
        AcDbObjectId id;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(segments.length());
    for (int i = 0; i < segments.length(); ++i) {
        OpenEntity<CKvAcEntity> open(segments[i], AcDb::kForRead);
        keyed.push_back({open ? open->GetComId() : -1, segments[i]});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.comId != b.comId)
            return a.comId < b.comId;
        return a.id.handle().value() < b.id.handle().value();
    });
    for (int i = 0; i < segments.length(); ++i)
        segments[i] = keyed[i].id;
}

int GetLiangsInZZ(AcDbObjectId support, AcDbObjectIdArray& beams)
{
    beams.setLogicalLength(0);
    AcDbObjectId group;
    AcDbObjectIdArray members;
    if (!GroupFun::GetGroup(support, group, members))
        return 0;
    for (int i = 0; i < members.length(); ++i) {
        if (members[i] == support)
            continue;
        OpenEntity<CKvAcLiang> beam(members[i], AcDb::kForRead);
        if (beam)
            beams.append(members[i]);
    }
    return beams.length();
}

} // namespace ComAct
