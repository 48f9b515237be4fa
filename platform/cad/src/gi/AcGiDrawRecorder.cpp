#include "cad/AcGiDrawRecorder.h"

#include <algorithm>
#include <memory>
#include <new>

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

void DrawRecorder::clear()
{
    primitives_.clear();
    block_ = used_ = 0;
}

template <class T>
T* DrawRecorder::room(std::size_t size)
{
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    // Blocks of a floor's worth of primitives are few; a longer run gets a block of its own size.
    constexpr std::size_t kBlockBytes = 64 * 1024;
    if (size == 0)
        return nullptr;
    const std::size_t bytes = size * sizeof(T);
    used_ = (used_ + alignof(T) - 1) / alignof(T) * alignof(T);
    while (block_ < blocks_.size() && used_ + bytes > blocks_[block_].size) {
        ++block_;
        used_ = 0;
    }
    if (block_ == blocks_.size()) {
        const std::size_t blockBytes = std::max(kBlockBytes, bytes);
        blocks_.push_back({std::unique_ptr<std::byte[]>(new std::byte[blockBytes]), blockBytes});
    }
    T* at = reinterpret_cast<T*>(blocks_[block_].bytes.get() + used_);
    used_ += bytes;
    return at;
}

namespace {

// The values copied into room, as a run borrowing it.
template <class T>
DrawnRun<T> placed(T* room, const T* values, std::size_t size)
{
    std::uninitialized_copy_n(values, size, room);
    return DrawnRun<T>::borrowing(room, size);
}

} // namespace

Adesk::Boolean DrawRecorder::draw(AcDbEntity* entity)
{
    color_ = entity->colorIndex();
    layer_ = entityLayer_ = entity->layerId();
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
    p.points = placed(room<AcGePoint3d>(numVertices), vertices, numVertices);
    if (normal)
        p.normal = *normal;
    return false; // false: the drawing goes on (true would ask to abort)
}

Adesk::Boolean DrawRecorder::polygon(Adesk::UInt32 numVertices, const AcGePoint3d* vertices)
{
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Polygon);
    p.points = placed(room<AcGePoint3d>(numVertices), vertices, numVertices);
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
    const std::span<const AcDbPolyline::Vertex> vertices = polyline.vertices();
    const unsigned n = static_cast<unsigned>(vertices.size());
    const bool closed = polyline.isClosed();
    unsigned segments = closed ? n : (n > 0 ? n - 1 : 0);
    if (fromIndex >= n)
        return false;
    unsigned last = numSegs == 0 ? segments : std::min(segments, fromIndex + numSegs);
    // The vertices from fromIndex to the end of the last segment drawn.
    bool wholeClosed = closed && fromIndex == 0 && last == segments;
    unsigned vertexCount = wholeClosed ? n : last - fromIndex + 1;
    p.closed = wholeClosed;
    p.normal = polyline.normal();
    // The points, then the bulges and the two widths: one row of room.
    AcGePoint3d* points = room<AcGePoint3d>(vertexCount);
    polyline.makeWorldPoints(fromIndex, vertexCount, points);
    double* bulges = room<double>(3 * std::size_t{vertexCount});
    double* startWidths = bulges + vertexCount;
    double* endWidths = startWidths + vertexCount;
    for (unsigned k = 0; k < vertexCount; ++k) {
        const AcDbPolyline::Vertex& v = vertices[(fromIndex + k) % n];
        // The last vertex of an open run starts no segment.
        bool startsSegment = wholeClosed || k + 1 < vertexCount;
        ::new (bulges + k) double(startsSegment ? v.bulge : 0.0);
        ::new (startWidths + k) double(v.startWidth);
        ::new (endWidths + k) double(v.endWidth);
    }
    p.points = DrawnRun<AcGePoint3d>::borrowing(points, vertexCount);
    p.bulges = DrawnRun<double>::borrowing(bulges, vertexCount);
    p.startWidths = DrawnRun<double>::borrowing(startWidths, vertexCount);
    p.endWidths = DrawnRun<double>::borrowing(endWidths, vertexCount);
    return false;
}

Adesk::Boolean DrawRecorder::ray(const AcGePoint3d& origin, const AcGePoint3d& point)
{
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Ray);
    const AcGePoint3d ends[] = {origin, point};
    p.points = placed(room<AcGePoint3d>(2), ends, 2);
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
