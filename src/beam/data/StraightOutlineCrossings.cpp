#include "beam/data/StraightOutlineCrossings.h"

#include <cmath>
#include <span>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"

namespace {

// The general intersection's tolerance for a point on a piece, and a margin well above it and
// the rounding of the crossing: inside it the general answer could go either way.
constexpr double kOnCurve = 1e-6;
constexpr double kClear = 1e-3;
// Outlines of more vertices are left to the general intersection.
constexpr unsigned kMostVertices = 16;

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

// Whether pt lies within kOnCurve of the straight piece from p0 along d (of length len): yes,
// clearly not (beyond its ends), or unsure; whole: the piece goes on beyond its ends.
enum class On { yes, no, unsure };
On onPiece(const AcGePoint2d& p0, const AcGeVector2d& d, double len, const AcGePoint2d& pt, bool whole)
{
    const double off = std::abs(cross(d, pt - p0)) / len;
    if (!(off <= kOnCurve / 100.0))
        return On::unsure;
    if (whole)
        return On::yes;
    const double along = (pt - p0).dotProduct(d) / len;
    if (along > kClear && along < len - kClear)
        return On::yes;
    if (along < -kClear || along > len + kClear)
        return On::no;
    return On::unsure;
}

} // namespace

bool StraightOutlineCrossings(const AcDbPolyline& outline, const AcGePoint3d& from, const AcGePoint3d& to,
                              AcGePoint3dArray& hits)
{
    const std::span<const AcDbPolyline::Vertex> vertices = outline.vertices();
    const unsigned n = static_cast<unsigned>(vertices.size());
    if (n < 2 || n > kMostVertices)
        return false;
    const AcGePoint2d l0 = flat(from), l1 = flat(to);
    const AcGeVector2d db = l1 - l0;
    const double dbLength = db.length();
    if (dbLength == 0.0)
        return false;
    // The vertices where the sides the general intersection walks begin and end.
    AcGePoint3d world[kMostVertices];
    outline.makeWorldPoints(0, n, world);
    const unsigned sides = outline.isClosed() ? n : n - 1;
    AcGePoint2d found[4];
    int count = 0;
    for (unsigned i = 0; i < sides; ++i) {
        if (vertices[i].bulge != 0.0)
            return false;
        const AcGePoint2d p0 = flat(world[i]), p1 = flat(world[i + 1 < n ? i + 1 : 0]);
        // The crossing as the general intersection of two straight pieces makes it.
        const AcGeVector2d da = p1 - p0;
        const double daLength = da.length();
        const double denom = cross(da, db);
        const double scale = daLength * dbLength;
        if (scale == 0.0)
            return false;
        if (std::abs(denom) <= 1e-12 * scale)
            continue; // along the line: no single crossing, as there
        if (std::abs(denom) <= 1e-6 * scale)
            return false;
        const double s = cross(l0 - p0, db) / denom;
        const AcGePoint2d pt = p0 + da * s;
        const On onSide = onPiece(p0, da, daLength, pt, false);
        if (onSide == On::unsure || onPiece(l0, db, dbLength, pt, true) == On::unsure)
            return false;
        if (onSide == On::no)
            continue;
        for (int k = 0; k < count; ++k)
            if (found[k].distanceTo(pt) <= kClear)
                return false;
        if (count == 4)
            return false;
        found[count++] = pt;
    }
    for (int k = 0; k < count; ++k)
        hits.append(AcGePoint3d(found[k].x, found[k].y, world[0].z));
    return true;
}
