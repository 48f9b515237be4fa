// AcDbPolyline: its vertices and properties, drawing, extents, transforms and intersections.
#include "cad/AcDbPolyline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "cad/AcDbExtents.h"
#include "cad/AcGeCircArc2d.h"
#include "cad/AcGeCircArc3d.h"
#include "cad/AcGeLineSeg2d.h"
#include "cad/AcGeLineSeg3d.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiWorldDraw.h"
#include "entities/EntityPieces.h"
#include "entities/Ocs.h"

namespace curve = tessarel::cad::curve;
using curve::kOnCurveTol;

namespace {

// A plan point at the elevation, in the world; here, not behind the member, so a loop over many
// inlines it.
AcGePoint3d worldPoint(const AcGeVector3d& normal, double elevation, const AcGePoint2d& point)
{
    return tessarel::cad::ocs::toWorld(normal, AcGePoint3d(point.x, point.y, elevation));
}

} // namespace

ACRX_DXF_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, 29, 63, 0, LWPOLYLINE, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbPolyline);

AcDbPolyline::AcDbPolyline() = default;

AcDbPolyline::AcDbPolyline(unsigned int numVerts)
{
    // Only reserves room. The polyline still has no vertices, and indices become valid as vertices
    // are added.
    vertices_.reserve(numVerts);
}

AcDbPolyline::~AcDbPolyline() = default;

unsigned int AcDbPolyline::numVerts() const
{
    assertReadEnabled();
    return static_cast<unsigned int>(vertices_.size());
}

std::span<const AcDbPolyline::Vertex> AcDbPolyline::vertices() const
{
    assertReadEnabled();
    // A view of the member's storage, not a copy. Adding, removing or replacing vertices can leave
    // it dangling.
    return vertices_;
}

