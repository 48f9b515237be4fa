// Construction segments of the members and the beams of a support object.
#include <algorithm>
#include <utility>
#include <vector>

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

namespace {

// Up to this many segments on a floor, a member's middle is tested against each segment's box;
// past it the index is asked.
constexpr std::size_t kFewSegments = 64;

// The floor's segments whose boxes hold a point, in drawing order: what the index's query of the
// point answers for the segment class.
class SegmentsAround {
public:
    SegmentsAround(const DrawingIndex& index, std::vector<AcDbObjectId> segments) : index_(index)
    {
        if (segments.size() > kFewSegments)
            return;
        for (const AcDbObjectId& id : segments) {
            AcDbExtents box;
            if (index.extentsOf(id, box))
                boxes_.emplace_back(id, box);
        }
        few_ = true;
    }
    // Into out, which a caller keeps for every point of a run.
    void of(const AcGePoint3d& point, std::vector<AcDbObjectId>& out) const
    {
        AcDbExtents at;
        at.addPoint(point);
        if (!few_) {
            out = index_.queryOfClass(at, CKvAcSGD::desc());
            return;
        }
        out.clear();
        if (at.isEmpty())
            return;
        const AcGePoint3d& p = at.minPoint();
        for (const auto& [id, box] : boxes_) {
            // Closed boxes, compared as the index compares them.
            const AcGePoint3d& lo = box.minPoint();
            const AcGePoint3d& hi = box.maxPoint();
            if (!(hi.x < p.x || p.x < lo.x || hi.y < p.y || p.y < lo.y))
                out.push_back(id);
        }
    }

private:
    const DrawingIndex& index_;
    bool few_ = false;
    std::vector<std::pair<AcDbObjectId, AcDbExtents>> boxes_;
};

} // namespace

int GetGjSGD(AcDbDatabase* db, const AcDbObjectIdArray& members,
             std::map<AcDbObjectId, AcDbObjectIdArray*>& segments)
{
    DrawingIndex* index = DrawingIndex::of(db);
    std::vector<AcDbObjectId> floorSegments = index ? index->idsOfClass(CKvAcSGD::desc()) : std::vector<AcDbObjectId>();
    if (floorSegments.empty())
        return 0;
    const SegmentsAround floorSegmentsAround(*index, std::move(floorSegments));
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
    std::vector<AcDbObjectId> around;
    for (int i = 0; i < members.length(); ++i) {
        AcGePoint3d middle;
        if (!index->middleOf(members[i], middle))
            continue;
        AcDbObjectIdArray* found = nullptr;
        floorSegmentsAround.of(middle, around);
        for (const AcDbObjectId& segment : around) {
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
