#include "cad/AcGiDrawRecorder.h"

#include <algorithm>

#include "cad/AcDbEntity.h"
#include "cad/AcDbPolyline.h"

AcGiSubEntityTraits::~AcGiSubEntityTraits() = default;
AcGiWorldGeometry::~AcGiWorldGeometry() = default;
AcGiWorldDraw::~AcGiWorldDraw() = default;

namespace tessarel::cad {

DrawRecorder::DrawRecorder() = default;
DrawRecorder::~DrawRecorder() = default;

AcGiWorldGeometry& DrawRecorder::geometry() const
{
    return const_cast<DrawRecorder&>(*this);
}

AcGiSubEntityTraits& DrawRecorder::subEntityTraits() const
{
    return const_cast<DrawRecorder&>(*this);
}

Adesk::Boolean DrawRecorder::draw(AcDbEntity* entity)
{
    color_ = entity->colorIndex();
    layer_ = entity->layerId();
    linetype_ = entity->linetypeId();
    fill_ = kAcGiFillNever;
    return entity->worldDraw(this);
}

DrawnPrimitive& DrawRecorder::add(DrawnPrimitive::Kind kind)
{
    DrawnPrimitive& p = primitives_.emplace_back();
    p.kind = kind;
    p.color = color_;
    p.layerId = layer_;
    p.linetypeId = linetype_;
    p.fillType = fill_;
    return p;
}

// A circle or an arc: its centre, radius and normal.
DrawnPrimitive& DrawRecorder::addRound(DrawnPrimitive::Kind kind, const AcGePoint3d& center, double radius,
                                       const AcGeVector3d& normal)
{
    DrawnPrimitive& p = add(kind);
    p.center = center;
    p.radius = radius;
    p.normal = normal;
    return p;
}

Adesk::Boolean DrawRecorder::polyline(Adesk::UInt32 numVertices, const AcGePoint3d* vertices,
                                      const AcGeVector3d* normal, Adesk::LongPtr)
{
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Polyline);
    p.points.assign(vertices, vertices + numVertices);
    if (normal)
        p.normal = *normal;
    return false; // false: the drawing goes on (true would ask to abort)
}

Adesk::Boolean DrawRecorder::polygon(Adesk::UInt32 numVertices, const AcGePoint3d* vertices)
{
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Polygon);
    p.points.assign(vertices, vertices + numVertices);
    p.closed = true;
    return false;
}

Adesk::Boolean DrawRecorder::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal)
{
    addRound(DrawnPrimitive::Kind::Circle, center, radius, normal);
    return false;
}

Adesk::Boolean DrawRecorder::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                         const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType)
{
    DrawnPrimitive& p = addRound(DrawnPrimitive::Kind::Arc, center, radius, normal);
    p.startVector = startVector;
    p.sweep = sweepAngle;
    p.arcType = arcType;
    return false;
}

Adesk::Boolean DrawRecorder::pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs)
{
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Pline);
    unsigned n = polyline.numVerts();
    unsigned segments = polyline.isClosed() ? n : (n > 0 ? n - 1 : 0);
    if (fromIndex >= n)
        return false;
    unsigned last = numSegs == 0 ? segments : std::min(segments, fromIndex + numSegs);
    // The vertices from fromIndex to the end of the last segment drawn.
    bool wholeClosed = polyline.isClosed() && fromIndex == 0 && last == segments;
    unsigned vertexCount = wholeClosed ? n : last - fromIndex + 1;
    p.closed = wholeClosed;
    p.normal = polyline.normal();
    p.points.reserve(vertexCount);
    p.bulges.reserve(vertexCount);
    p.startWidths.reserve(vertexCount);
    p.endWidths.reserve(vertexCount);
    for (unsigned k = 0; k < vertexCount; ++k) {
        unsigned i = (fromIndex + k) % n;
        AcGePoint3d pt;
        double bulge = 0.0, w0 = 0.0, w1 = 0.0;
        polyline.getPointAt(i, pt);
        polyline.getBulgeAt(i, bulge);
        polyline.getWidthsAt(i, w0, w1);
        p.points.push_back(pt);
        // The last vertex of an open run starts no segment.
        bool startsSegment = wholeClosed || k + 1 < vertexCount;
        p.bulges.push_back(startsSegment ? bulge : 0.0);
        p.startWidths.push_back(w0);
        p.endWidths.push_back(w1);
    }
    return false;
}

Adesk::Boolean DrawRecorder::ray(const AcGePoint3d& origin, const AcGePoint3d& point)
{
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Ray);
    p.points = {origin, point};
    return false;
}

Adesk::Boolean DrawRecorder::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                  const AcGeVector3d& direction, double height, double width, double oblique,
                                  const ACHAR* message)
{
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Text);
    p.center = position;
    p.normal = normal;
    p.direction = direction;
    p.height = height;
    p.widthFactor = width;
    p.oblique = oblique;
    p.text = message ? message : L"";
    return false;
}

} // namespace tessarel::cad
