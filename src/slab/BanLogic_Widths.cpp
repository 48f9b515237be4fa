// The widths of support bars and cross-slab negative bars from the beams and walls that carry
// them, the support bars' main axes, and the line border of a slab bar.
#include <cmath>
#include <cwchar>

#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbRay.h"
#include "common/ComponentTypes.h"
#include "common/ExtentsIndex.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "slab/BanLogic.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcOpeningParts.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"

namespace {

// Works out how wide a beam or wall is under each support bar and at each end of a cross-slab bar,
// and stores the result in the bar. UpdateZZSteelWidth and UpdateKBFJWidth gather the members near
// their bars and pass them to their "By" counterparts, which also accept a member list from
// elsewhere. There the members become borders holding the member's id and half its width,
// MemberIndex narrows them to a point, and FindSupport picks the carrier. Values are copied out
// under a read open, and the bar is opened again for write to store the answer.
// GetBanJinLineBorder stands apart and only reads a bar's line.
constexpr const wchar_t* kSource = L"BanLogic_Widths";
// How far beyond its half width a member still carries a bar, and the angle within which the
// bar runs along it.
constexpr double kReach = 20.0;
constexpr double kParallelTol = 0.087;

int ComTypeOf(AcDbObjectId id)
{
    // Starts at -1, which is in none of the type lists here, so a lookup that sets nothing makes
    // the member match no listed type.
    int type = -1;
    SLPubFun::GetComTypeFromObjId(id, type);
    return type;
}

bool IsOfClass(AcDbObjectId id, const AcRxClass* cls) { return KvFun::ent::IsKindOf(id, cls) != 0; }

// Walls of these types carry slab bars, in this order.
const int kWallTypesFirst[] = {302, 303, 308};
// These come into the border list only after every wall of the first group, whatever their order
// in the drawing.
const int kWallTypesThen[] = {304, 305, 307};

bool IsOneOf(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

// A named array does not convert to an initializer_list, so the two wall lists need this overload.
template <std::size_t N> bool IsOneOf(int type, const int (&types)[N])
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

// A wall's width is its component's "Width"; 0 when missing or no number.
double WallWidth(AcDbObjectId id)
{
    CString text;
    if (!CComponentsContainer::GetComAttribute(SLPubFun::GetComIdFromObjId(id), CComParmsSet_ParmName::Width, text))
        return 0.0;
    // wcstod stops at the first character that cannot belong to a number: "200mm" reads as 200,
    // and a text without a leading number as 0.
    return std::wcstod(text.GetString(), nullptr);
}

void AddBorder(AcDbObjectId id, double width, CArray<CGeBorder>& borders)
{
    CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
    border.SetAttachObj(id);
    // The tag holds half the width, as an int: 250 is kept as 125. The reach tests add kReach to
    // it and UpdateZZSteelWidthBy doubles it, so all of them depend on it staying a half.
    border.SetTag1(static_cast<int>(width / 2.0));
    borders.Add(border);
}

// The member borders in an R-tree, each grown by its reach.
class MemberIndex {
public:
    explicit MemberIndex(const CArray<CGeBorder>& members)
    {
        // The index keeps positions, not borders: what At returns is only good for the same array,
        // unchanged since the index was built. A border without extents is left out and can never
        // be found.
        for (int i = 0; i < members.GetSize(); ++i) {
            AcGePoint3d min, max;
            if (members[i].GetGeomExtents(min, max, members[i].GetTag1() + kReach))
                m_index.Insert(i, AcDbExtents(min, max));
        }
    }
    // The hits are candidates only, as the box of a slanted member covers far more than the member
    // itself. FindSupport makes the exact test of distance and direction.
    std::vector<int> At(const AcGePoint3d& pt) const { return m_index.Meeting(AcDbExtents(pt, pt)); }

private:
    CommonLogic::CExtentsIndex m_index;
};

struct EndHit {
    bool found = false;
    double distance = 0.0;
};

// The distance of one end of a cross-slab bar to the member that carries it (the Part's
// measurement: the member's far face along the edge's outward normal, else its centre line).
EndHit MeasureEnd(AcDbObjectId memberId, const AcGePoint3d& end, const AcGePoint3d& other, const CGeBorder& edge,
                  const AcGeVector3d& orientation, int code)
{
    EndHit hit;
    AcGeVector3d normal = edge.GetTanVct(end);
    // Turning the tangent by -90 degrees about the outline's orientation gives the outward side.
    // With orientation +Z, the bottom edge of a counterclockwise outline runs (1,0) and its normal
    // becomes (0,-1), pointing out of the slab.
    normal.rotateBy(-M_PI / 2.0, orientation);
    AcDbPolyline outline;
    if (!SLPubFun::GetBound(memberId, outline))
        return hit;
    const CGeBorder centre = CGeLineOpr::Instance()->CreateBorder(memberId);
    const CGeBorder bar(end, other);
    AcGePoint3dArray crossings;
    centre.IntersectExtend(bar, 1, 1, crossings);
    AcDbRay ray;
    ray.setBasePoint(end);
    ray.setUnitDir(normal);
    AcGePoint3dArray hits;
    // Neither operand is extended and the ray starts at the bar's end, so only faces on the
    // outward side of that end count.
    outline.intersectWith(&ray, AcDb::kOnBothOperands, hits);
    double width = 0.0;
    ComAct::GetWidth(memberId, width);
    if (!hits.isEmpty()) {
        KvFun::ent::SortPoints(hits, normal);
        // The last point along the normal is the far face. With that face 300 from the end and a
        // member 200 wide, code 2 gives 300 - 100 = 200, and the other codes give 300.
        hit.distance = hits[hits.length() - 1].distanceTo(end) - (code == 2 ? width / 2.0 : 0.0);
        hit.found = true;
    } else if (!crossings.isEmpty()) {
        KvFun::ent::SortByDist(crossings, end);
        const AcGePoint3d nearest = crossings[0];
        hit.distance = nearest.distanceTo(end);
        // A crossing lying on the bar means the end has already passed the centre line, so the
        // distance turns negative. An end 40 past the line of a member 200 wide gives -40, and
        // with code 1 -40 + 100 = 60, what is left to the far face.
        if (bar.IsPtOn(nearest, 1.0))
            hit.distance = -hit.distance;
        if (code == 1)
            hit.distance += width / 2.0;
        hit.found = true;
    }
    return hit;
}

// The members of the keys (in key order), then those of the component types, among the drawing's
// entities near the box, each list in drawing order: what gathering every member of the drawing
// gives, restricted to the members that can carry a bar there. A carrier's centre line lies
// within its half width + 20 of the bar, so its extents come within that of the box; members up
// to 2 * kWidestHalf wide are found.
constexpr double kWidestHalf = 2000.0;

void MembersNear(AcDbDatabase* db, const AcDbExtents& box, std::initializer_list<int> keys,
                 std::initializer_list<int> comTypes, AcDbObjectIdArray& members)
{
    using tessarel::suite::kernel::DrawingIndex;
    DrawingIndex* index = DrawingIndex::of(db);
    // Extents that never received a point have their minimum above their maximum. That is the case
    // when none of the bars could be opened, and the member list then stays as it was.
    if (!index || box.minPoint().x > box.maxPoint().x)
        return;
    AcDbObjectIdArray near;
    for (const AcDbObjectId& id : index->query(box, kWidestHalf + kReach))
        near.append(id);
    for (int key : keys)
        SLPubFun::GetObjsSuitGjOp(key, near, members);
    AcArray<int> types;
    for (int type : comTypes)
        types.append(type);
    // The support bars pass no types and rely on the keys alone, so this step is skipped for them.
    if (!types.isEmpty())
        SLPubFun::GetObjsOfComtype(near, types, members);
}

// The members near the bars that may carry them: each bar readable adds what it reaches to the
// box the drawing index is asked around.
template <class Bar, class AddReach>
AcDbObjectIdArray MembersNearBars(const AcArray<AcDbObjectId>& ids, std::initializer_list<int> keys,
                                  std::initializer_list<int> comTypes, AddReach addReach)
{
    // Starts without any point; a bar that cannot be opened simply adds nothing to it.
    AcDbExtents reach;
    for (int i = 0; i < ids.length(); ++i) {
        TKvAcDbOpenAcTion<Bar> open;
        Bar* bar = nullptr;
        if (open.Open(bar, ids[i], AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk)
            addReach(*bar, reach);
    }
    AcDbObjectIdArray members;
    // The first bar's database stands for all of them, so the bars must share one drawing. The
    // list must not be empty either, which both callers check before they come here.
    MembersNear(KvFun::ent::GetDbFromId(ids[0]), reach, keys, comTypes, members);
    return members;
}

} // namespace

void CBanLogic::GetMemberBorders(const AcArray<AcDbObjectId>& memberIds, const AcArray<int>& beamTypes,
                                 CArray<CGeBorder>& borders)
{
    borders.RemoveAll();
    for (int i = 0; i < memberIds.length(); ++i) {
        const AcDbObjectId id = memberIds[i];
        // An empty type list takes beams by class, leaving out CKvAcGuoLiang. With a list given,
        // the component type alone decides and the class is not looked at.
        const bool beam = beamTypes.isEmpty()
                              ? IsOfClass(id, CKvAcLiang::desc()) && !IsOfClass(id, CKvAcGuoLiang::desc())
                              : beamTypes.contains(ComTypeOf(id));
        if (beam)
            AddBorder(id, CLiangExport::GetWidth(id), borders);
    }
    // Two passes over the same ids put the walls in group order: a 304 wall listed before a 302
    // wall still lands after it. Beams precede both groups.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < memberIds.length(); ++i) {
            const AcDbObjectId id = memberIds[i];
            if (!IsOfClass(id, CKvAcWall::desc()))
                continue;
            const int type = ComTypeOf(id);
            // A wall whose type is in neither group gets no border, so it is never found as a
            // carrier.
            if (pass == 0 ? IsOneOf(type, kWallTypesFirst) : IsOneOf(type, kWallTypesThen))
                AddBorder(id, WallWidth(id), borders);
        }
    }
}

