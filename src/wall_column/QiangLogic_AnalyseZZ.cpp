// The supports of one masonry-wall line: the columns and concrete walls it meets at an
// overlapping elevation, in order along it, and where the line enters and leaves each.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "common/OperationKeys.h"
#include "export/QTJJZZ.h"
#include "mfc/CArray.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_ObjIn.h"
#include "wall_column/LineSupportPoints.h"
#include "wall_column/QiangLineOrder.h"
#include "wall_column/QiangLogic.h"
#include "wall_column/QiangPlacementRun.h"

using tessarel::wall_column::ElevationSpan;
using tessarel::wall_column::QiangPlacementRun;
using tessarel::wall_column::SupportOutline;

namespace {

// A support point this close to an end of the line leaves that end no free stretch.
constexpr double kAtEnd = 1.0;
// Crossings of the line with a wall's centre line are found within this.
constexpr double kCrossTol = 1.0;

bool overlaps(const ElevationSpan& a, const ElevationSpan& b)
{
    return CGeLineOpr::Instance()->IsRangeInsect(a.lower, a.upper, b.lower, b.upper, 0, 1.0);
}

// The two-vertex polyline of a border: its begin with its bulge, then its end.
void polylineOf(const CGeBorder& border, AcDbPolyline& poly)
{
    const AcGePoint3d b = border.GetPointBegin(), e = border.GetPointEnd();
    poly.addVertexAt(0, AcGePoint2d(b.x, b.y), border.GetBulge());
    poly.addVertexAt(1, AcGePoint2d(e.x, e.y));
}

CGjOp* opOf(int key)
{
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(key, op);
    return op;
}

double outlineArea(AcDbObjectId columnId)
{
    AcDbPolyline outline;
    double area = 0.0;
    if (CGjOp* op = opOf(EOp_Zhu); op && op->GetBoundary(columnId, outline))
        outline.getArea(area);
    return area;
}

// Wider than the tolerances of the inside and on-outline tests (1e-6).
constexpr double kBeyondBox = 1e-5;

// A point beyond the outline's box is neither inside it nor on it: no area or pieces are built.
bool insideOutline(const AcGePoint3d& pt, const SupportOutline& outline)
{
    if (outline.boxed) {
        const AcGePoint3d lo = outline.box.minPoint(), hi = outline.box.maxPoint();
        if (pt.x < lo.x - kBeyondBox || pt.x > hi.x + kBeyondBox || pt.y < lo.y - kBeyondBox ||
            pt.y > hi.y + kBeyondBox)
            return false;
    }
    double param = 0.0;
    return CKVGeoOpr::IsPtIn(pt, outline.poly) || KvFun::ent::GetParamAtPoint(outline.poly, pt, param);
}

// Where the line first and last crosses a support's outline; false when it does not.
struct Crossings {
    bool any = false;
    AcGePoint3d first, last;
};

Crossings crossingsOf(const AcDbPolyline& line, AcDbObjectId supportId, QiangPlacementRun& run)
{
    Crossings c;
    const SupportOutline& outline = run.outline(SLPubFun::GetGJOpSuitable(supportId), supportId);
    if (!outline.valid)
        return c;
    AcGePoint3dArray pts;
    line.intersectWith(&outline.poly, AcDb::kOnBothOperands, pts);
    if (pts.isEmpty())
        return c;
    tessarel::wall_column::SortAlongLine(pts, line);
    c = {true, pts.first(), pts.last()};
    return c;
}

// Where the line leaves the first end and enters the second, as far as their crossings allow:
// a support the line does not cross stops the pair there.
void setCrossPoints(const Crossings& first, const Crossings& second, CQTJJZZ& a, CQTJJZZ& b)
{
    if (a.m_nType == 1) {
        if (!first.any)
            return;
        a.m_ptOut = first.last;
    }
    if (b.m_nType == 1 && second.any)
        b.m_ptIn = second.first;
}

// Where a support meets the line: the end of the line inside it, else where the line crosses a
// wall's centre line or passes closest to a column's insert point; 0 when it meets none.
int pointOnLine(const CGeBorder& line, AcDbObjectId id, QiangPlacementRun& run, AcGePoint3d& pt)
{
    const bool isWall = run.zzKind(id) == 2;
    const SupportOutline& outline = run.outline(opOf(isWall ? EOp_Qiang : EOp_Zhu), id);
    if (!outline.valid)
        return 0;
    const AcGePoint3d p0 = line.GetPointBegin(), p1 = line.GetPointEnd();
    const bool beginIn = insideOutline(p0, outline), endIn = insideOutline(p1, outline);
    if (beginIn && endIn)
        return 0;
    if (beginIn || endIn) {
        pt = beginIn ? p0 : p1;
        return 1;
    }
    if (isWall) {
        int count = 0;
        AcGePoint3dArray crossings;
        line.IntersectWith(CGeLineOpr::Instance()->CreateBorder(id), count, crossings, kCrossTol);
        if (count <= 0)
            return 0;
        pt = crossings[0];
        return 1;
    }
    AcGePoint3d insert;
    if (!run.insertPoint(id, insert))
        return 0;
    pt = line.GetClosestPoint(insert, 0);
    return 1;
}

CQTJJZZ freeEnd(const AcGePoint3d& pt)
{
    CQTJJZZ end;
    end.m_pt = end.m_ptIn = end.m_ptOut = pt;
    return end;
}

} // namespace

