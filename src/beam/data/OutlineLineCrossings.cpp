#include "beam/data/OutlineLineCrossings.h"

#include <cmath>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"

namespace outline_cross {

namespace {

// What the drawing's curves count as straight, and the distance within which a point lies on a
// curve and two crossings are one: the platform's intersectWith works to these.
constexpr double kStraightBulge = 1e-12;
constexpr double kOnCurveTol = 1e-6;
constexpr double kParallel = 1e-12;

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

// Whether pt lies on the side from p0 along d, ends included within the tolerance.
bool onSide(const AcGePoint2d& p0, const AcGeVector2d& d, const AcGePoint2d& pt)
{
    const double len = d.length();
    if (len == 0.0)
        return pt.distanceTo(p0) <= kOnCurveTol;
    const double s = (pt - p0).dotProduct(d) / (len * len);
    if (s < 0.0 - kOnCurveTol / len || s > 1.0 + kOnCurveTol / len)
        return false;
    return std::abs(cross(d, pt - p0)) / len <= kOnCurveTol;
}

// Whether pt lies on the whole line through p0 along d.
bool onLine(const AcGePoint2d& p0, const AcGeVector2d& d, const AcGePoint2d& pt)
{
    const double len = d.length();
    if (len == 0.0)
        return pt.distanceTo(p0) <= kOnCurveTol;
    return std::abs(cross(d, pt - p0)) / len <= kOnCurveTol;
}

} // namespace

bool CrossingsWithLine(const AcDbPolyline& outline, const AcGePoint3d& from, const AcGePoint3d& to,
                       AcGePoint3dArray& hits)
{
    const unsigned int n = outline.numVerts();
    if (n < 2)
        return true;
    const unsigned int sides = outline.isClosed() ? n : n - 1;
    for (unsigned int i = 0; i < sides; ++i) {
        double bulge = 0.0;
        outline.getBulgeAt(i, bulge);
        if (!(std::abs(bulge) < kStraightBulge))
            return false;
    }
    const AcGePoint2d q0 = flat(from);
    const AcGeVector2d dq = flat(to) - q0;
    const double lineLength = dq.length();
    // Few crossings: the ones found, kept apart by the tolerance, before they become points.
    constexpr int kKept = 8;
    AcGePoint2d kept[kKept];
    int count = 0;
    auto known = [&](const AcGePoint2d& pt) {
        for (int k = 0; k < count; ++k)
            if (kept[k].distanceTo(pt) <= kOnCurveTol)
                return true;
        return false;
    };
    AcGePoint3d first;
    outline.getPointAt(0, first);
    AcGePoint3d a = first;
    for (unsigned int i = 0; i < sides; ++i) {
        AcGePoint3d b = first;
        if (i + 1 < n)
            outline.getPointAt(i + 1, b);
        const AcGePoint2d p0 = flat(a);
        const AcGeVector2d dp = flat(b) - p0;
        a = b;
        const double denom = cross(dp, dq);
        const double scale = dp.length() * lineLength;
        if (scale == 0.0 || std::abs(denom) <= kParallel * scale)
            continue; // parallel or on the line: no single crossing
        const AcGePoint2d pt = p0 + dp * (cross(q0 - p0, dq) / denom);
        if (!onSide(p0, dp, pt) || !onLine(q0, dq, pt) || known(pt))
            continue;
        if (count == kKept)
            return false; // an outline that winds across the line many times: left to intersectWith
        kept[count++] = pt;
    }
    for (int k = 0; k < count; ++k)
        hits.append(AcGePoint3d(kept[k].x, kept[k].y, first.z));
    return true;
}

} // namespace outline_cross
