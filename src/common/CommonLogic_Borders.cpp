/*
 * Answers geometric questions about the border segments of drawing entities: ends, nearest point,
 * tangent and left-hand direction. Functions given an object id read its borders first and then
 * run the same search as the forms given segments, so a caller with many points for one entity can
 * read the segments once and reuse them. No state is kept between calls, so an id is read afresh
 * on each one.
 */
#include "common/CommonLogic_Borders.h"

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "common/EntBorders.h"
#include "suite/geometry/GeBorder.h"

namespace CommonLogic {

void GetBorderPtsAndBulge(AcDbObjectId id, AcGePoint3d& begin, AcGePoint3d& end, double& bulge)
{
    const CGeBorder border = detail::BorderOf(id);
    begin = border.GetPointBegin();
    end = border.GetPointEnd();
    bulge = border.GetBulge();
}

AcGeVector3d GetBorderTanVctAt(AcDbObjectId id, const AcGePoint3d& pt)
{
    return GetBorderTanVctAt(detail::BorderOf(id), pt);
}

AcGeVector3d GetBorderTanVctAt(const CGeBorder& border, const AcGePoint3d& pt)
{
    return border.GetTanVct(border.GetClosestPoint(pt, 0));
}

AcGeVector3d GetSegLeftVct(const AcGePoint3d& a, const AcGePoint3d& b, double bulge)
{
    return CGeBorder(a, b, bulge).GetLeftVector();
}

namespace {

// The point of the borders nearest to pt; 0 when no border answers one.
int closestOn(const CGeBorder* borders, std::size_t count, const AcGePoint3d& pt, AcGePoint3d& out)
{
    double nearest = std::numeric_limits<double>::infinity();
    int found = 0;
    // The comparison below is strict, so of two equally near borders the earlier one supplies the
    // point. pt and out must be different objects: out is written during the loop while pt is
    // still being measured against.
    for (const CGeBorder& border : std::span(borders, count)) {
        AcGePoint3d closest;
        if (border.IsNull() || !border.GetClosestPoint(pt, closest))
            continue;
        const double distance = closest.distanceTo(pt);
        if (distance < nearest) {
            nearest = distance;
            out = closest;
        }
        found = 1;
    }
    return found;
}

// The nearest point and the tangent of the first border it lies on.
int closestAndTangent(const CGeBorder* borders, std::size_t count, const AcGePoint3d& pt, AcGePoint3d& out,
                      AcGeVector3d& tangent)
{
    if (!closestOn(borders, count, pt, out))
        return 0;
    // The tangent comes from the first border in list order that out lies on, which need not be
    // the one that supplied the point. With segments (0,0)-(4000,0) and (4000,0)-(4000,3000) and
    // out at (4000,0), the first gives the tangent. If no border accepts out, the result is 0
    // although out has already been written.
    for (const CGeBorder& border : std::span(borders, count)) {
        if (!border.IsNull() && border.IsPtOn(out, 1.0)) {
            tangent = border.GetTanVct(out);
            return 1;
        }
    }
    return 0;
}

} // namespace

int GetClosestPtOnEnt(const AcGePoint3d& pt, AcDbObjectId id, AcGePoint3d& out)
{
    const std::vector<CGeBorder> borders = detail::SegmentBordersOf(id);
    return closestOn(borders.data(), borders.size(), pt, out);
}

int GetClosestPtOnEnt(const AcGePoint3d& pt, std::span<const CGeBorder> segments, AcGePoint3d& out)
{
    return closestOn(segments.data(), segments.size(), pt, out);
}

int GetClosestPtAndTanVct(const AcGePoint3d& pt, AcDbObjectId id, AcGePoint3d& out,
                          AcGeVector3d& tangent)
{
    // One read of the borders serves the nearest point and its tangent.
    const std::vector<CGeBorder> borders = detail::SegmentBordersOf(id);
    return closestAndTangent(borders.data(), borders.size(), pt, out, tangent);
}

int GetClosestPtAndTanVct(const AcGePoint3d& pt, std::span<const CGeBorder> segments, AcGePoint3d& out,
                          AcGeVector3d& tangent)
{
    return closestAndTangent(segments.data(), segments.size(), pt, out, tangent);
}

} // namespace CommonLogic