unsigned int AcDbPolyline::segmentCount() const
{
    size_t n = vertices_.size();
    // Each segment belongs to the vertex it starts from. Four vertices make 4 segments when
    // closed, the last running back to vertex 0, and 3 when open. The empty case is separate
    // because n - 1 would wrap round in unsigned arithmetic.
    return static_cast<unsigned int>(n == 0 ? 0 : (closed_ ? n : n - 1));
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge,
                                            double startWidth, double endWidth, Adesk::Int32)
{
    assertWriteEnabled();
    Vertex v;
    v.point = point;
    v.bulge = bulge;
    // A negative width asks for the polyline's constant width; zero is a real width and is kept.
    v.startWidth = startWidth < 0.0 ? constantWidth_ : startWidth;
    v.endWidth = endWidth < 0.0 ? constantWidth_ : endWidth;
    // Guess: an index past the end appends, as inserting "after the last" would.
    size_t at = std::min<size_t>(index, vertices_.size());
    // Tests the capacity and not the size, so room reserved by the constructor is left as it is.
    if (vertices_.capacity() == 0)
        vertices_.reserve(4); // most outlines are four-sided: one allocation, not three
    // Vertices from this place on move up by one index. The segment before now ends at the new
    // vertex but keeps its own bulge and widths, which live in the vertex it starts from.
    vertices_.insert(vertices_.begin() + static_cast<std::ptrdiff_t>(at), v);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setVertices(std::span<const Vertex> vertices)
{
    assertWriteEnabled();
    // The span must not view this polyline's own vertices, because assign may not read from the
    // vector it is filling. Negative widths are replaced afterwards, by the same rule as in
    // addVertexAt.
    vertices_.assign(vertices.begin(), vertices.end());
    for (Vertex& v : vertices_) {
        if (v.startWidth < 0.0)
            v.startWidth = constantWidth_;
        if (v.endWidth < 0.0)
            v.endWidth = constantWidth_;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index)
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    // The bulge and widths of the segment that started here go with the vertex. The segment before
    // keeps its own and now runs to the following vertex.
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

void AcDbPolyline::makeWorldPoints(unsigned int from, unsigned int count, AcGePoint3d* room) const
{
    assertReadEnabled();
    const std::size_t n = vertices_.size();
    // Builds count points in raw storage supplied by the caller, which must have room for them.
    // The index returns to 0 after the last vertex: with 4 vertices, from 3 and count 3 it visits
    // 3, 0 and 1. from must be a valid index unless count is 0.
    for (std::size_t k = 0, i = from; k < count; ++k, i = i + 1 == n ? 0 : i + 1)
        ::new (room + k) AcGePoint3d(worldPoint(normal_, elevation_, vertices_[i].point));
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
    // Here a negative width is an error; it does not stand for the constant width as it does in
    // addVertexAt.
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
    // The output is set before the comparison, so after an error it holds the first vertex's start
    // width and not a common one. Without vertices the stored default answers.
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
    // Kept apart from the vertices, so that those added later with a negative width pick it up
    // too.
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
    // Must come before the neighbour is looked up: a lone vertex of a closed polyline would
    // otherwise be its own neighbour and count as coincident.
    if (n == 1)
        return kPoint;
    if (!closed_ && index == n - 1)
        return kPoint; // the last vertex of an open polyline starts no segment
    const Vertex& a = vertices_[index];
    // The remainder leads from the last vertex of a closed polyline back to vertex 0.
    const Vertex& b = vertices_[(index + 1) % n];
    // Tested before the bulge, so a segment whose ends meet is reported as coincident even if it
    // has a bulge, and both the line and arc getters refuse it.
    if (a.point.distanceTo(b.point) <= kOnCurveTol)
        return kCoincident;
    return std::abs(a.bulge) > 1e-12 ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& segment) const
{
    // segType also asserts read access and checks the index, so the vertex lookups that follow
    // stay in range.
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
    // The bulge is the tangent of a quarter of the arc's sweep, positive for counter-clockwise: 1
    // is a half circle and 0 a straight segment.
    arc.set(vertices_[index].point, vertices_[(index + 1) % vertices_.size()].point, vertices_[index].bulge);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const
{
    if (segType(index) != kArc)
        return Acad::eInvalidIndex;
    const Vertex& a = vertices_[index];
    curve::Piece p = curve::bulgePiece(a.point, vertices_[(index + 1) % vertices_.size()].point, a.bulge);
    // Start, middle and end are enough to fix the circle, its plane and the way round. The middle
    // is found in the polyline's plane at fraction 0.5 and then lifted into the world with the
    // ends.
    arc = AcGeCircArc3d(toWorld(a.point), toWorld(curve::pointAt(p, 0.5)),
                        toWorld(vertices_[(index + 1) % vertices_.size()].point));
    return Acad::eOk;
}

bool AcDbPolyline::onSegAt(unsigned int index, const AcGePoint2d& point, double& param) const
{
    assertReadEnabled();
    // Compared with the segment count and not the vertex count, because the last vertex of an open
    // polyline starts no segment.
    if (index >= segmentCount())
        return false;
    const Vertex& a = vertices_[index];
    curve::Piece p = curve::bulgePiece(a.point, vertices_[(index + 1) % vertices_.size()].point, a.bulge);
    if (!curve::contains(p, point))
        return false;
    // The whole part of a parameter is the segment and the rest the fraction along it: the middle
    // of segment 2 is 2.5. locate takes such values apart again.
    param = index + curve::closestFraction(p, point, false);
    return true;
}

void AcDbPolyline::setClosed(bool closed)
{
    assertWriteEnabled();
    // Closing adds no vertex. The new segment from the last vertex to the first takes the bulge
    // and widths the last vertex already carries.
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
    // Looks for any value other than exact zero, without the small margin that segType allows, and
    // includes the last vertex even when the polyline is open.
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
    // Without reuse the vertices are dropped. With reuse the first numVerts are kept for
    // overwriting, and a shorter list is not lengthened. Closure, normal, elevation and widths are
    // not touched either way.
    if (!reuse)
        vertices_.clear();
    else if (numVerts < vertices_.size())
        vertices_.resize(numVerts);
}

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& point) const
{
    return worldPoint(normal_, elevation_, point);
}

Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // The polyline itself is passed on, so the receiver can read bulges and widths as well as
    // points.
    if (!vertices_.empty())
        worldDraw->geometry().pline(*this);
    return true;
}

Acad::ErrorStatus AcDbPolyline::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    if (vertices_.empty())
        return Acad::eInvalidExtents;
    const AcGePoint3d first = toWorld(vertices_[0].point);
    const std::size_t n = vertices_.size();
    if (n == 1) {
        extents = AcDbExtents();
        extents.addPoint(first);
        return Acad::eOk;
    }
    // Every vertex ends a segment, and a straight segment reaches no further than its ends: only
    // the arcs need their pieces. Read in place, the extents of a drawing's many plain outlines
    // cost no allocation.
    auto flat = [this](std::size_t i) {
        const AcGePoint3d w = toWorld(vertices_[i].point);
        return AcGePoint2d(w.x, w.y);
    };
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Starting from infinities lets the first vertex set all four limits without a special case.
    AcGePoint2d min(kInfinity, kInfinity), max(-kInfinity, -kInfinity);
    for (std::size_t i = 0; i < n; ++i) {
        const AcGePoint2d p = flat(i);
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    }
    // Seen from above, a plane whose normal points down is mirrored, so a counter-clockwise arc
    // runs clockwise there. Its bulge has to change sign, or the arc would be measured on the
    // wrong side of its chord.
    const bool flipped = normal_.z < 0;
    const std::size_t segments = closed_ ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const double bulge = vertices_[i].bulge;
        // An arc can reach beyond its ends: from (0,0) to (2,0) with bulge 1 it dips to y = -1,
        // which the vertices alone would miss.
        if (bulge != 0.0)
            curve::addExtents(curve::bulgePiece(flat(i), flat((i + 1) % n), flipped ? -bulge : bulge), min, max);
    }
    extents = AcDbExtents(AcGePoint3d(min.x, min.y, first.z), AcGePoint3d(max.x, max.y, first.z));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    // The plane's two axes are transformed and the new normal is taken from their cross product.
    // This keeps it square to the moved plane even when the scale differs by direction, where
    // transforming the normal itself would not.
    AcGeVector3d x = tessarel::cad::ocs::xAxis(normal_), y = tessarel::cad::ocs::yAxis(normal_);
    x.transformBy(transform);
    y.transformBy(transform);
    // Scaling x by 2 and y by 1 gives axis lengths 2 and 1 for a polyline in the XY plane, which
    // is refused if it has bulges. Outlines of straight segments pass.
    if (hasBulges() && std::abs(x.length() - y.length()) > 1e-9 * std::max(1.0, x.length()))
        return Acad::eNotApplicable; // arcs do not stay arcs under a non-uniform scale
    AcGeVector3d n = x.crossProduct(y);
    // The transform squashed the plane to a line or a point. Both refusals come before any member
    // changes, so a failed call leaves the polyline whole.
    if (n.isZeroLength())
        return Acad::eNotApplicable;
    double scale = x.length();
    AcGeVector3d newNormal = n.normal();
    double newElevation = elevation_;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        // toWorld reads normal_ and elevation_, which must still be the old ones here. That is why
        // the new values wait in locals until the loop has finished.
        AcGePoint3d w = toWorld(vertices_[i].point);
        w.transformBy(transform);
        AcGePoint3d local = tessarel::cad::ocs::toOcs(newNormal, w);
        vertices_[i].point = AcGePoint2d(local.x, local.y);
        vertices_[i].startWidth *= scale;
        vertices_[i].endWidth *= scale;
        // The vertices share one plane before and after, so their new heights agree apart from
        // rounding and the last one serves.
        newElevation = local.z;
    }
    // With no vertices to measure, the point at the plane's origin stands in, so the elevation
    // still follows the transform.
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
