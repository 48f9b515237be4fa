/*
 * Finds crossings and parameters on outlines by trying cheap tests first and handing the remaining
 * cases to the general polyline calls. AreaSides narrows a closed outline to the sides whose
 * rectangles meet the column or point; ColumnSides settles plain crossings by arithmetic on
 * straight sides. When a short cut's conditions fail, the whole outline is asked. Both classes
 * keep a reference to their polyline, which must outlive them and stay unchanged, as its sides are
 * read once in the constructor.
 */
#include "wall_column/ZhuLxCrossings.h"

#include <algorithm>
#include <cmath>

#include "cad/AcDb.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"
#include "cad/PolylineSegment.h"
#include "common/SureCrossing.h"
#include "wall_column/PlanLine.h"

namespace zhulx {
namespace {

// Far above the intersection's own tolerance: a side whose grown rectangle misses the column's
// cannot cross it.
constexpr double kMargin = 1.0;
// Beyond this a coordinate's rounding could exceed the margin.
constexpr double kFarCoordinate = 1e12;

// A rectangle holding the side from a to b with the bulge, grown by the margin: a minor arc lies
// within its sagitta of the chord, a major one within its diameter of the chord's ends.
AcDbExtents sideBox(const AcGePoint2d& a, const AcGePoint2d& b, double bulge)
{
    double grow = kMargin;
    const double bend = std::fabs(bulge);
    if (bend > 0.0) {
        const double chord = a.distanceTo(b);
        // Chord 10 with bulge 1 has the sagitta 1 * 10 / 2 = 5 and grows the box by 6; with bulge
        // 2 the diameter is 10 * 5 / 4 = 12.5 and the growth 13.5.
        grow += bend <= 1.0 ? bend * chord / 2.0 : chord * (1.0 + bend * bend) / (2.0 * bend);
    }
    return AcDbExtents(AcGePoint3d(std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow, 0),
                       AcGePoint3d(std::max(a.x, b.x) + grow, std::max(a.y, b.y) + grow, 0));
}

} // namespace

ColumnSides::ColumnSides(const AcDbPolyline& column) : m_column(column)
{
    // The sides as the intersection walks them: the closing side of a closed outline last.
    const unsigned count = column.numVerts();
    // With no side filed surelyCrossedBy gives false, so each line goes to the intersection.
    if (count < 2 || count > kMostVertices)
        return;
    // Room the points are made in, not set beforehand.
    alignas(AcGePoint3d) unsigned char room[kMostVertices * sizeof(AcGePoint3d)];
    auto* points = reinterpret_cast<AcGePoint3d*>(room);
    column.makeWorldPoints(0, count, points);
    const unsigned sides = column.isClosed() ? count : count - 1;
    for (unsigned i = 0; i < sides; ++i) {
        const AcGePoint3d& a = points[i];
        const AcGePoint3d& b = points[(i + 1) % count];
        // Starts at 1 so that a failed read counts as a curved side, which is not filed.
        double bulge = 1.0;
        column.getBulgeAt(i, bulge);
        if (bulge == 0.0 && CommonLogic::InSureCrossingReach(a.x, a.y) && CommonLogic::InSureCrossingReach(b.x, b.y))
            m_straight[m_straightCount++] = {a.x, a.y, b.x, b.y};
    }
}

// False means not certain, which is not the same as not crossed; callers must then ask intersects.
bool ColumnSides::surelyCrossedBy(double px, double py, double qx, double qy) const
{
    for (unsigned i = 0; i < m_straightCount; ++i) {
        const Side& side = m_straight[i];
        if (CommonLogic::SurelyCross(px, py, qx, qy, side.ax, side.ay, side.bx, side.by))
            return true;
    }
    return false;
}

bool ColumnSides::intersects(const AcDbLine& line) const
{
    AcGePoint3dArray points;
    return m_column.intersectWith(&line, AcDb::kOnBothOperands, points) == Acad::eOk && points.length() > 0;
}

bool ColumnSides::crossedBy(const AcDbLine& line) const
{
    const AcGePoint3d start = line.startPoint(), end = line.endPoint();
    return surelyCrossedBy(start.x, start.y, end.x, end.y) || intersects(line);
}

bool ColumnSides::crossedBy(const StraightLine& line) const
{
    if (surelyCrossedBy(line.start.x, line.start.y, line.end.x, line.end.y))
        return true;
    return intersects(AcDbLine(line.start, line.end));
}

AreaSides::AreaSides(const AcDbPolyline& area) : m_area(area)
{
    const unsigned count = area.numVerts();
    m_planClosed = count >= 2 && area.isClosed() && tessarel::wall_column::IsPlanNormal(area.normal());
    if (!m_planClosed)
        return;
    m_bySide = true;
    for (unsigned i = 0; i < count; ++i) {
        AcGePoint2d from, to;
        double bulge = 0.0;
        area.getPointAt(i, from);
        area.getPointAt((i + 1) % count, to);
        area.getBulgeAt(i, bulge);
        m_index.Insert(static_cast<int>(i), sideBox(from, to, bulge));
        // Each vertex is the start of one side, so testing from alone covers them all; a NaN fails
        // the comparison too and clears the flag.
        m_bySide = m_bySide && std::isfinite(bulge) && std::fabs(from.x) < kFarCoordinate &&
                   std::fabs(from.y) < kFarCoordinate;
    }
}

Acad::ErrorStatus AreaSides::crossings(const AcDbPolyline& column, const AcDbExtents& box,
                                       AcGePoint3dArray& points) const
{
    if (!m_planClosed)
        return m_area.intersectWith(&column, AcDb::kOnBothOperands, points);
    // The reference is into the index and holds until its next question, so none is asked while it
    // is in use.
    const std::vector<int>& near = m_index.Meeting(box);
    if (near.empty())
        return Acad::eOk;
    const int sides = static_cast<int>(near.size());
    // The near sides must run without a gap: 3, 4, 5 are cut out as one piece, while 0, 1, 7 of an
    // eight-sided area go to the whole outline. Side 7 does adjoin side 0, but a piece starting at
    // 7 would give the points in another order.
    for (int i = 1; i < sides; ++i)
        if (near[static_cast<std::size_t>(i)] != near[0] + i)
            return m_area.intersectWith(&column, AcDb::kOnBothOperands, points);
    // The sides near[0] .. near.last() as one open polyline: the closing side ends at vertex 0.
    const unsigned count = m_area.numVerts();
    AcDbPolyline part;
    // Three sides need four vertices; for sides 6 and 7 of eight the last vertex is 8 % 8 = 0. The
    // end vertex has bulge 0 because no side follows it.
    for (int j = 0; j <= sides; ++j) {
        const unsigned at = static_cast<unsigned>(near[0] + j);
        AcGePoint2d pt;
        m_area.getPointAt(at % count, pt);
        double bulge = 0.0;
        if (j < sides)
            m_area.getBulgeAt(at, bulge);
        part.addVertexAt(static_cast<unsigned>(j), pt, bulge);
    }
    part.setElevation(m_area.elevation());
    return part.intersectWith(&column, AcDb::kOnBothOperands, points);
}

Acad::ErrorStatus AreaSides::paramAt(const AcGePoint3d& pt, double& param) const
{
    // Written with ! so that a NaN coordinate also goes to the whole outline.
    if (!m_bySide || !(std::fabs(pt.x) < kFarCoordinate) || !(std::fabs(pt.y) < kFarCoordinate))
        return m_area.getParamAtPoint(pt, param);
    const AcGePoint3d at(pt.x, pt.y, 0);
    for (int side : m_index.Meeting(AcDbExtents(at, at))) {
        const tessarel::cad::PolylineSegment seg = tessarel::cad::polylineSegment(m_area, static_cast<unsigned>(side));
        AcDbPolyline alone;
        alone.addVertexAt(0, seg.from, seg.bulge);
        alone.addVertexAt(1, seg.to, 0.0);
        double fraction = 0.0;
        if (alone.getParamAtPoint(pt, fraction) == Acad::eOk) {
            // A side's own parameter runs from 0 to 1, so a point a quarter along straight side 3
            // gives 3.25. At vertex 0, side 0 answers 0 before the closing side could answer with
            // the vertex count.
            param = static_cast<double>(side) + fraction;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

std::optional<StraightLine> StraightEndsOf(const AcDbPolyline& line)
{
    if (!tessarel::wall_column::IsStraightPlanLine(line))
        return std::nullopt;
    StraightLine ends;
    // The ends are 3D points, so they carry the polyline's elevation.
    line.getPointAt(0, ends.start);
    line.getPointAt(1, ends.end);
    return ends;
}

std::unique_ptr<AcDbLine> StraightLineOf(const AcDbPolyline& line)
{
    const std::optional<StraightLine> ends = StraightEndsOf(line);
    return ends ? std::make_unique<AcDbLine>(ends->start, ends->end) : nullptr;
}

} // namespace zhulx
