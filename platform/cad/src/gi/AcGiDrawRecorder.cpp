/*
 * Records what an entity draws as a list of primitives instead of putting it on a screen. draw()
 * loads the entity's color, layer and linetype into the current state and calls worldDraw(), which
 * calls back into polyline(), circle(), text() and the others. Each callback appends a primitive
 * stamped with that state. Points, bulges and widths are copied into blocks owned by the recorder,
 * and the primitives borrow them, so those runs are valid until clear() lets the blocks be reused
 * or the recorder is destroyed.
 */
#include "cad/AcGiDrawRecorder.h"

#include <algorithm>
#include <memory>
#include <new>
#include <span>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "db/DbInternal.h"
#include "entities/Ocs.h"

AcGiSubEntityTraits::~AcGiSubEntityTraits() = default;
AcGiWorldDraw::~AcGiWorldDraw() = default;

namespace tessarel::cad {

DrawRecorder::DrawRecorder() = default;
DrawRecorder::~DrawRecorder() = default;

// The recorder is its own geometry and traits object. The cast drops const from an accessor, so
// the recorder itself must not be declared const.
AcGiWorldGeometry& DrawRecorder::geometry() const
{
    return const_cast<DrawRecorder&>(*this);
}

AcGiSubEntityTraits& DrawRecorder::subEntityTraits() const
{
    return const_cast<DrawRecorder&>(*this);
}

// Keeps the blocks and rewinds to the first one, so the next recording reuses the memory. Runs
// borrowed by earlier primitives will be overwritten and must not be read after this.
void DrawRecorder::clear()
{
    primitives_.clear();
    block_ = used_ = 0;
}

// Makes sure the given number of bytes is free ahead of drawing. Returns an empty span when the
// blocks already have it, otherwise the new, uninitialized block.
std::span<const std::byte> DrawRecorder::reserveValues(std::size_t bytes)
{
    std::size_t free = 0;
    // Counts the rest of the current block and the whole of each later one. With 100 of 400 bytes
    // used and one later block of 200, 500 are free.
    for (std::size_t b = block_; b < blocks_.size(); ++b)
        free += blocks_[b].size - (b == block_ ? used_ : 0);
    if (free >= bytes)
        return {};
    // The blocks not begun give way to the new one, after the one being filled.
    blocks_.resize(block_ < blocks_.size() && used_ > 0 ? block_ + 1 : block_);
    const Block& made = blocks_.emplace_back(Block{std::unique_ptr<std::byte[]>(new std::byte[bytes]), bytes});
    return {made.bytes.get(), made.size};
}

// Hands out raw storage for size values by advancing used_ in the current block. The caller has to
// construct the values there. A run never spans two blocks, and a size of zero gives null.
template <class T>
T* DrawRecorder::room(std::size_t size)
{
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    // Blocks of a floor's worth of primitives are few; a longer run gets a block of its own size.
    constexpr std::size_t kBlockBytes = 64 * 1024;
    if (size == 0)
        return nullptr;
    const std::size_t bytes = size * sizeof(T);
    // Rounds the offset up to the alignment of T, which is enough because each block starts
    // suitably aligned. With an alignment of 8, an offset of 20 becomes 24.
    used_ = (used_ + alignof(T) - 1) / alignof(T) * alignof(T);
    // Moves on when the run does not fit; the tail left behind stays unused until clear().
    while (block_ < blocks_.size() && used_ + bytes > blocks_[block_].size) {
        ++block_;
        used_ = 0;
    }
    if (block_ == blocks_.size()) {
        const std::size_t blockBytes = std::max(kBlockBytes, bytes);
        // The vector may move its Block entries as it grows, but the bytes they own stay in place,
        // so earlier runs keep their pointers.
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
    // The room is raw memory, so the values are constructed there rather than assigned.
    std::uninitialized_copy_n(values, size, room);
    return DrawnRun<T>::borrowing(room, size);
}

} // namespace

// Remembers the last record found, because consecutive entities often share a layer or linetype.
// find() runs when the table, the symbol stamp or the name differs from the last call, and a null
// name counts as an empty one.
template <class Find>
AcDbObjectId DrawRecorder::recordOf(NamedRecord& last, AcDbObjectId table, const ACHAR* name, Find find)
{
    if (!name)
        name = L"";
    // The name alone is not enough: another database can use the same name, and a changed stamp
    // makes the kept id stale.
    if (table != last.table || symbolStamp != last.symbols || last.name != name) {
        last.table = table;
        last.symbols = symbolStamp;
        last.name = name;
        last.id = find();
    }
    return last.id;
}

Adesk::Boolean DrawRecorder::draw(AcDbEntity* entity)
{
    // The state is set afresh for each entity before worldDraw(), so nothing left from the
    // previous one carries over.
    color_ = entity->colorIndex();
    // The database layerId() and linetypeId() find the entity's records in, and its tables.
    const AcDbDatabase* database = tessarel::cad::lookupDatabase(entity);
    // An entity without a database gets null table ids, which still serve as cache keys.
    const AcDbObjectId layers = database ? database->layerTableId() : AcDbObjectId();
    const AcDbObjectId linetypes = database ? database->linetypeTableId() : AcDbObjectId();
    layer_ = entityLayer_ = recordOf(lastLayer_, layers, entity->layer(), [entity] { return entity->layerId(); });
    linetype_ = recordOf(lastLinetype_, linetypes, entity->linetype(), [entity] { return entity->linetypeId(); });
    fill_ = kAcGiFillNever;
    return entity->worldDraw(this);
}

// Appends a primitive carrying the current state. Callers fill in the rest through the reference,
// and finish with it before another add() can grow the list.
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

// Copies the vertices, so the caller's array may go away afterwards. A null normal leaves the
// primitive's default.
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
    // The closing edge is implied by the flag; the first point is not repeated.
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

namespace {

// The vertices of a polyline, as pline reads them.
class PolylineVertices {
public:
    // Holds a reference and a span into the polyline, so it must not outlive it. It offers the
    // same methods as PlaneVertices, which lets addPline() serve both.
    explicit PolylineVertices(const AcDbPolyline& polyline) : polyline_(polyline), vertices_(polyline.vertices()) {}
    unsigned size() const { return static_cast<unsigned>(vertices_.size()); }
    void place(unsigned from, unsigned count, AcGePoint3d* room) const { polyline_.makeWorldPoints(from, count, room); }
    double bulge(unsigned i) const { return vertices_[i].bulge; }
    double startWidth(unsigned i) const { return vertices_[i].startWidth; }
    double endWidth(unsigned i) const { return vertices_[i].endWidth; }

private:
    const AcDbPolyline& polyline_;
    std::span<const AcDbPolyline::Vertex> vertices_;
};

// The vertices plineVertices is given: what a polyline of them with normal +Z, the elevation and
// no widths holds.
class PlaneVertices {
public:
    PlaneVertices(unsigned size, const AcGePoint2d* points, const double* bulges, double elevation)
        : size_(size), points_(points), bulges_(bulges), elevation_(elevation)
    {
    }
    unsigned size() const { return size_; }
    void place(unsigned from, unsigned count, AcGePoint3d* room) const
    {
        // The index wraps past the last vertex: with 4 vertices, from 2 and a count of 3, it
        // places 2, 3 and 0. Placement new is used because room is raw storage.
        for (unsigned k = 0, i = from; k < count; ++k, i = i + 1 == size_ ? 0 : i + 1)
            ::new (room + k) AcGePoint3d(
                ocs::toWorld(AcGeVector3d::kZAxis, AcGePoint3d(points_[i].x, points_[i].y, elevation_)));
    }
    // The bulge array must hold one value per vertex.
    double bulge(unsigned i) const { return bulges_[i]; }
    double startWidth(unsigned) const { return 0.0; }
    double endWidth(unsigned) const { return 0.0; }

private:
    unsigned size_;
    const AcGePoint2d* points_;
    const double* bulges_;
    double elevation_;
};

} // namespace

// Records a run of segments starting at fromIndex, where a numSegs of 0 means all that remain. A
// full closed loop stays closed; any other part becomes an open run.
template <class Vertices>
void DrawRecorder::addPline(const Vertices& vertices, bool closed, const AcGeVector3d& normal,
                            Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs)
{
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Pline);
    const unsigned n = vertices.size();
    // A closed polyline has one segment per vertex, an open one has one fewer.
    unsigned segments = closed ? n : (n > 0 ? n - 1 : 0);
    // The primitive is already in the list at this point and stays there without points.
    if (fromIndex >= n)
        return;
    unsigned last = numSegs == 0 ? segments : std::min(segments, fromIndex + numSegs);
    // The vertices from fromIndex to the end of the last segment drawn.
    bool wholeClosed = closed && fromIndex == 0 && last == segments;
    // An open run needs one vertex more than its segments. For a closed polyline of 4 from index
    // 2, last is 4 and the count is 3: vertices 2, 3 and 0.
    unsigned vertexCount = wholeClosed ? n : last - fromIndex + 1;
    p.closed = wholeClosed;
    p.normal = normal;
    // The points, then the bulges and the two widths: one row of room.
    AcGePoint3d* points = room<AcGePoint3d>(vertexCount);
    vertices.place(fromIndex, vertexCount, points);
    // One request for three times the count keeps bulges, start widths and end widths next to each
    // other, so the later two are plain offsets.
    double* bulges = room<double>(3 * std::size_t{vertexCount});
    double* startWidths = bulges + vertexCount;
    double* endWidths = startWidths + vertexCount;
    // Follows the same wrapping order as place(), so entry k of each array belongs to point k.
    for (unsigned k = 0, i = fromIndex; k < vertexCount; ++k, i = i + 1 == n ? 0 : i + 1) {
        // The last vertex of an open run starts no segment.
        bool startsSegment = wholeClosed || k + 1 < vertexCount;
        ::new (bulges + k) double(startsSegment ? vertices.bulge(i) : 0.0);
        ::new (startWidths + k) double(vertices.startWidth(i));
        ::new (endWidths + k) double(vertices.endWidth(i));
    }
    // The runs do not own the values; the recorder's blocks do.
    p.points = DrawnRun<AcGePoint3d>::borrowing(points, vertexCount);
    p.bulges = DrawnRun<double>::borrowing(bulges, vertexCount);
    p.startWidths = DrawnRun<double>::borrowing(startWidths, vertexCount);
    p.endWidths = DrawnRun<double>::borrowing(endWidths, vertexCount);
}

Adesk::Boolean DrawRecorder::pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs)
{
    addPline(PolylineVertices(polyline), polyline.isClosed(), polyline.normal(), fromIndex, numSegs);
    return false;
}

// Records the whole outline without needing an AcDbPolyline. With no vertices, addPline() stops
// early and the primitive has no points.
Adesk::Boolean DrawRecorder::plineVertices(Adesk::UInt32 numVertices, const AcGePoint2d* points,
                                           const double* bulges, double elevation, bool closed)
{
    addPline(PlaneVertices(numVertices, points, bulges, elevation), closed, AcGeVector3d::kZAxis, 0, 0);
    return false;
}

Adesk::Boolean DrawRecorder::ray(const AcGePoint3d& origin, const AcGePoint3d& point)
{
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Ray);
    // A ray is kept as two points, its start and a second point that gives the direction.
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
    // A null message is recorded as empty text.
    p.text = message ? message : L"";
    return false;
}

} // namespace tessarel::cad
