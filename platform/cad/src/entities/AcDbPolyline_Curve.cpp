// AcDbPolyline as a curve: parameters, points, distances, closest points, offsets and area.
#include "cad/AcDbPolyline.h"
#include "cad/PolylineSegment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "entities/CurvePiece.h"
#include "entities/Ocs.h"

namespace curve = tessarel::cad::curve;
using curve::kOnCurveTol;

namespace {

// The pieces of the polyline in its own plane (vertex coordinates as they are stored). Every
// query below works there: a point is taken into the plane by dropping its height above it.
curve::Piece planarPiece(const AcDbPolyline& polyline, unsigned i)
{
    // Takes the segment's ends and bulge in stored plane coordinates; bulgePiece turns them into a
    // straight or an arc piece.
    const tessarel::cad::PolylineSegment segment = tessarel::cad::polylineSegment(polyline, i);
    return curve::bulgePiece(segment.from, segment.to, segment.bulge);
}

std::vector<curve::Piece> planarPieces(const AcDbPolyline& polyline)
{
    std::vector<curve::Piece> pieces;
    unsigned n = polyline.numVerts();
    // Matches segmentCount(): a closed polyline has one segment per vertex, an open one has one
    // fewer, and an empty one must not reach n - 1 in unsigned arithmetic.
    unsigned segments = n == 0 ? 0 : (polyline.isClosed() ? n : n - 1);
    for (unsigned i = 0; i < segments; ++i)
        pieces.push_back(planarPiece(polyline, i));
    return pieces;
}

} // namespace

// Splits a parameter into a segment index and a fraction along that segment: 2.25 becomes segment
// 2 and 0.25. It fails for an empty polyline or a parameter outside the range, and then leaves
// both outputs alone.
bool AcDbPolyline::locate(double param, unsigned int& segment, double& fraction) const
{
    unsigned int segments = segmentCount();
    if (vertices_.empty() || param < -kOnCurveTol || param > segments + kOnCurveTol)
        return false;
    // A single open vertex is a valid place with no segment behind it. Callers have to test for
    // this before they build a piece from the result.
    if (segments == 0) {
        segment = 0;
        fraction = 0.0;
        return true;
    }
    double p = std::clamp(param, 0.0, static_cast<double>(segments));
    // The end parameter belongs to the last segment: with 3 segments, 3.0 would name segment 3, so
    // it becomes segment 2 with fraction 1.
    segment = std::min(static_cast<unsigned int>(p), segments - 1);
    fraction = p - segment;
    return true;
}