int CBanLogic::FindSupport(AcDbObjectId barId, int slabType, int raftType, const AcGePoint3d& pt,
                           const CGeBorder& along, const CArray<CGeBorder>& members, CGeBorder& found)
{
    const int type = ComTypeOf(barId);
    // Only the two bar types named by the caller can have a carrier; for any other bar the answer
    // is 0 and found is untouched.
    if (type != slabType && type != raftType)
        return 0;
    const bool raft = type == raftType;
    auto carries = [&](const CGeBorder& member) {
        const int memberType = ComTypeOf(member.GetAttachObj());
        // Only member types 100 to 199 are filtered by the kind of bar; walls such as 302 pass for
        // both. Type 104 carries a raft bar but not a slab bar, while 101 carries a slab bar but
        // not a raft bar.
        if (memberType >= 100 && memberType <= 199) {
            if (!raft && IsOneOf(memberType, {113, 104, 107}))
                return false;
            if (raft && memberType != 104)
                return false;
        }
        // A member 300 wide has the tag 150 and so reaches points up to 170 from its border. The
        // direction is compared at the closest point because a curved member changes direction
        // along its length.
        const AcGePoint3d closest = member.GetClosestPoint(pt, 0);
        return closest.distanceTo(pt) <= member.GetTag1() + kReach &&
               CGeLineOpr::Instance()->IsParallelAt(along, member, closest, kParallelTol);
    };
    // The first member that carries the point wins, not the nearest one, so the order of the list
    // decides where several qualify.
    for (int i = 0; i < members.GetSize(); ++i) {
        if (carries(members[i])) {
            found = members[i];
            return 1;
        }
    }
    return 0;
}

