#pragma once
// The crossings the column-type recognition asks of a column's boundary, with fewer pieces than
// the general intersection makes of whole outlines, and the same points in the same order: a
// floor's outer area has a side for every bay round it, and each column on it would otherwise
// have every side intersected; a wall or beam line is one straight piece.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcadErrorStatus.h"
#include "common/ExtentsGrid.h"

class AcDbExtents;
class AcDbLine;
class AcDbPolyline;

namespace zhulx {

// A line of the recognition that is one straight side in the plan, by its two ends.
struct StraightLine {
    AcGePoint3d start, end;
};

// The sides of a closed area's outline, indexed by rectangles that hold each whole side.
class AreaSides {
public:
    // Not copied: it refers to the area, and its index is not copyable.
    explicit AreaSides(const AcDbPolyline& area);

    // What area.intersectWith(&column, AcDb::kOnBothOperands, points) answers, given the column's
    // extents (its getGeomExtents). When the sides near the column follow one another, only they
    // are intersected, in the area's order; otherwise (or for an outline not closed or not in the
    // plan) the whole outline.
    Acad::ErrorStatus crossings(const AcDbPolyline& column, const AcDbExtents& box, AcGePoint3dArray& points) const;

    // What area.getParamAtPoint(pt, param) answers: the first side in the area's order that holds
    // the point, asked of that side alone. Only the sides whose rectangle holds the point are
    // asked; an outline not closed, not in the plan, not finite or with a vertex as far as 1e12
    // from the origin, and a point that far, are asked of the whole outline.
    Acad::ErrorStatus paramAt(const AcGePoint3d& pt, double& param) const;

private:
    const AcDbPolyline& m_area;
    bool m_planClosed = false;
    bool m_bySide = false; // paramAt may ask the sides alone
    mutable CommonLogic::CExtentsGrid m_index; // its answers are kept until the next question
};

// The straight sides of a column's boundary, read once for every line asked of it. Most lines
// that meet a column run through it: a line that plainly crosses one of its sides is told so
// without the general intersection.
class ColumnSides {
public:
    explicit ColumnSides(const AcDbPolyline& column);

    // Whether column.intersectWith(&line, AcDb::kOnBothOperands, points) finds a point: sure
    // when the line crosses a straight side at a wide angle with both pairs of ends well apart
    // from the other's carrier (far beyond the intersection's tolerance and rounding); asked of
    // the intersection otherwise.
    bool crossedBy(const AcDbLine& line) const;
    // The same for the AcDbLine from the line's start to its end, made only when the sure test
    // leaves it to the intersection.
    bool crossedBy(const StraightLine& line) const;

private:
    bool surelyCrossedBy(double px, double py, double qx, double qy) const;
    bool intersects(const AcDbLine& line) const;

    struct Side {
        double ax, ay, bx, by; // left unset until filed
    };
    // A column of more vertices has every line asked of the intersection.
    static constexpr unsigned kMostVertices = 8;
    const AcDbPolyline& m_column;
    std::array<Side, kMostVertices> m_straight; // sides of no bulge, within reach of a sure answer
    unsigned m_straightCount = 0;
};

// The ends of a line of the recognition (two vertices, straight, in the plan, open); none for any
// other polyline.
std::optional<StraightLine> StraightEndsOf(const AcDbPolyline& line);
// That line as one AcDbLine, which the intersection takes as a single piece; null for any other
// polyline.
std::unique_ptr<AcDbLine> StraightLineOf(const AcDbPolyline& line);

} // namespace zhulx
