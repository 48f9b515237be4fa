#pragma once
// An outline of a member or bar: vertices with the bulge of the segment that starts at each, open
// or closed. Stored in world coordinates, so it moves with the entity's other points.
#include <array>
#include <span>
#include <vector>

#include "cad/AcadErrorStatus.h"
#include "suite/entities/FieldTable.h"

class AcDbExtents;
class AcDbPolyline;
class AcGiWorldDraw;
class CGeBorder;

namespace tessarel::suite::entities {

struct KvVertex {
    AcGePoint3d pt;
    double bulge = 0.0;
    static const FieldTable<KvVertex>& fieldTable();
};

struct KvOutline {
    std::vector<KvVertex> vertices;
    bool closed = true;

    bool empty() const { return vertices.empty(); }
    void clear() { vertices.clear(); }
    void add(const AcGePoint3d& pt, double bulge = 0.0) { vertices.push_back({pt, bulge}); }
    // Replaces the polyline's vertices by this outline's (z of the vertices becomes its elevation).
    void toPolyline(AcDbPolyline& poly) const { toPolyline(vertices, closed, poly); }
    static void toPolyline(std::span<const KvVertex> vertices, bool closed, AcDbPolyline& poly);
    // Only the polyline's vertices replaced by these points and bulges, as reset and addVertexAt
    // for each would: its closed flag, elevation and other properties stay.
    static void putVertices(std::span<const KvVertex> vertices, AcDbPolyline& poly);
    static KvOutline fromPolyline(const AcDbPolyline& poly);
    // A closed band around a border: leftWidth to its left, rightWidth to its right.
    static KvOutline band(const CGeBorder& border, double leftWidth, double rightWidth);
    // The band's four vertices; false, corners untouched, for a null border.
    static bool bandCorners(const CGeBorder& border, double leftWidth, double rightWidth,
                            std::array<KvVertex, 4>& corners);
    // Extents with arcs taken exactly.
    void addToExtents(AcDbExtents& extents) const;
    // What getGeomExtents answers for the polyline toPolyline(vertices, closed, ...) makes: read
    // from the vertices where no segment is an arc, through that polyline where one is.
    // Extents untouched unless eOk.
    static Acad::ErrorStatus extentsOf(std::span<const KvVertex> vertices, bool closed, AcDbExtents& extents);
    // What extentsOf answers for vertices at these points, all at elevation z, with no bulges.
    static Acad::ErrorStatus straightExtentsOf(std::span<const AcGePoint3d> points, double z, bool closed,
                                               AcDbExtents& extents);
    // Drawn as the polyline toPolyline makes, from two vertices on.
    void draw(AcGiWorldDraw* draw) const;
    // The vertices drawn as pline draws the polyline toPolyline makes of them, without making it.
    static void drawAsPolyline(AcGiWorldDraw* draw, std::span<const KvVertex> vertices, bool closed);

    static const FieldTable<KvOutline>& fieldTable();
};

// An outline handed out without a polyline: a list the entity keeps, or a band's corners made in
// the room here. Not copied: the vertices may lie in the room.
struct OutlineView {
    std::array<KvVertex, 4> room;
    std::span<const KvVertex> vertices;
    bool closed = true;

    OutlineView() = default;
    OutlineView(const OutlineView&) = delete;
    OutlineView& operator=(const OutlineView&) = delete;
    void show(const KvOutline& outline)
    {
        vertices = outline.vertices;
        closed = outline.closed;
    }
    // The band's corners, already in the room.
    void showRoom()
    {
        vertices = room;
        closed = true;
    }
};

} // namespace tessarel::suite::entities
