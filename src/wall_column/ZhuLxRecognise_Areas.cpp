// The area judgement: the closed areas the wall and beam lines enclose, and the pieces of their
// outlines that lie inside each column they cross.
#include "wall_column/ZhuLxRecognise.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeCircArc2d.h"
#include "cad/AcGeTol.h"
#include "common/ExtentsGrid.h"
#include "mfc/CArray.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/geometry/AreaOprFast.h"
#include "wall_column/ZhuLx.h"
#include "wall_column/ZhuLxCrossings.h"

namespace {

// A bulge below this is a straight segment; pieces and their comparisons use it as tolerance.
constexpr double kTol = 1e-4;

// Vertices and segments of the closed outline counted round: -1 is the last.
int cyclic(int index, int count) { return count > 0 ? ((index % count) + count) % count : 0; }

// A box in the plan through two corners, each axis put in order.
AcDbExtents flat(double x0, double y0, double x1, double y1)
{
    // Both corners get height 0, so boxes built here compare by plan position alone.
    return AcDbExtents(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
}

// The index wraps, so a caller may ask for the vertex after the last or before the first: with 4
// vertices, 4 gives vertex 0 and -1 gives vertex 3.
AcGePoint2d vertexAt(const AcDbPolyline& area, int index)
{
    AcGePoint2d pt;
    area.getPointAt(static_cast<unsigned int>(cyclic(index, static_cast<int>(area.numVerts()))), pt);
    return pt;
}

// An area's outline with an index over its segments' rectangles. A column whose rectangle meets
// no segment cannot cross the outline, and whether a point off the outline lies inside is found
// from the few segments a ray from it meets: asking the whole outline for every column of a floor
// would grow with the columns times the outline.
class OutlineIndex {
public:
    // Keeps a reference to the outline, so the polyline must outlive this object. Each segment
    // enters the grid under its position in m_segments, which is how a grid answer leads back to
    // its segment.
    explicit OutlineIndex(const AcDbPolyline& area) : m_area(area)
    {
        const int count = static_cast<int>(area.numVerts());
        for (int i = 0; i < count; ++i) {
            Segment seg;
            seg.a = vertexAt(area, i);
            seg.b = vertexAt(area, i + 1);
            area.getBulgeAt(static_cast<unsigned int>(i), seg.bulge);
            AcDbExtents box = flat(seg.a.x, seg.a.y, seg.b.x, seg.b.y);
            if (std::fabs(seg.bulge) >= kTol) {
                AcGeCircArc2d arc;
                area.getArcSegAt(static_cast<unsigned int>(i), arc);
                seg.centre = arc.center();
                seg.radius = arc.radius();
                // The whole circle's box stands for the arc. It can reach past the arc, which
                // costs extra candidates but misses no crossing; a box through the two end points
                // would leave out the bulging part.
                box = flat(seg.centre.x - seg.radius, seg.centre.y - seg.radius, seg.centre.x + seg.radius,
                           seg.centre.y + seg.radius);
            }
            m_index.Insert(i, box);
            m_segments.push_back(seg);
            m_maxX = std::max(m_maxX, box.maxPoint().x);
        }
    }

    // Whether the extents, taken in the plan, meet a segment's rectangle.
    bool meets(const AcDbExtents& extents) const
    {
        // True means only that boxes meet. The column may still miss the outline, so the caller
        // goes on to ask for real crossing points.
        return !m_index
                    .Meeting(flat(extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x,
                                  extents.maxPoint().y))
                    .empty();
    }

    // Counts the crossings of the ray to +x; a ray through a vertex asks the whole outline.
    bool isInside(const AcGePoint3d& pt) const
    {
        int crossings = 0;
        // The ray ends 1.0 past the rightmost box, beyond the whole outline. An odd count means
        // inside: from within a square it crosses one side, from the left of it two.
        for (int at : m_index.Meeting(AcDbExtents(AcGePoint3d(pt.x, pt.y, 0), AcGePoint3d(m_maxX + 1.0, pt.y, 0)))) {
            const Segment& seg = m_segments[static_cast<std::size_t>(at)];
            // A vertex at the ray's height belongs to two segments and could be counted twice or
            // not at all. Such a ray drops the count so far and leaves the answer to the full
            // test.
            if (std::fabs(seg.a.y - pt.y) <= kVertexTol || std::fabs(seg.b.y - pt.y) <= kVertexTol)
                return CKVGeoOpr::IsPtIn(pt, m_area) != 0;
            crossings += seg.radius > 0.0 ? arcCrossings(seg, pt) : straightCrossing(seg, pt);
        }
        return crossings % 2 == 1;
    }

private:
    struct Segment {
        AcGePoint2d a, b;
        double bulge = 0.0;
        AcGePoint2d centre;
        double radius = 0.0; // 0 for a straight segment
    };
    static constexpr double kVertexTol = 1e-9;

    static int straightCrossing(const Segment& seg, const AcGePoint3d& pt)
    {
        // Past this test the two y values differ, so the division below cannot be by zero. From
        // (0,0) to (10,10) with the point at (2,4), x is 4, which lies right of 2 and counts.
        if ((seg.a.y > pt.y) == (seg.b.y > pt.y))
            return 0;
        const double x = seg.a.x + (pt.y - seg.a.y) * (seg.b.x - seg.a.x) / (seg.b.y - seg.a.y);
        return x > pt.x ? 1 : 0;
    }
    static int arcCrossings(const Segment& seg, const AcGePoint3d& pt)
    {
        const double dy = pt.y - seg.centre.y;
        // A line that misses the circle or only touches it adds no crossing, and the root below
        // keeps a positive argument.
        if (std::fabs(dy) >= seg.radius)
            return 0;
        const double dx = std::sqrt(seg.radius * seg.radius - dy * dy);
        // A bulge is the tangent of a quarter of the arc's angle, positive when it runs
        // counter-clockwise: bulge 1 gives pi, a half circle.
        const double sweep = 4.0 * std::atan(seg.bulge);
        const double start = std::atan2(seg.a.y - seg.centre.y, seg.a.x - seg.centre.x);
        int count = 0;
        for (double x : {seg.centre.x - dx, seg.centre.x + dx}) {
            if (x <= pt.x)
                continue;
            const double angle = std::atan2(dy, x - seg.centre.x);
            double turned = sweep > 0 ? angle - start : start - angle;
            // The angle from the arc's start to the hit, measured the way the arc runs; the two
            // added turns keep it from being negative. Take a half circle from (10,0) to (0,0)
            // with bulge 1, seen from (5,3): the hit at (9,3) has turned about 0.64, below pi, and
            // counts. With bulge -1 it is about 5.64 and does not.
            turned = std::fmod(turned + 4.0 * std::numbers::pi, 2.0 * std::numbers::pi);
            count += turned > 0.0 && turned < std::fabs(sweep) ? 1 : 0;
        }
        return count;
    }

    const AcDbPolyline& m_area;
    mutable CommonLogic::CExtentsGrid m_index; // its answers are kept until the next question
    std::vector<Segment> m_segments;
    double m_maxX = -1e300;
};

} // namespace

bool CZhuLxRecognise::JudgeLxInfo_::IsSame(const JudgeLxInfo_& a, const JudgeLxInfo_& b)
{
    AcGeTol tol;
    tol.setEqualPoint(kTol);
    tol.setEqualVector(kTol);
    if (a.bArc != b.bArc)
        return false;
    // Radii are not compared, so concentric arcs of different size are the same.
    if (a.bArc)
        return a.ptCenter.isEqualTo(b.ptCenter, tol);
    return a.vecDir.isEqualTo(b.vecDir, tol) || a.vecDir.isEqualTo(-b.vecDir, tol);
}

// Overwrites the nLx a record already holds, but only for columns an area crosses or encloses; the
// others keep theirs. The first area to type a column settles it, so the order of the areas can
// matter.
void CZhuLxRecognise::JudgeByAreas(const Lines& lines, GeoInfos& infos) const
{
    Lines areas;
    BuildAreas(lines, areas);
    if (areas.isEmpty())
        return;
    // One index over every column serves all areas; a column typed by one area is no longer
    // offered.
    CommonLogic::CExtentsGrid zhuIndex;
    std::vector<char> inWorking(static_cast<std::size_t>(infos.length()), 1);
    // Columns without a boundary or extents stay out of the grid, which is why the loops below use
    // pBoundary without testing it.
    for (int i = 0; i < infos.length(); ++i)
        if (infos[i]->pBoundary && infos[i]->hasExtents)
            zhuIndex.Insert(i, infos[i]->extents);
    // Filled anew for each area and column, in the room the ones before left.
    AcArray<int> near;
    AcGePoint3dArray points;
    JudgeInfos pieces;
    for (AcDbPolyline* area : areas) {
        FindZhuNearArea(zhuIndex, infos, inWorking, *area, near);
        if (near.isEmpty())
            continue;
        const OutlineIndex outline(*area);
        const zhulx::AreaSides sides(*area);
        std::vector<int> typedAt, notCrossing;
        for (int at : near) {
            ZhuGeoInfo_* info = infos[at];
            points.setLogicalLength(0);
            if (info->hasExtents && outline.meets(info->extents) &&
                sides.crossings(*info->pBoundary, info->extents, points) == Acad::eOk &&
                points.length() > 0) {
                // A single crossing point gives no pieces, and JudgeByPieces then answers
                // ZhuLx_ZhongZhu. The pieces are freed at once because the same array serves the
                // next column.
                BuildJudgeInfos(*area, sides, points, pieces);
                info->nLx = JudgeByPieces(pieces);
                FreeJudgeInfos(pieces);
                typedAt.push_back(at);
            } else {
                notCrossing.push_back(at);
            }
        }
        // A boundary that does not cross the outline lies wholly inside or wholly outside, so its
        // start point decides. A column found outside stays on offer for the next areas.
        for (int at : notCrossing) {
            ZhuGeoInfo_* info = infos[at];
            AcGePoint3d start;
            if (info->pBoundary->getStartPoint(start) == Acad::eOk && outline.isInside(start)) {
                info->nLx = ZhuLx_ZhongZhu;
                typedAt.push_back(at);
            }
        }
        for (int at : typedAt)
            inWorking[static_cast<std::size_t>(at)] = 0;
    }
    FreeLines(areas);
}

// Appends polylines the caller must free. If the analysis fails nothing is appended, and
// JudgeByAreas then leaves the types as they were.
void CZhuLxRecognise::BuildAreas(const Lines& lines, Lines& areas) const
{
    CArray<CGeArea> found;
    if (!CAreaOprFast::AnalyseAreas_Large(lines, found, 0))
        return;
    for (INT_PTR i = 0; i < found.GetSize(); ++i) {
        auto poly = std::make_unique<AcDbPolyline>();
        if (found[i].GetPoly(*poly))
            areas.append(poly.release());
    }
}

void CZhuLxRecognise::FindZhuNearArea(CommonLogic::CExtentsGrid& zhuIndex, const GeoInfos& infos,
                                      const std::vector<char>& working, const AcDbPolyline& area,
                                      AcArray<int>& found) const
{
    // Emptied before the extents are read, so a failure cannot leave the columns of the area
    // before in the list.
    found.setLogicalLength(0);
    AcDbExtents extents;
    if (area.getGeomExtents(extents) != Acad::eOk)
        return;
    for (int at : zhuIndex.Meeting(extents))
        if (at < infos.length() && working[static_cast<std::size_t>(at)])
            found.append(at);
}

// Turns crossing points into the stretches of outline inside the column. The whole part of a
// parameter is the segment and the fraction the place on it, so sorting puts the points in the
// order the outline meets them, and neighbours pair up as entry and exit.
void CZhuLxRecognise::BuildJudgeInfos(const AcDbPolyline& area, const zhulx::AreaSides& sides,
                                      const AcGePoint3dArray& points, JudgeInfos& pieces) const
{
    if (points.length() == 1)
        return;
    std::vector<std::pair<double, AcGePoint2d>> sorted;
    for (const AcGePoint3d& pt : points) {
        double param = 0.0;
        if (sides.paramAt(pt, param) == Acad::eOk)
            sorted.emplace_back(param, AcGePoint2d(pt.x, pt.y));
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    double startParam = 0.0, endParam = 0.0;
    area.getStartParam(startParam);
    area.getEndParam(endParam);
    const int first = static_cast<int>(startParam);
    const int last = static_cast<int>(endParam) - 1;

    std::size_t i = 0;
    for (; i + 1 < sorted.size(); i += 2) {
        AcGePoint2d p = sorted[i].second;
        const AcGePoint2d q = sorted[i + 1].second;
        int j = static_cast<int>(sorted[i].first);
        const double c = sorted[i + 1].first;
        // On a closed outline of 4 vertices first is 0 and last is 3. The pair 0.1 and 3.9 then
        // gives one piece on segment 0 and one on segment 3, not the long way round.
        if (j == first && static_cast<int>(c) == last) {
            // The column sits on the outline's start vertex: the pair wraps round it.
            const AcGePoint2d v = vertexAt(area, j);
            pieces.append(MakeJudgeInfo(area, j, v, p));
            pieces.append(MakeJudgeInfo(area, static_cast<int>(c), q, v));
            continue;
        }
        // One piece for each segment the stretch runs to the end of. From 1.8 to 2.3, segment 1
        // gives the piece from p to vertex 2, and the remaining 0.3 becomes a piece on segment 2
        // below.
        while (c - j >= 1.0) {
            const AcGePoint2d next = vertexAt(area, j + 1);
            pieces.append(MakeJudgeInfo(area, j, p, next));
            p = next;
            ++j;
        }
        // An exit on a vertex, as in 1.8 to 2.0, leaves nothing here. The tolerance also drops a
        // rest too short for a reliable direction, which could pass for a turn.
        if (c - j > kTol && c - j < 1.0)
            pieces.append(MakeJudgeInfo(area, j, p, q));
    }
    // An odd count leaves the last point without a partner. It gives one piece on the segment
    // before its own: at 3.0 that is segment 2, from vertex 2. From segment 0 the index -1 wraps
    // to the last segment.
    if (i < sorted.size()) {
        const int j = static_cast<int>(sorted[i].first);
        pieces.append(MakeJudgeInfo(area, j - 1, vertexAt(area, j - 1), sorted[i].second));
    }
}

// The caller owns the piece. The two points matter only on a straight segment; an arc's piece is
// built from the arc itself, so pieces of one arc compare as the same.
CZhuLxRecognise::JudgeLxInfo_* CZhuLxRecognise::MakeJudgeInfo(const AcDbPolyline& area, int segment,
                                                              const AcGePoint2d& from, const AcGePoint2d& to)
{
    const int count = static_cast<int>(area.numVerts());
    const auto seg = static_cast<unsigned int>(cyclic(segment, count));
    auto piece = std::make_unique<JudgeLxInfo_>();
    double bulge = 0.0;
    area.getBulgeAt(seg, bulge);
    if (std::fabs(bulge) < kTol) {
        piece->vecDir = (to - from).normal();
        return piece.release();
    }
    AcGeCircArc2d arc;
    area.getArcSegAt(seg, arc);
    piece->bArc = 1;
    piece->ptCenter = arc.center();
    // A quarter turn of the line from start vertex to centre gives the tangent: start (10,0) and
    // centre (5,0) give (-5,0), then (0,-1).
    piece->vecDir = (arc.center() - vertexAt(area, static_cast<int>(seg))).rotateBy(std::numbers::pi / 2).normal();
    return piece.release();
}

int CZhuLxRecognise::JudgeByPieces(const JudgeInfos& pieces)
{
    const int count = pieces.length();
    if (count == 1)
        return JudgeBianSide(pieces[0]->vecDir);
    // Two pieces in one direction are a straight run with a vertex inside the column; two
    // directions are a turn.
    if (count == 2)
        return JudgeLxInfo_::IsSame(*pieces[0], *pieces[1]) ? JudgeBianSide(pieces[0]->vecDir) : ZhuLx_JiaoZhu;
    if (count == 3) {
        const bool firstSecond = JudgeLxInfo_::IsSame(*pieces[0], *pieces[1]);
        // Directions X, X, X give an edge column; X, Y, X and X, X, Y give a corner column.
        if (JudgeLxInfo_::IsSame(*pieces[0], *pieces[2]))
            return firstSecond ? JudgeBianSide(pieces[0]->vecDir) : ZhuLx_JiaoZhu;
        return firstSecond ? ZhuLx_JiaoZhu : ZhuLx_ZhongZhu;
    }
    // Reached with no pieces at all as well as with four or more.
    return ZhuLx_ZhongZhu;
}
