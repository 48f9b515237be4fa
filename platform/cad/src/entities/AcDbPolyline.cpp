#include "cad/AcDbPolyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cad/AcDbExtents.h"
#include "cad/AcDbFiler.h"
#include "cad/AcGeCircArc2d.h"
#include "cad/AcGeCircArc3d.h"
#include "cad/AcGeLineSeg2d.h"
#include "cad/AcGeLineSeg3d.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiWorldDraw.h"
#include "entities/EntityPieces.h"
#include "entities/Ocs.h"
#include "filer/DxfReadLoop.h"

namespace curve = tessarel::cad::curve;
using curve::kOnCurveTol;

ACRX_DXF_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, 29, 63, 0, LWPOLYLINE, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbPolyline);

namespace {

// The pieces of the polyline in its own plane (vertex coordinates as they are stored).
std::vector<curve::Piece> ocsPieces(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges,
                                    bool closed)
{
    std::vector<curve::Piece> pieces;
    size_t n = points.size();
    size_t segments = n == 0 ? 0 : (closed ? n : n - 1);
    for (size_t i = 0; i < segments; ++i)
        pieces.push_back(curve::bulgePiece(points[i], points[(i + 1) % n], bulges[i]));
    return pieces;
}

} // namespace

AcDbPolyline::AcDbPolyline() = default;

AcDbPolyline::AcDbPolyline(unsigned int numVerts)
{
    vertices_.reserve(numVerts);
}

AcDbPolyline::~AcDbPolyline() = default;

unsigned int AcDbPolyline::numVerts() const
{
    assertReadEnabled();
    return static_cast<unsigned int>(vertices_.size());
}

