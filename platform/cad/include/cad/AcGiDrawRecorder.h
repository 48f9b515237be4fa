#pragma once
// A drawing context that keeps what is drawn: the primitives an entity's worldDraw produced, each
// with the traits it was drawn with. Tests and the host's SVG export read entities through it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "cad/AcGiWorldDraw.h"

class AcDbEntity;

namespace tessarel::cad {

// Values a primitive holds in a row: in room its recorder keeps while it records (no allocation
// of their own), their own once copied out of a primitive, assigned or added to.
template <class T>
class DrawnRun {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    using value_type = T;
    using iterator = const T*;
    using const_iterator = const T*;

    DrawnRun() = default;
    DrawnRun(const DrawnRun& other) { own(other.data_, other.size_, other.size_); }
    DrawnRun(DrawnRun&& other) noexcept { take(other); }
    DrawnRun& operator=(const DrawnRun& other)
    {
        if (this != &other)
            own(other.data_, other.size_, other.size_);
        return *this;
    }
    DrawnRun& operator=(DrawnRun&& other) noexcept
    {
        if (this != &other)
            take(other);
        return *this;
    }
    DrawnRun& operator=(const std::vector<T>& values)
    {
        own(values.data(), values.size(), values.size());
        return *this;
    }
    // Values in room another keeps for as long as the run is read.
    static DrawnRun borrowing(const T* data, std::size_t size)
    {
        DrawnRun run;
        run.data_ = data;
        run.size_ = static_cast<std::uint32_t>(size);
        return run;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T* data() const { return data_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T& front() const { return data_[0]; }
    const T& back() const { return data_[size_ - 1]; }

    template <class... Args>
    const T& emplace_back(Args&&... args)
    {
        const T value(std::forward<Args>(args)...);
        if (!own_ || size_ == capacity_)
            own(data_, size_, size_ < 4 ? 4 : 2 * std::size_t{size_});
        own_[size_] = value;
        return own_[size_++];
    }
    void push_back(const T& value) { emplace_back(value); }

    friend bool operator==(const DrawnRun& a, const DrawnRun& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }
    friend bool operator==(const DrawnRun& a, const std::vector<T>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // The values copied into room of its own for capacity values.
    void own(const T* values, std::size_t size, std::size_t capacity)
    {
        std::unique_ptr<T[]> room(capacity ? new T[capacity] : nullptr);
        std::copy(values, values + size, room.get());
        own_ = std::move(room);
        data_ = own_.get();
        size_ = static_cast<std::uint32_t>(size);
        capacity_ = static_cast<std::uint32_t>(capacity);
    }
    void take(DrawnRun& other) noexcept
    {
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        own_ = std::move(other.own_);
    }

    const T* data_ = nullptr;
    std::uint32_t size_ = 0;
    // Room of its own, for capacity_ values (none while borrowing).
    std::uint32_t capacity_ = 0;
    std::unique_ptr<T[]> own_;
};

struct DrawnPrimitive {
    enum class Kind { Polyline, Polygon, Circle, Arc, Pline, Ray, Text };
    Kind kind = Kind::Polyline;
    // Traits current when the primitive was drawn.
    Adesk::UInt16 color = 256;
    AcDbObjectId layerId;
    AcDbObjectId linetypeId;
    AcGiFillType fillType = kAcGiFillNever;

    // Polyline, Polygon, Pline (vertices in world coordinates), Ray (origin, point).
    DrawnRun<AcGePoint3d> points;
    // Pline only, one per vertex.
    DrawnRun<double> bulges, startWidths, endWidths;
    bool closed = false;
    // Circle, Arc.
    AcGePoint3d center;
    double radius = 0.0;
    AcGeVector3d normal{0.0, 0.0, 1.0};
    AcGeVector3d startVector{1.0, 0.0, 0.0};
    double sweep = 0.0;
    AcGiArcType arcType = kAcGiArcSimple;
    // Text (position in center).
    std::wstring text;
    AcGeVector3d direction{1.0, 0.0, 0.0};
    double height = 0.0, widthFactor = 1.0, oblique = 0.0;
};

class DrawRecorder : public AcGiWorldDraw, public AcGiWorldGeometry, public AcGiSubEntityTraits {
public:
    DrawRecorder();
    ~DrawRecorder() override;

    const std::vector<DrawnPrimitive>& primitives() const { return primitives_; }
    // Forgets what was drawn; the room of its values is kept for what is drawn next.
    void clear();
    // Room for count primitives in all, so that drawing up to as many moves none.
    void reserve(std::size_t count) { primitives_.reserve(count); }
    // Room for `bytes` more of the values primitives hold (points, bulges, widths): when the room
    // kept holds less, one block of that size, which the values fill once the block being filled
    // is full. Answers the block made (empty when none was), whose pages a caller may fault in
    // ahead of the drawing.
    std::span<const std::byte> reserveValues(std::size_t bytes);

    // Draws an entity as the display does: the traits start as the entity's colour, layer and
    // linetype, then the entity draws itself. Answers what worldDraw answered.
    Adesk::Boolean draw(AcDbEntity* entity);
    // The layer of the entity draw was last given (what its traits started as).
    AcDbObjectId entityLayerId() const { return entityLayer_; }

    AcGiWorldGeometry& geometry() const override;
    AcGiSubEntityTraits& subEntityTraits() const override;

    Adesk::Boolean polyline(Adesk::UInt32 numVertices, const AcGePoint3d* vertices, const AcGeVector3d* normal = nullptr,
                            Adesk::LongPtr baseSubEntMarker = -1) override;
    Adesk::Boolean polygon(Adesk::UInt32 numVertices, const AcGePoint3d* vertices) override;
    Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
    Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                               const AcGeVector3d& startVector, double sweepAngle,
                               AcGiArcType arcType = kAcGiArcSimple) override;
    Adesk::Boolean pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex = 0, Adesk::UInt32 numSegs = 0) override;
    Adesk::Boolean plineVertices(Adesk::UInt32 numVertices, const AcGePoint2d* points, const double* bulges,
                                 double elevation, bool closed) override;
    Adesk::Boolean ray(const AcGePoint3d& origin, const AcGePoint3d& point) override;
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        double height, double width, double oblique, const ACHAR* message) override;