int CBanLogic::FindZZSteelSupport(AcDbObjectId barId, const AcGePoint3d& pt, const CGeBorder& axis,
                                  const CArray<CGeBorder>& members, CGeBorder& found)
{
    return FindSupport(barId, ComType_ZZJ, ComType_FBZZJ, pt, axis, members, found);
}

int CBanLogic::FindKBFJSupport(AcDbObjectId barId, const AcGePoint3d& pt, const CGeBorder& edge,
                               const CArray<CGeBorder>& members, CGeBorder& found)
{
    return FindSupport(barId, ComType_KBFJ, ComType_FBKBFJ, pt, edge, members, found);
}

int CBanLogic::GetZZAxisOffset(AcDbObjectId memberId, const AcGePoint3d& pt, const AcGeVector3d& dir, int code,
                               AcGeVector3d& offset)
{
    CGjOp* op = SLPubFun::GetGJOpSuitable(memberId);
    AcDbPolyline outline;
    if (!op || !op->GetBoundary(memberId, outline) || dir.length() <= 0.0)
        return 0;
    const AcGeVector3d along = dir.normal();
    // The length of 100 only gives the line a direction, since the intersection below extends it
    // both ways.
    AcDbLine line(pt, pt + along * 100.0);
    AcGePoint3dArray pts;
    // Anything but exactly two crossings leaves no clear pair of faces. The offset is then not
    // written, so the caller's starting value stands.
    if (outline.intersectWith(&line, AcDb::kExtendArg, pts) != Acad::eOk || pts.length() != 2)
        return 0;
    KvFun::ent::SortPoints(pts, along);
    const AcGePoint3d p0 = pts[0], p1 = pts[1];
    // With pt at 0 and the faces at -100 and 200 along the direction, code 1 gives -100, code 2
    // the middle at 50, and any other code 200. Reversing the direction swaps the faces for codes
    // 1 and 3, but leaves the middle where it is.
    if (code == 1)
        offset = p0 - pt;
    else if (code == 2)
        offset = (p0 + (p1 - p0) / 2.0) - pt;
    else
        offset = p1 - pt;
    return 1;
}