int CQiangLogic::AnalyseQTJJZZ(CGeBorder line, const AcArray<AcDbObjectId>& zhuIds,
                               const AcArray<AcDbObjectId>& qiangIds, CArray<CQTJJZZ, CQTJJZZ&>& ends)
{
    QiangPlacementRun run;
    return tessarel::wall_column::AnalyseQTJJZZ(line, zhuIds, qiangIds, ends, run);
}

int tessarel::wall_column::AnalyseQTJJZZ(const CGeBorder& line, const AcArray<AcDbObjectId>& zhuIds,
                                         const AcArray<AcDbObjectId>& qiangIds, CArray<CQTJJZZ, CQTJJZZ&>& ends,
                                         QiangPlacementRun& run)
{
    const AcGePoint3d p0 = line.GetPointBegin(), p1 = line.GetPointEnd();
    AcDbPolyline poly;
    polylineOf(line, poly);
    AcDbObjectIdArray walls, columns;
    SLPubFun::GetObjIn(poly, {{qiangIds, walls}, {zhuIds, columns}}, 0.0);
    const ElevationSpan lineSpan = run.span(line.GetAttachObj());

    // Walls that a column on them stands for are dropped; the others are noted by where the
    // line crosses their centre line.
    AcDbObjectIdArray noted;
    AcGePoint3dArray notedAt;
    for (int i = 0; i < walls.length();) {
        bool drop = !overlaps(run.span(walls[i]), lineSpan);
        int count = 0;
        AcGePoint3dArray crossings;
        if (!drop) {
            const CGeBorder centre = CGeLineOpr::Instance()->CreateBorder(walls[i]);
            line.IntersectWith(centre, count, crossings, kCrossTol);
            AcDbPolyline along;
            polylineOf(centre, along);
            AcDbObjectIdArray standing;
            SLPubFun::GetObjIn(along, columns, standing, 0.0);
            SLPubFun::RemoveEntNotOnSameLevel(standing, SLPubFun::GetLevel(walls[i]));
            drop = !standing.isEmpty();
        }
        if (drop) {
            walls.removeAt(i);
            continue;
        }
        if (count > 0) {
            noted.append(walls[i]);
            notedAt.append(crossings[0]);
        }
        ++i;
    }
    for (int i = 0; i < noted.length(); ++i)
        for (int j = noted.length() - 1; j > i; --j)
            if (tessarel::wall_column::SameSupportPoint(notedAt[j], notedAt[i])) {
                walls.remove(noted[j]);
                noted.removeAt(j);
                notedAt.removeAt(j);
            }

    tessarel::wall_column::LineSupportPoints columnPoints(std::fabs(p1.x - p0.x) >= std::fabs(p1.y - p0.y) ? 0 : 1);
    for (int i = 0; i < columns.length(); ++i) {
        AcGePoint3d pt;
        if (!overlaps(run.span(columns[i]), lineSpan) || !pointOnLine(line, columns[i], run, pt))
            continue;
        if (const int near = columnPoints.firstSame(pt); near >= 0) {
            // Of two columns at one support the one with the larger outline stays.
            if (outlineArea(columns[i]) <= outlineArea(columnPoints.idAt(near)))
                continue;
            columnPoints.remove(near);
        }
        columnPoints.add(pt, columns[i]);
    }
    AcGePoint3dArray pts;
    AcDbObjectIdArray ids;
    columnPoints.appendTo(pts, ids);
    for (int i = 0; i < walls.length(); ++i) {
        AcGePoint3d pt;
        if (pointOnLine(line, walls[i], run, pt)) {
            pts.append(pt);
            ids.append(walls[i]);
        }
    }
    if (pts.isEmpty() || !SortPointsAlongCurve(pts, ids, poly))
        return 0;

    CArray<CQTJJZZ, CQTJJZZ&> found;
    if (pts.first().distanceTo(p0) > kAtEnd) {
        CQTJJZZ start = freeEnd(p0);
        found.Add(start);
    }
    for (int i = 0; i < pts.length(); ++i) {
        CQTJJZZ support;
        support.m_nType = 1;
        support.m_id = ids[i];
        support.m_pt = pts[i];
        found.Add(support);
    }
    if (pts.last().distanceTo(p1) > kAtEnd) {
        CQTJJZZ finish = freeEnd(p1);
        found.Add(finish);
    }
    // Each support's crossings serve both clear spans beside it.
    std::vector<Crossings> crossings(static_cast<size_t>(found.GetSize()));
    for (INT_PTR i = 0; i < found.GetSize(); ++i)
        if (found[i].m_nType == 1)
            crossings[static_cast<size_t>(i)] = crossingsOf(poly, found[i].m_id, run);
    for (INT_PTR i = 0; i + 1 < found.GetSize(); ++i) {
        const auto at = static_cast<size_t>(i);
        setCrossPoints(crossings[at], crossings[at + 1], found[i], found[i + 1]);
    }
    ends.Append(found);
    return 1;
}

