#include "wall_column/QiangLineOrder.h"

#include <cmath>
#include <utility>

#include "cad/AcDbPolyline.h"
#include "suite/arxbase/KvFunEnt.h"
#include "wall_column/PlanLine.h"

namespace tessarel::wall_column {
namespace {

// Two points whose feet on a straight line lie this far inside its ends and this far apart are in
// the same order by their parameters: a parameter is the foot's fraction of the line, and its
// rounding is far smaller.
constexpr double kPlainlyApart = 1e-5;

} // namespace

void SortAlongLine(AcGePoint3dArray& pts, const AcDbPolyline& line)
{
    if (pts.length() != 2 || !IsStraightPlanLine(line)) {
        KvFun::ent::SortPoints(pts, line);
        return;
    }
    AcGePoint2d start, end;
    line.getPointAt(0, start);
    line.getPointAt(1, end);
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double length = std::hypot(dx, dy);
    auto footOf = [&](const AcGePoint3d& p) {
        return length > 0.0 ? ((p.x - start.x) * dx + (p.y - start.y) * dy) / length : 0.0;
    };
    const double first = footOf(pts[0]), second = footOf(pts[1]);
    auto inside = [length](double foot) { return foot > kPlainlyApart && foot < length - kPlainlyApart; };
    if (!inside(first) || !inside(second) || std::fabs(second - first) <= kPlainlyApart) {
        KvFun::ent::SortPoints(pts, line);
        return;
    }
    if (second < first)
        std::swap(pts[0], pts[1]);
}

} // namespace tessarel::wall_column