Acad::ErrorStatus AcDbPolyline::getStartParam(double& param) const
{
    if (vertices_.empty())
        return Acad::eInvalidInput;
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& param) const
{
    if (vertices_.empty())
        return Acad::eInvalidInput;
    // Parameters count segments, not length. A closed polyline ends at its first vertex again,
    // with a parameter equal to the number of vertices.
    param = segmentCount();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& point) const
{
    return getPointAtParam(0.0, point);
}

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& point) const
{
    // An empty polyline passes 0 here and is refused inside getPointAtParam.
    return getPointAtParam(segmentCount(), point);
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const
{
    assertReadEnabled();
    unsigned int segment = 0;
    double fraction = 0.0;
    if (!locate(param, segment, fraction))
        return Acad::eInvalidInput;
    if (segmentCount() == 0) {
        point = toWorld(vertices_[0].point);
        return Acad::eOk;
    }
    const Vertex& a = vertices_[segment];
    curve::Piece p = curve::bulgePiece(a.point, vertices_[(segment + 1) % vertices_.size()].point, a.bulge);
    point = toWorld(curve::pointAt(p, fraction));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    assertReadEnabled();
    AcGePoint3d local = tessarel::cad::ocs::toOcs(normal_, point);
    AcGePoint2d p(local.x, local.y);
    if (vertices_.empty())
        return Acad::eInvalidInput;
    if (segmentCount() == 0) {
        if (p.distanceTo(vertices_[0].point) > kOnCurveTol)
            return Acad::eInvalidInput;
        param = 0.0;
        return Acad::eOk;
    }
    // Segment by segment, as planarPieces makes them: the first that holds the point answers.
    const unsigned segments = segmentCount();
    for (unsigned i = 0; i < segments; ++i) {
        const curve::Piece piece = planarPiece(*this, i);
        // A vertex lies on two segments and the earlier one wins, so vertex 1 is found as the end
        // of segment 0, parameter 1. The start of a closed polyline gives 0 and not the end
        // parameter.
        if (curve::contains(piece, p)) {
            param = static_cast<double>(i) + curve::closestFraction(piece, p, false);
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const
{
    assertReadEnabled();
    unsigned int segment = 0;
    double fraction = 0.0;
    if (!locate(param, segment, fraction))
        return Acad::eInvalidInput;
    std::vector<curve::Piece> pieces = planarPieces(*this);
    dist = 0.0;
    // Adds the whole segments before the place, then the travelled part of its own. With lengths 4
    // and 6, parameter 1.5 gives 4 + 3 = 7. For a lone vertex there are no pieces and the distance
    // stays 0.
    for (unsigned int i = 0; i < segment && i < pieces.size(); ++i)
        dist += curve::length(pieces[i]);
    if (segment < pieces.size())
        dist += fraction * curve::length(pieces[segment]);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtDist(double dist, double& param) const
{
    assertReadEnabled();
    if (vertices_.empty() || dist < -kOnCurveTol)
        return Acad::eInvalidInput;
    std::vector<curve::Piece> pieces = planarPieces(*this);
    double walked = 0.0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        double len = curve::length(pieces[i]);
        // Walks until the distance falls inside a segment. With lengths 4 and 6, distance 7 passes
        // the first and gives 1 + (7 - 4) / 6 = 1.5. The tolerance keeps a distance that rounding
        // put just past a vertex on the segment ending there.
        if (dist <= walked + len + kOnCurveTol) {
            // A segment without length answers with its start, which avoids dividing by zero. The
            // clamp takes out the slack the tolerance let in.
            param = static_cast<double>(i) + (len > 0 ? std::clamp((dist - walked) / len, 0.0, 1.0) : 0.0);
            return Acad::eOk;
        }
        walked += len;
    }
    // A lone open vertex has no pieces, so distance 0 is the only one it can answer.
    if (pieces.empty() && std::abs(dist) <= kOnCurveTol) {
        param = 0.0;
        return Acad::eOk;
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtPoint(const AcGePoint3d& point, double& dist) const
{
    double param = 0.0;
    // Goes by way of the parameter, so where the path passes a point more than once the distance
    // is that of the first segment holding it.
    if (Acad::ErrorStatus es = getParamAtPoint(point, param); es != Acad::eOk)
        return es;
    return getDistAtParam(param, dist);
}

Acad::ErrorStatus AcDbPolyline::getPointAtDist(double dist, AcGePoint3d& point) const
{
    double param = 0.0;
    if (Acad::ErrorStatus es = getParamAtDist(dist, param); es != Acad::eOk)
        return es;
    return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const
{
    assertReadEnabled();
    unsigned int segment = 0;
    double fraction = 0.0;
    if (!locate(param, segment, fraction) || segmentCount() == 0)
        return Acad::eInvalidInput;
    const Vertex& a = vertices_[segment];
    curve::Piece p = curve::bulgePiece(a.point, vertices_[(segment + 1) % vertices_.size()].point, a.bulge);
    AcGeVector2d d;
    if (p.arc) {
        // One unit of parameter covers a whole segment, so the derivative is as long as the arc:
        // radius 2 and a half turn give 2 pi. A negative sweep turns the vector round to follow a
        // clockwise arc.
        double angle = p.startAngle + fraction * p.sweep;
        d = AcGeVector2d(-std::sin(angle), std::cos(angle)) * (p.radius * p.sweep);
    } else {
        // The whole chord, for the same reason. Unlike AcDbLine's, this derivative is not of unit
        // length.
        d = p.p1 - p.p0;
    }
    // A direction and not a place, so the plane's axes are used without the elevation.
    firstDeriv = tessarel::cad::ocs::xAxis(normal_) * d.x + tessarel::cad::ocs::yAxis(normal_) * d.y;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                  bool extend) const
{
    assertReadEnabled();
    if (vertices_.empty())
        return Acad::eInvalidInput;
    AcGePoint3d local = tessarel::cad::ocs::toOcs(normal_, givenPoint);
    AcGePoint2d p(local.x, local.y);
    if (segmentCount() == 0) {
        pointOnCurve = toWorld(vertices_[0].point);
        return Acad::eOk;
    }
    // Segment by segment, as planarPieces makes them.
    const unsigned segments = segmentCount();
    double best = std::numeric_limits<double>::infinity();
    AcGePoint2d bestPoint;
    for (unsigned i = 0; i < segments; ++i) {
        const curve::Piece piece = planarPiece(*this, i);
        double t = curve::closestFraction(piece, p, extend && !piece.arc);
        // Extended, an open polyline goes on beyond its first and last straight segment only.
        if (!piece.arc && extend) {
            // A polyline of one open segment is both first and last and extends both ways. A
            // closed one has neither, so extending changes nothing.
            bool first = !closed_ && i == 0, last = !closed_ && i + 1 == segments;
            t = std::clamp(t, first ? -std::numeric_limits<double>::infinity() : 0.0,
                           last ? std::numeric_limits<double>::infinity() : 1.0);
        }
        AcGePoint2d q = curve::pointAt(piece, t);
        double d = q.distanceTo(p);
        // The strict comparison keeps the earlier segment when two are equally near.
        if (d < best) {
            best = d;
            bestPoint = q;
        }
    }
    pointOnCurve = toWorld(bestPoint);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const
{
    assertReadEnabled();
    size_t n = vertices_.size();
    if (n < 2)
        return Acad::eInvalidInput;
    std::vector<curve::Piece> pieces = planarPieces(*this);
    // Each segment moved to its right (seen along the normal) by the distance: straight ones in
    // parallel, arcs to a radius changed by the distance.
    std::vector<curve::Piece> moved;
    for (const curve::Piece& piece : pieces) {
        if (piece.arc) {
            // Right of a counter-clockwise arc is away from its centre, so the radius grows; right
            // of a clockwise arc is towards it. Radius 5 and distance 2 give 7 or 3.
            double r = piece.radius + (piece.sweep > 0 ? offsetDist : -offsetDist);
            // The arc would shrink to nothing or turn inside out. One such arc refuses the whole
            // offset, before anything has been appended.
            if (r <= kOnCurveTol)
                return Acad::eInvalidInput;
            moved.push_back(curve::arcPiece(piece.centre, r, piece.startAngle, piece.sweep));
        } else {
            AcGeVector2d d = (piece.p1 - piece.p0).normal();
            // A quarter turn clockwise: direction (1,0) gives (0,-1).
            AcGeVector2d right(d.y, -d.x);
            moved.push_back(curve::straightPiece(piece.p0 + right * offsetDist, piece.p1 + right * offsetDist));
        }
    }
    // Neighbouring moved segments meet where their carriers cross nearest the moved vertex.
    auto join = [&](const curve::Piece& before, const curve::Piece& after) {
        AcGePoint2d fallback = after.p0;
        // Segments that run smoothly into each other still touch after the move, so no crossing is
        // looked for.
        if (before.p1.distanceTo(after.p0) <= kOnCurveTol)
            return fallback;
        curve::Piece a = before, b = after;
        // On the copies, straight pieces become endless lines and arcs full circles, so that
        // neighbours the move pulled apart can still cross. The moved pieces keep their own
        // limits.
        a.sMin = b.sMin = -std::numeric_limits<double>::infinity();
        a.sMax = b.sMax = std::numeric_limits<double>::infinity();
        a.fullCircle = b.fullCircle = true;
        std::vector<AcGePoint2d> crossings;
        curve::intersect(a, b, crossings);
        AcGePoint2d best = fallback;
        double bestDist = std::numeric_limits<double>::infinity();
        for (const AcGePoint2d& c : crossings) {
            // Two carriers may cross twice; the crossing with the smallest total distance to both
            // loose ends is taken. With no crossing, the start of the following piece is used.
            double d = c.distanceTo(fallback) + c.distanceTo(before.p1);
            if (d < bestDist) {
                bestDist = d;
                best = c;
            }
        }
        return best;
    };
    size_t segments = moved.size();
    std::vector<AcGePoint2d> points(n);
    for (size_t i = 0; i < n; ++i) {
        bool hasBefore = closed_ || i > 0;
        bool hasAfter = i < segments;
        // An inner vertex joins the pieces on either side. Adding segments before the subtraction
        // lets vertex 0 of a closed polyline reach the last piece without wrapping below zero. The
        // open ends take the free end of their only piece.
        if (hasBefore && hasAfter)
            points[i] = join(moved[(i + segments - 1) % segments], moved[i]);
        else if (hasAfter)
            points[i] = moved[i].p0;
        else
            points[i] = moved[segments - 1].p1;
    }
    auto* copy = new AcDbPolyline(static_cast<unsigned int>(n));
    copy->closed_ = closed_;
    copy->elevation_ = elevation_;
    copy->thickness_ = thickness_;
    copy->normal_ = normal_;
    copy->constantWidth_ = constantWidth_;
    for (size_t i = 0; i < n; ++i) {
        // Copying the old vertex carries its widths over, and its bulge too unless the arc is
        // recomputed below.
        Vertex v = vertices_[i];
        v.point = points[i];
        if (i < segments && moved[i].arc && offsetDist != 0.0) {
            // The arc's sweep between the joined end points, about the same centre.
            const curve::Piece& arc = moved[i];
            const AcGePoint2d& next = points[(i + 1) % n];
            double a0 = std::atan2(v.point.y - arc.centre.y, v.point.x - arc.centre.x);
            double a1 = std::atan2(next.y - arc.centre.y, next.x - arc.centre.x);
            // The joined points may lie elsewhere on the circle than the moved ends, so the sweep
            // is measured again. Taking the difference in the arc's own direction keeps the sign
            // of its bulge.
            double sweep = arc.sweep > 0 ? curve::normaliseAngle(a1 - a0) : -curve::normaliseAngle(a0 - a1);
            // A half turn gives tan(pi / 4) = 1, the bulge of a half circle.
            v.bulge = std::tan(sweep / 4.0);
        }
        copy->vertices_.push_back(v);
    }
    // Handed over as a raw pointer that nothing here frees; the receiver of the array has to take
    // charge of it.
    offsetCurves.append(copy);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const
{
    assertReadEnabled();
    std::vector<curve::Piece> pieces = planarPieces(*this);
    double sum = 0.0;
    for (const curve::Piece& piece : pieces)
        sum += curve::signedAreaTerm(piece);
    if (!closed_ && vertices_.size() > 1) // an open polyline counts as closed by a straight segment
        sum += curve::signedAreaTerm(curve::straightPiece(vertices_.back().point, vertices_.front().point));
    // The sign of the sum depends on the direction of travel, so it is dropped. Loops run in
    // opposite directions, as in a figure of eight, cancel each other.
    area = std::abs(sum);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reverseCurve()
{
    assertWriteEnabled();
    size_t n = vertices_.size();
    if (n < 2)
        return Acad::eOk;
    // Open: vertex k becomes old vertex n-1-k. Closed: the first vertex stays, vertex k becomes
    // old vertex n-k. Either way segment k runs back along the old segment ending at vertex k.
    std::vector<Vertex> reversed(n);
    for (size_t k = 0; k < n; ++k) {
        // With 4 vertices the closed order is 0, 3, 2, 1 and the open order 3, 2, 1, 0. The
        // remainder turns n - 0 back into index 0.
        size_t from = closed_ ? (n - k) % n : n - 1 - k;
        reversed[k].point = vertices_[from].point;
        // The last vertex of an open polyline starts no segment, so it keeps the defaults of a new
        // Vertex instead of an old segment's values.
        if (!closed_ && k == n - 1)
            continue;
        // The old segment that ended at this vertex started one before it. Adding n first keeps
        // vertex 0 from wrapping below zero.
        size_t oldSegment = (from + n - 1) % n;
        // Travelled backwards, a counter-clockwise arc runs clockwise and a taper starts at its
        // old end, hence the changed sign and the swapped widths.
        reversed[k].bulge = -vertices_[oldSegment].bulge;
        reversed[k].startWidth = vertices_[oldSegment].endWidth;
        reversed[k].endWidth = vertices_[oldSegment].startWidth;
    }
    vertices_ = std::move(reversed);
    return Acad::eOk;
}