bool tessarel::wall_column::SameSupportPoint(const AcGePoint3d& a, const AcGePoint3d& b)
{
    // Farther than the limit along one axis, with room for the distance's rounding, is farther:
    // most pairs of a line's supports are told apart so without measuring.
    constexpr double kClearlyFarther = tessarel::wall_column::kSameSupport * (1.0 + 1e-9);
    if (std::fabs(a.x - b.x) >= kClearlyFarther || std::fabs(a.y - b.y) >= kClearlyFarther ||
        std::fabs(a.z - b.z) >= kClearlyFarther)
        return false;
    return a.distanceTo(b) < tessarel::wall_column::kSameSupport;
}

int CQiangLogic::GetZZPointOnLine(CGeBorder line, AcDbObjectId id, AcGePoint3d& pt)
{
    QiangPlacementRun run;
    return pointOnLine(line, id, run, pt);
}

int CQiangLogic::SetZZCrossPoints(CGeBorder line, CQTJJZZ& first, CQTJJZZ& second)
{
    AcDbPolyline poly;
    polylineOf(line, poly);
    QiangPlacementRun run;
    Crossings a, b;
    if (first.m_nType == 1)
        a = crossingsOf(poly, first.m_id, run);
    const bool firstHolds = first.m_nType != 1 || a.any;
    if (firstHolds && second.m_nType == 1)
        b = crossingsOf(poly, second.m_id, run);
    setCrossPoints(a, b, first, second);
    return firstHolds && (second.m_nType != 1 || b.any) ? 1 : 0;
}