int CBanLogic::UpdateZZSteelWidth(const AcArray<AcDbObjectId>& ids, int flags)
{
    if (ids.isEmpty())
        return 0;
    // Bit 0 of the flags asks for the width update; without it nothing is gathered or written.
    if (!(flags & 1))
        return 0;
    // The steel point is all a bar adds to the box, because FindZZSteelSupport tests the members
    // at that point only.
    const AcDbObjectIdArray members =
        MembersNearBars<CKvAcZZSteel>(ids, {EOp_Qiang, EOp_Liang, EOp_QL, EOp_LianLiang, EOp_AnLiang}, {},
                                      [](CKvAcZZSteel& bar, AcDbExtents& reach) { reach.addPoint(bar.GetSteelPt()); });
    return UpdateZZSteelWidthBy(ids, flags, members);
}

int CBanLogic::UpdateZZSteelWidthBy(const AcArray<AcDbObjectId>& ids, int flags,
                                    const AcArray<AcDbObjectId>& relatedIds)
{
    if (!(flags & 1))
        return 0;
    CArray<CGeBorder> members;
    GetMemberBorders(relatedIds, AcArray<int>(), members);
    const MemberIndex index(members);
    for (int i = 0; i < ids.length(); ++i) {
        int code1 = 2, code2 = 2;
        double left = 0.0, right = 0.0;
        AcGePoint2d axisBegin, axisEnd;
        double bulge = 0.0;
        AcGePoint3d at;
        AcGeVector3d dir;
        {
            TKvAcDbOpenAcTion<CKvAcZZSteel> open;
            CKvAcZZSteel* bar = nullptr;
            if (open.Open(bar, ids[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                continue;
            // All that the steps below need is copied out here, so the read open can end with this
            // block before the same bar is opened for write.
            bar->GetBZWZFromDb(code1, code2);
            right = bar->GetRigthWidth();
            left = bar->GetLeftWidth();
            bar->GetMainAxisInfo(axisBegin, axisEnd, bulge);
            at = bar->GetSteelPt();
            dir = bar->GetZZSteerBarVct();
        }
        CGeBorder axis(AcGePoint3d(axisBegin.x, axisBegin.y, 0.0), AcGePoint3d(axisEnd.x, axisEnd.y, 0.0), bulge);
        CArray<CGeBorder> near;
        for (int k : index.At(at))
            near.Add(members[k]);
        CGeBorder carrier;
        // A bar without a carrier keeps both its width and its main axis.
        if (!FindZZSteelSupport(ids[i], at, axis, near, carrier))
            continue;
        {
            TKvAcDbOpenAcTion<CKvAcZZSteel> open;
            CKvAcZZSteel* bar = nullptr;
            if (open.Open(bar, ids[i], AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
                continue;
            // Doubling the half width kept in the tag gives the member's width again: 125 becomes
            // 250.
            bar->SetZZWidth(2.0 * carrier.GetTag1());
        }
        const bool oneSidedRight = kvcommon::CompareDbl(right, 0.0) == 0;
        const bool oneSidedLeft = kvcommon::CompareDbl(left, 0.0) == 0;
        // Stays zero when the member's faces cannot be found, and the axis is then written back
        // where it was.
        AcGeVector3d offset(0.0, 0.0, 0.0);
        // A bar with no right width is placed along its direction by its own code, and one with no
        // left width against it. If both are zero the right case is taken; if neither is, the axis
        // goes to the middle of the member whatever the code.
        if (oneSidedRight)
            GetZZAxisOffset(carrier.GetAttachObj(), at, dir, code1, offset);
        else if (oneSidedLeft)
            GetZZAxisOffset(carrier.GetAttachObj(), at, -dir, code1, offset);
        else
            GetZZAxisOffset(carrier.GetAttachObj(), at, -dir, 2, offset);
        // A zero offset has no direction to move along.
        if (offset.length() > 0.0)
            axis.MoveByZoom(offset, offset.length());
        TKvAcDbOpenAcTion<CKvAcZZSteel> open;
        CKvAcZZSteel* bar = nullptr;
        if (open.Open(bar, ids[i], AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            continue;
        const AcGePoint3d b = axis.GetPointBegin(), e = axis.GetPointEnd();
        bar->SetMainAxisInfo(AcGePoint2d(b.x, b.y), AcGePoint2d(e.x, e.y), axis.GetBulge());
    }
    // 1 means the pass was made, not that a bar changed: bars that could not be opened or have no
    // carrier are passed over silently.
    return 1;
}

int CBanLogic::UpdateKBFJWidth(const AcArray<AcDbObjectId>& ids, int flags)
{
    if (ids.isEmpty())
        return 0;
    if (!(flags & 1))
        return 0;
    const AcDbObjectIdArray members = MembersNearBars<CKvAcBanKBFJ>(
        ids, {EOp_Qiang}, {101, 102, 104, 105, 111, 112}, [](CKvAcBanKBFJ& bar, AcDbExtents& reach) {
            AcDbPolyline bound;
            AcDbExtents own;
            if (bar.GetPoly(bound) && bound.getGeomExtents(own) == Acad::eOk)
                reach.addExt(own);
            // The ends are added as well as the outline, since the carrier is sought on the
            // outline but the distance is measured from the ends. They also keep a bar without a
            // usable outline in the box.
            reach.addPoint(bar.GetBorder().GetPointBegin());
            reach.addPoint(bar.GetBorder().GetPointEnd());
        });
    return UpdateKBFJWidthBy(ids, flags, members);
}

int CBanLogic::UpdateKBFJWidthBy(const AcArray<AcDbObjectId>& ids, int flags, const AcArray<AcDbObjectId>& relatedIds)
{
    if (!(flags & 1))
        return 0;
    AcArray<int> beamTypes;
    // The same types as UpdateKBFJWidth gathers. A beam type added only there would be collected
    // but get no border here, and so carry nothing.
    for (int type : {101, 102, 104, 105, 111, 112})
        beamTypes.append(type);
    CArray<CGeBorder> members;
    GetMemberBorders(relatedIds, beamTypes, members);
    const MemberIndex index(members);
    for (int i = 0; i < ids.length(); ++i) {
        int code = 2;
        AcDbPolyline bound;
        AcGePoint3d begin, end;
        {
            TKvAcDbOpenAcTion<CKvAcBanKBFJ> open;
            CKvAcBanKBFJ* bar = nullptr;
            if (open.Open(bar, ids[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                continue;
            bar->GetBZWZFromDb(code);
            bar->GetPoly(bound);
            begin = bar->GetBorder().GetPointBegin();
            end = bar->GetBorder().GetPointEnd();
        }
        CGeArea area;
        area.ResignFrom(bound);
        const AcGeVector3d orientation = KvPoly::GetPolyDirc(bound);
        // Each end is handled by itself: where one finds no edge, carrier or distance, its stored
        // width stays and the other end is still measured.
        for (int side = 0; side < 2; ++side) {
            const AcGePoint3d at = side == 0 ? begin : end;
            const AcGePoint3d other = side == 0 ? end : begin;
            int edgeIndex = -1;
            AcGePoint3d closest;
            if (!area.GetClosestPoint(at, edgeIndex, closest))
                continue;
            const CGeBorder edge = area.GetBorder(edgeIndex);
            CArray<CGeBorder> near;
            // Members are sought at the nearest point of the slab outline, not at the bar's end,
            // which may lie well inside or outside the edge.
            for (int k : index.At(closest))
                near.Add(members[k]);
            CGeBorder carrier;
            if (!FindKBFJSupport(ids[i], closest, edge, near, carrier))
                continue;
            const EndHit hit = MeasureEnd(carrier.GetAttachObj(), at, other, edge, orientation, code);
            if (!hit.found)
                continue;
            TKvAcDbOpenAcTion<CKvAcBanKBFJ> open;
            CKvAcBanKBFJ* bar = nullptr;
            if (open.Open(bar, ids[i], AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
                continue;
            if (side == 0)
                bar->SetZZWidthLeft(hit.distance);
            else
                bar->SetZZWidthRight(hit.distance);
        }
    }
    return 1;
}

int CBanLogic::GetBanJinLineBorder(AcDbObjectId barId, int turn, CGeBorder& border)
{
    // Only the bar's line is read, nothing called meanwhile: as a read open answers, without one.
    const AcDbObject* bar = nullptr;
    if (tessarel::cad::ObjectAccess::readable(barId, CKvAcBanJin::desc(), bar) != Acad::eOk)
        return 0;
    const CGeBorder line = static_cast<const CKvAcBanJin*>(bar)->GetBorder();
    AcGePoint3d begin = line.GetPointBegin(), end = line.GetPointEnd();
    // A line shorter than 1 is taken as having no usable direction, and border is left unwritten.
    if (begin.distanceTo(end) < 1.0)
        return 0;
    const AcGePoint3d middle = begin + (end - begin) / 2.0;
    // Any turn but 0 rotates the line a quarter about its middle, keeping its length:
    // (0,0)-(100,0) becomes (50,-50)-(50,50).
    if (turn) {
        AcGeVector3d toBegin = begin - middle, toEnd = end - middle;
        toBegin.rotateBy(M_PI / 2.0, AcGeVector3d::kZAxis);
        toEnd.rotateBy(M_PI / 2.0, AcGeVector3d::kZAxis);
        begin = middle + toBegin;
        end = middle + toEnd;
    }
    // The bulge is set to 0, so the answer is the straight chord even where the bar's own line is
    // curved.
    border.Set(begin, end, 0.0);
    return 1;
}