    void setColor(Adesk::UInt16 colorIndex) override { color_ = colorIndex; }
    Adesk::UInt16 color() const override { return color_; }
    void setLayer(AcDbObjectId layerId) override { layer_ = layerId; }
    AcDbObjectId layerId() const override { return layer_; }
    void setLineType(AcDbObjectId linetypeId) override { linetype_ = linetypeId; }
    AcDbObjectId lineTypeId() const override { return linetype_; }
    void setFillType(AcGiFillType fillType) override { fill_ = fillType; }
    AcGiFillType fillType() const override { return fill_; }
    void setSelectionMarker(Adesk::GsMarker) override {}

private:
    DrawnPrimitive& add(DrawnPrimitive::Kind kind);
    // A Pline primitive of segments fromIndex .. fromIndex + numSegs - 1 (0: all) of the vertices.
    template <class Vertices>
    void addPline(const Vertices& vertices, bool closed, const AcGeVector3d& normal, Adesk::UInt32 fromIndex,
                  Adesk::UInt32 numSegs);
    DrawnPrimitive& addRound(DrawnPrimitive::Kind kind, const AcGePoint3d& center, double radius,
                             const AcGeVector3d& normal);

    // Room for size values in the kept blocks, after the ones handed out since the last clear.
    template <class T>
    T* room(std::size_t size);

    std::vector<DrawnPrimitive> primitives_;
    // The blocks the recorded values lie in; block_ is the one being filled, used_ its bytes taken.
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size = 0;
    };
    std::vector<Block> blocks_;
    std::size_t block_ = 0, used_ = 0;
    // The record an entity's layer or linetype name was last found as in a symbol table, while the
    // symbol tables stayed as they were: entities drawn one after another mostly name the same two.
    struct NamedRecord {
        AcDbObjectId table;
        std::uint64_t symbols = 0;
        std::wstring name;
        AcDbObjectId id;
    };
    // What `find` answers for the name in the table, found again only when the name, the table or
    // the symbol tables changed.
    template <class Find>
    static AcDbObjectId recordOf(NamedRecord& last, AcDbObjectId table, const ACHAR* name, Find find);
    NamedRecord lastLayer_, lastLinetype_;
    Adesk::UInt16 color_ = 256;
    AcDbObjectId layer_;
    AcDbObjectId entityLayer_;
    AcDbObjectId linetype_;
    AcGiFillType fill_ = kAcGiFillNever;
};

} // namespace tessarel::cad