unsigned int AcDbPolyline::segmentCount() const
{
    size_t n = vertices_.size();
    return static_cast<unsigned int>(n == 0 ? 0 : (closed_ ? n : n - 1));
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge,
                                            double startWidth, double endWidth, Adesk::Int32)
{
    assertWriteEnabled();
    Vertex v;
    v.point = point;
    v.bulge = bulge;
    v.startWidth = startWidth < 0.0 ? constantWidth_ : startWidth;
    v.endWidth = endWidth < 0.0 ? constantWidth_ : endWidth;
    // Guess: an index past the end appends, as inserting "after the last" would.
    size_t at = std::min<size_t>(index, vertices_.size());
    vertices_.insert(vertices_.begin() + static_cast<std::ptrdiff_t>(at), v);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index)
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    vertices_.erase(vertices_.begin() + index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const
{
    assertReadEnabled();
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    point = vertices_[index].point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const
{
    assertReadEnabled();
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    point = toWorld(vertices_[index].point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point)
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    vertices_[index].point = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const
{
    assertReadEnabled();
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    bulge = vertices_[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    vertices_[index].bulge = bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const
{
    assertReadEnabled();
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    startWidth = vertices_[index].startWidth;
    endWidth = vertices_[index].endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth)
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    if (startWidth < 0.0 || endWidth < 0.0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    vertices_[index].startWidth = startWidth;
    vertices_[index].endWidth = endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const
{
    assertReadEnabled();
    width = vertices_.empty() ? constantWidth_ : vertices_.front().startWidth;
    for (const Vertex& v : vertices_) {
        if (v.startWidth != width || v.endWidth != width)
            return Acad::eInvalidInput;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width)
{
    if (width < 0.0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    constantWidth_ = width;
    for (Vertex& v : vertices_)
        v.startWidth = v.endWidth = width;
    return Acad::eOk;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const
{
    assertReadEnabled();
    size_t n = vertices_.size();
    if (n == 0 || index >= n)
        return kEmpty;
    if (n == 1)
        return kPoint;
    if (!closed_ && index == n - 1)
        return kPoint; // the last vertex of an open polyline starts no segment
    const Vertex& a = vertices_[index];
    const Vertex& b = vertices_[(index + 1) % n];
    if (a.point.distanceTo(b.point) <= kOnCurveTol)
        return kCoincident;
    return std::abs(a.bulge) > 1e-12 ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& segment) const
{
    if (segType(index) != kLine)
        return Acad::eInvalidIndex;
    segment.set(vertices_[index].point, vertices_[(index + 1) % vertices_.size()].point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& segment) const
{
    if (segType(index) != kLine)
        return Acad::eInvalidIndex;
    segment.set(toWorld(vertices_[index].point), toWorld(vertices_[(index + 1) % vertices_.size()].point));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const
{
    if (segType(index) != kArc)
        return Acad::eInvalidIndex;
    arc.set(vertices_[index].point, vertices_[(index + 1) % vertices_.size()].point, vertices_[index].bulge);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const
{
    if (segType(index) != kArc)
        return Acad::eInvalidIndex;
    const Vertex& a = vertices_[index];
    curve::Piece p = curve::bulgePiece(a.point, vertices_[(index + 1) % vertices_.size()].point, a.bulge);
    arc = AcGeCircArc3d(toWorld(a.point), toWorld(curve::pointAt(p, 0.5)),
                        toWorld(vertices_[(index + 1) % vertices_.size()].point));
    return Acad::eOk;
}

bool AcDbPolyline::onSegAt(unsigned int index, const AcGePoint2d& point, double& param) const
{
    assertReadEnabled();
    if (index >= segmentCount())
        return false;
    const Vertex& a = vertices_[index];
    curve::Piece p = curve::bulgePiece(a.point, vertices_[(index + 1) % vertices_.size()].point, a.bulge);
    if (!curve::contains(p, point))
        return false;
    param = index + curve::closestFraction(p, point, false);
    return true;
}

void AcDbPolyline::setClosed(bool closed)
{
    assertWriteEnabled();
    closed_ = closed;
}

bool AcDbPolyline::closed() const
{
    assertReadEnabled();
    return closed_;
}

bool AcDbPolyline::isClosed() const
{
    return closed();
}

bool AcDbPolyline::hasBulges() const
{
    assertReadEnabled();
    return std::any_of(vertices_.begin(), vertices_.end(), [](const Vertex& v) { return v.bulge != 0.0; });
}

bool AcDbPolyline::hasWidth() const
{
    assertReadEnabled();
    return std::any_of(vertices_.begin(), vertices_.end(),
                       [](const Vertex& v) { return v.startWidth != 0.0 || v.endWidth != 0.0; });
}

bool AcDbPolyline::isOnlyLines() const
{
    return !hasBulges();
}

double AcDbPolyline::elevation() const
{
    assertReadEnabled();
    return elevation_;
}

void AcDbPolyline::setElevation(double elevation)
{
    assertWriteEnabled();
    elevation_ = elevation;
}

double AcDbPolyline::thickness() const
{
    assertReadEnabled();
    return thickness_;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness)
{
    assertWriteEnabled();
    thickness_ = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbPolyline::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

void AcDbPolyline::reset(bool reuse, unsigned int numVerts)
{
    assertWriteEnabled();
    if (!reuse)
        vertices_.clear();
    else if (numVerts < vertices_.size())
        vertices_.resize(numVerts);
}

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& point) const
{
    return tessarel::cad::ocs::toWorld(normal_, AcGePoint3d(point.x, point.y, elevation_));
}

bool AcDbPolyline::locate(double param, unsigned int& segment, double& fraction) const
{
    unsigned int segments = segmentCount();
    if (vertices_.empty() || param < -kOnCurveTol || param > segments + kOnCurveTol)
        return false;
    if (segments == 0) {
        segment = 0;
        fraction = 0.0;
        return true;
    }
    double p = std::clamp(param, 0.0, static_cast<double>(segments));
    segment = std::min(static_cast<unsigned int>(p), segments - 1);
    fraction = p - segment;
    return true;
}

// Every query below works in the polyline's own plane: a point is taken there by dropping its
// height above the plane.
namespace {

struct PlanarView {
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    std::vector<curve::Piece> pieces;
};

} // namespace

#define TESSAREL_POLYLINE_VIEW(view)                                                                                   \
    PlanarView view;                                                                                                   \
    for (const Vertex& v : vertices_) {                                                                                \
        view.points.push_back(v.point);                                                                                \
        view.bulges.push_back(v.bulge);                                                                                \
    }                                                                                                                  \
    view.pieces = ocsPieces(view.points, view.bulges, closed_)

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
    param = segmentCount();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& point) const
{
    return getPointAtParam(0.0, point);
}

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& point) const
{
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
    TESSAREL_POLYLINE_VIEW(view);
    for (size_t i = 0; i < view.pieces.size(); ++i) {
        if (curve::contains(view.pieces[i], p)) {
            param = static_cast<double>(i) + curve::closestFraction(view.pieces[i], p, false);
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
    TESSAREL_POLYLINE_VIEW(view);
    dist = 0.0;
    for (unsigned int i = 0; i < segment && i < view.pieces.size(); ++i)
        dist += curve::length(view.pieces[i]);
    if (segment < view.pieces.size())
        dist += fraction * curve::length(view.pieces[segment]);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtDist(double dist, double& param) const
{
    assertReadEnabled();
    if (vertices_.empty() || dist < -kOnCurveTol)
        return Acad::eInvalidInput;
    TESSAREL_POLYLINE_VIEW(view);
    double walked = 0.0;
    for (size_t i = 0; i < view.pieces.size(); ++i) {
        double len = curve::length(view.pieces[i]);
        if (dist <= walked + len + kOnCurveTol) {
            param = static_cast<double>(i) + (len > 0 ? std::clamp((dist - walked) / len, 0.0, 1.0) : 0.0);
            return Acad::eOk;
        }
        walked += len;
    }
    if (view.pieces.empty() && std::abs(dist) <= kOnCurveTol) {
        param = 0.0;
        return Acad::eOk;
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtPoint(const AcGePoint3d& point, double& dist) const
{
    double param = 0.0;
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
        double angle = p.startAngle + fraction * p.sweep;
        d = AcGeVector2d(-std::sin(angle), std::cos(angle)) * (p.radius * p.sweep);
    } else {
        d = p.p1 - p.p0;
    }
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
    TESSAREL_POLYLINE_VIEW(view);
    double best = std::numeric_limits<double>::infinity();
    AcGePoint2d bestPoint;
    for (size_t i = 0; i < view.pieces.size(); ++i) {
        const curve::Piece& piece = view.pieces[i];
        double t = curve::closestFraction(piece, p, extend && !piece.arc);
        // Extended, an open polyline goes on beyond its first and last straight segment only.
        if (!piece.arc && extend) {
            bool first = !closed_ && i == 0, last = !closed_ && i + 1 == view.pieces.size();
            t = std::clamp(t, first ? -std::numeric_limits<double>::infinity() : 0.0,
                           last ? std::numeric_limits<double>::infinity() : 1.0);
        }
        AcGePoint2d q = curve::pointAt(piece, t);
        double d = q.distanceTo(p);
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
    TESSAREL_POLYLINE_VIEW(view);
    // Each segment moved to its right (seen along the normal) by the distance: straight ones in
    // parallel, arcs to a radius changed by the distance.
    std::vector<curve::Piece> moved;
    for (const curve::Piece& piece : view.pieces) {
        if (piece.arc) {
            double r = piece.radius + (piece.sweep > 0 ? offsetDist : -offsetDist);
            if (r <= kOnCurveTol)
                return Acad::eInvalidInput;
            moved.push_back(curve::arcPiece(piece.centre, r, piece.startAngle, piece.sweep));
        } else {
            AcGeVector2d d = (piece.p1 - piece.p0).normal();
            AcGeVector2d right(d.y, -d.x);
            moved.push_back(curve::straightPiece(piece.p0 + right * offsetDist, piece.p1 + right * offsetDist));
        }
    }
    // Neighbouring moved segments meet where their carriers cross nearest the moved vertex.
    auto join = [&](const curve::Piece& before, const curve::Piece& after) {
        AcGePoint2d fallback = after.p0;
        if (before.p1.distanceTo(after.p0) <= kOnCurveTol)
            return fallback;
        curve::Piece a = before, b = after;
        a.sMin = b.sMin = -std::numeric_limits<double>::infinity();
        a.sMax = b.sMax = std::numeric_limits<double>::infinity();
        a.fullCircle = b.fullCircle = true;
        std::vector<AcGePoint2d> crossings;
        curve::intersect(a, b, crossings);
        AcGePoint2d best = fallback;
        double bestDist = std::numeric_limits<double>::infinity();
        for (const AcGePoint2d& c : crossings) {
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
        Vertex v = vertices_[i];
        v.point = points[i];
        if (i < segments && moved[i].arc && offsetDist != 0.0) {
            // The arc's sweep between the joined end points, about the same centre.
            const curve::Piece& arc = moved[i];
            const AcGePoint2d& next = points[(i + 1) % n];
            double a0 = std::atan2(v.point.y - arc.centre.y, v.point.x - arc.centre.x);
            double a1 = std::atan2(next.y - arc.centre.y, next.x - arc.centre.x);
            double sweep = arc.sweep > 0 ? curve::normaliseAngle(a1 - a0) : -curve::normaliseAngle(a0 - a1);
            v.bulge = std::tan(sweep / 4.0);
        }
        copy->vertices_.push_back(v);
    }
    offsetCurves.append(copy);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const
{
    assertReadEnabled();
    TESSAREL_POLYLINE_VIEW(view);
    double sum = 0.0;
    for (const curve::Piece& piece : view.pieces)
        sum += curve::signedAreaTerm(piece);
    if (!closed_ && view.points.size() > 1)
        sum += curve::signedAreaTerm(curve::straightPiece(view.points.back(), view.points.front()));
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
        size_t from = closed_ ? (n - k) % n : n - 1 - k;
        reversed[k].point = vertices_[from].point;
        if (!closed_ && k == n - 1)
            continue;
        size_t oldSegment = (from + n - 1) % n;
        reversed[k].bulge = -vertices_[oldSegment].bulge;
        reversed[k].startWidth = vertices_[oldSegment].endWidth;
        reversed[k].endWidth = vertices_[oldSegment].startWidth;
    }
    vertices_ = std::move(reversed);
    return Acad::eOk;
}

#undef TESSAREL_POLYLINE_VIEW

Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    if (!vertices_.empty())
        worldDraw->geometry().pline(*this);
    return true;
}

Acad::ErrorStatus AcDbPolyline::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    if (vertices_.empty())
        return Acad::eInvalidExtents;
    std::vector<curve::Piece> pieces;
    double z = 0.0;
    curve::piecesOf(this, false, pieces, &z);
    if (pieces.empty()) {
        extents = AcDbExtents();
        extents.addPoint(toWorld(vertices_[0].point));
        return Acad::eOk;
    }
    return curve::extentsOfPieces(pieces, z, extents);
}

Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    AcGeVector3d x = tessarel::cad::ocs::xAxis(normal_), y = tessarel::cad::ocs::yAxis(normal_);
    x.transformBy(transform);
    y.transformBy(transform);
    if (hasBulges() && std::abs(x.length() - y.length()) > 1e-9 * std::max(1.0, x.length()))
        return Acad::eNotApplicable; // arcs do not stay arcs under a non-uniform scale
    AcGeVector3d n = x.crossProduct(y);
    if (n.isZeroLength())
        return Acad::eNotApplicable;
    double scale = x.length();
    AcGeVector3d newNormal = n.normal();
    double newElevation = elevation_;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        AcGePoint3d w = toWorld(vertices_[i].point);
        w.transformBy(transform);
        AcGePoint3d local = tessarel::cad::ocs::toOcs(newNormal, w);
        vertices_[i].point = AcGePoint2d(local.x, local.y);
        vertices_[i].startWidth *= scale;
        vertices_[i].endWidth *= scale;
        newElevation = local.z;
    }
    if (vertices_.empty()) {
        AcGePoint3d w = toWorld(AcGePoint2d(0.0, 0.0));
        w.transformBy(transform);
        newElevation = tessarel::cad::ocs::toOcs(newNormal, w).z;
    }
    normal_ = newNormal;
    elevation_ = newElevation;
    constantWidth_ *= scale;
    thickness_ *= scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::intersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                              AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    return curve::intersectEntities(this, other, intType, points);
}

Acad::ErrorStatus AcDbPolyline::intersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,
                                              AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    return curve::intersectEntities(this, other, intType, points);
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer); es != Acad::eOk)
        return es;
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    filer->readBool(&closed_);
    filer->readDouble(&elevation_);
    filer->readDouble(&thickness_);
    filer->readDouble(&constantWidth_);
    filer->readVector3d(&normal_);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    if (count < 0)
        return Acad::eInvalidInput;
    vertices_.clear();
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Vertex v;
        filer->readPoint2d(&v.point);
        filer->readDouble(&v.bulge);
        filer->readDouble(&v.startWidth);
        filer->readDouble(&v.endWidth);
        vertices_.push_back(v);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeInt32(static_cast<Adesk::Int32>(vertices_.size()));
    filer->writeBool(closed_);
    filer->writeDouble(elevation_);
    filer->writeDouble(thickness_);
    filer->writeDouble(constantWidth_);
    filer->writeVector3d(normal_);
    for (const Vertex& v : vertices_) {
        filer->writePoint2d(v.point);
        filer->writeDouble(v.bulge);
        filer->writeDouble(v.startWidth);
        filer->writeDouble(v.endWidth);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer); es != Acad::eOk)
        return es;
    vertices_.clear();
    double constant = 0.0;
    bool hasConstant = false;
    Acad::ErrorStatus es = tessarel::cad::readSubclassItems(filer, L"AcDbPolyline", [&](const resbuf& item) {
        switch (item.restype) {
        case 10: {
            Vertex v;
            v.point = AcGePoint2d(item.resval.rpoint[0], item.resval.rpoint[1]);
            v.startWidth = v.endWidth = constant;
            vertices_.push_back(v);
            break;
        }
        case 38: elevation_ = item.resval.rreal; break;
        case 39: thickness_ = item.resval.rreal; break;
        case 40: if (!vertices_.empty()) vertices_.back().startWidth = item.resval.rreal; break;
        case 41: if (!vertices_.empty()) vertices_.back().endWidth = item.resval.rreal; break;
        case 42: if (!vertices_.empty()) vertices_.back().bulge = item.resval.rreal; break;
        case 43: constant = item.resval.rreal; hasConstant = true; break;
        case 70: closed_ = (item.resval.rint & 1) != 0; break;
        case 210: normal_ = tessarel::cad::vectorOf(item).normal(); break;
        default: break;
        }
    });
    if (hasConstant)
        constantWidth_ = constant;
    return es;
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbPolyline");
    filer->writeItem(AcDb::kDxfInt32, static_cast<Adesk::Int32>(vertices_.size()));
    filer->writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(closed_ ? 1 : 0));
    double width = 0.0;
    bool constant = getConstantWidth(width) == Acad::eOk;
    if (constant)
        filer->writeItem(static_cast<AcDb::DxfCode>(43), width);
    if (elevation_ != 0.0)
        filer->writeItem(AcDb::kDxfElevation, elevation_);
    if (thickness_ != 0.0)
        filer->writeItem(AcDb::kDxfThickness, thickness_);
    for (const Vertex& v : vertices_) {
        filer->writeItem(AcDb::kDxfXCoord, v.point);
        if (!constant) {
            filer->writeItem(static_cast<AcDb::DxfCode>(40), v.startWidth);
            filer->writeItem(static_cast<AcDb::DxfCode>(41), v.endWidth);
        }
        if (v.bulge != 0.0)
            filer->writeItem(static_cast<AcDb::DxfCode>(42), v.bulge);
    }
    if (normal_ != AcGeVector3d::kZAxis)
        filer->writeItem(AcDb::kDxfNormalX, normal_);
    return filer->filerStatus();
}
