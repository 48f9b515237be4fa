#include "suite/entities/KvOutline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "KvOutlineFiling.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGiWorldDraw.h"
#include "suite/entities/PolylineWorldPoints.h"
#include "suite/geometry/GeBorder.h"

namespace tessarel::suite::entities {

const FieldTable<KvVertex>& KvVertex::fieldTable()
{
    static const FieldTable<KvVertex> table = {
        field(L"pt", &KvVertex::pt),
        field(L"bulge", &KvVertex::bulge, FieldRole::Bulge),
    };
    return table;
}

const FieldTable<KvOutline>& KvOutline::fieldTable()
{
    static const FieldTable<KvOutline> table = {
        field(L"vertices", &KvOutline::vertices),
        field(L"closed", &KvOutline::closed),
    };
    return table;
}

namespace {
template <class Filer>
void fileOutlineOut(Filer* filer, const KvOutline& outline)
{
    CountCodec::dwgOut(filer, outline.vertices.size());
    for (const KvVertex& v : outline.vertices) {
        FieldCodec<AcGePoint3d>::dwgOut(filer, v.pt);
        FieldCodec<double>::dwgOut(filer, v.bulge);
    }
    FieldCodec<bool>::dwgOut(filer, outline.closed);
}
} // namespace

void dwgOutOutline(AcDbDwgFiler* filer, const KvOutline& outline)
{
    withFilerType(filer, [&](auto* f) { fileOutlineOut(f, outline); });
}

void dwgInOutline(AcDbDwgFiler* filer, KvOutline& outline)
{
    // Both tables file every member since their first version, which any filed table has.
    if (tFiledTableVersion < 1)
        return;
    withReaderType(filer, [&](auto* f) {
        outline.vertices.clear();
        const std::size_t n = CountCodec::dwgIn(f);
        CountCodec::reserve(outline.vertices, n);
        for (std::size_t i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
            KvVertex& v = outline.vertices.emplace_back();
            FieldCodec<AcGePoint3d>::dwgIn(f, v.pt);
            FieldCodec<double>::dwgIn(f, v.bulge);
        }
        FieldCodec<bool>::dwgIn(f, outline.closed);
    });
}

void KvOutline::toPolyline(std::span<const KvVertex> vertices, bool closed, AcDbPolyline& poly)
{
    putVertices(vertices, poly);
    poly.setClosed(closed);
    poly.setElevation(vertices.empty() ? 0.0 : vertices.front().pt.z);
}

void KvOutline::putVertices(std::span<const KvVertex> vertices, AcDbPolyline& poly)
{
    // The vertices handed over at once; a band or an axis (four vertices at most) needs no room
    // of its own.
    constexpr std::size_t kShort = 4;
    std::array<AcDbPolyline::Vertex, kShort> few;
    std::vector<AcDbPolyline::Vertex> many(vertices.size() > kShort ? vertices.size() : 0);
    const std::span<AcDbPolyline::Vertex> row = many.empty() ? std::span(few).first(vertices.size()) : std::span(many);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        row[i] = {AcGePoint2d(vertices[i].pt.x, vertices[i].pt.y), vertices[i].bulge, -1.0, -1.0};
    poly.setVertices(row);
}

KvOutline KvOutline::fromPolyline(const AcDbPolyline& poly)
{
    KvOutline outline;
    outline.closed = poly.isClosed();
    const std::span<const AcDbPolyline::Vertex> from = poly.vertices();
    outline.vertices.resize(from.size());
    forEachWorldPoint(poly, [&](unsigned i, const AcGePoint3d& pt) { outline.vertices[i] = {pt, from[i].bulge}; });
    return outline;
}

KvOutline KvOutline::band(const CGeBorder& border, double leftWidth, double rightWidth)
{
    KvOutline outline;
    std::array<KvVertex, 4> corners;
    if (bandCorners(border, leftWidth, rightWidth, corners))
        outline.vertices.assign(corners.begin(), corners.end());
    return outline;
}

bool KvOutline::bandCorners(const CGeBorder& border, double leftWidth, double rightWidth,
                            std::array<KvVertex, 4>& corners)
{
    if (border.IsNull())
        return false;
    const AcGeVector3d left = border.GetLeftVector();
    if (!border.IsArc()) {
        // A straight side moves as MoveByZoom moves it, by the direction's unit vector times the
        // width: the same sums without a copy of the border to move. Bands are made by the
        // thousand for every drawing query.
        const AcGePoint3d begin = border.GetPointBegin(), end = border.GetPointEnd();
        auto side = [&begin, &end](const AcGeVector3d& dir, double width) {
            if (width == 0.0)
                return std::pair(begin, end);
            const AcGeVector3d move = dir.normal() * width;
            return std::pair(begin + move, end + move);
        };
        const auto [leftBegin, leftEnd] = side(left, leftWidth);
        const auto [rightBegin, rightEnd] = side(-left, rightWidth);
        const double bulge = border.GetBulge();
        corners = {{{leftBegin, bulge}, {leftEnd}, {rightEnd, -bulge}, {rightBegin}}};
        return true;
    }
    CGeBorder leftSide = border;
    CGeBorder rightSide = border;
    if (leftWidth != 0.0)
        leftSide.MoveByZoom(left, leftWidth);
    if (rightWidth != 0.0)
        rightSide.MoveByZoom(-left, rightWidth);
    corners = {{{leftSide.GetPointBegin(), leftSide.GetBulge()},
                {leftSide.GetPointEnd()},
                {rightSide.GetPointEnd(), -rightSide.GetBulge()},
                {rightSide.GetPointBegin()}}};
    return true;
}

void KvOutline::addToExtents(AcDbExtents& extents) const
{
    AcDbExtents own;
    if (extentsOf(vertices, closed, own) == Acad::eOk)
        extents.addExt(own);
}

namespace {

// The box in the world of the plan points, where a negative zero reads as zero, and whether each
// coordinate and z is finite. A value times zero is a zero unless the value is infinite or NaN:
// one sum tells, without a test and a branch per coordinate.
template <class Points, class PointOf>
bool finitePlanBox(const Points& points, PointOf pointOf, double z, AcGePoint2d& min, AcGePoint2d& max)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    min = AcGePoint2d(kInfinity, kInfinity);
    max = AcGePoint2d(-kInfinity, -kInfinity);
    double nonFinite = z * 0.0;
    for (const auto& item : points) {
        const AcGePoint3d& p = pointOf(item);
        nonFinite += p.x * 0.0 + p.y * 0.0;
        const double x = p.x + 0.0, y = p.y + 0.0;
        min.x = std::min(min.x, x);
        min.y = std::min(min.y, y);
        max.x = std::max(max.x, x);
        max.y = std::max(max.y, y);
    }
    return nonFinite == 0.0;
}

// The extents of finite straight vertices in order at elevation z (a negative zero read as zero).
void setPlainExtents(std::size_t n, const AcGePoint2d& min, const AcGePoint2d& max, double z, AcDbExtents& extents)
{
    if (n == 1) {
        extents = AcDbExtents();
        extents.addPoint(AcGePoint3d(min.x, min.y, z + 0.0));
        return;
    }
    // Finite corners in order: the box the polyline's extents make of them is these very corners.
    extents.set(AcGePoint3d(min.x, min.y, z + 0.0), AcGePoint3d(max.x, max.y, z + 0.0));
}

} // namespace

Acad::ErrorStatus KvOutline::extentsOf(std::span<const KvVertex> vertices, bool closed, AcDbExtents& extents)
{
    const std::size_t n = vertices.size();
    if (n == 0)
        return Acad::eInvalidExtents;
    // Straight and finite, the polyline's extents are the box of its vertices in the world, where
    // a negative zero reads as zero, at the first vertex's elevation; otherwise the polyline's.
    const std::size_t segments = n < 2 ? 0 : closed ? n : n - 1;
    AcGePoint2d min, max;
    const double z = vertices.front().pt.z;
    bool plain = finitePlanBox(vertices, [](const KvVertex& v) -> const AcGePoint3d& { return v.pt; }, z, min, max);
    for (std::size_t i = 0; i < segments && plain; ++i)
        plain = vertices[i].bulge == 0.0;
    if (!plain) {
        AcDbPolyline poly;
        toPolyline(vertices, closed, poly);
        return poly.getGeomExtents(extents);
    }
    setPlainExtents(n, min, max, z, extents);
    return Acad::eOk;
}

Acad::ErrorStatus KvOutline::straightExtentsOf(std::span<const AcGePoint3d> points, double z, bool closed,
                                               AcDbExtents& extents)
{
    if (points.empty())
        return Acad::eInvalidExtents;
    AcGePoint2d min, max;
    if (finitePlanBox(points, [](const AcGePoint3d& p) -> const AcGePoint3d& { return p; }, z, min, max)) {
        setPlainExtents(points.size(), min, max, z, extents);
        return Acad::eOk;
    }
    // Not finite: as the polyline answers, through the vertices.
    std::vector<KvVertex> vertices;
    vertices.reserve(points.size());
    for (const AcGePoint3d& p : points)
        vertices.push_back({AcGePoint3d(p.x, p.y, z)});
    return extentsOf(vertices, closed, extents);
}

void KvOutline::draw(AcGiWorldDraw* draw) const
{
    if (vertices.size() >= 2)
        drawAsPolyline(draw, vertices, closed);
}

void KvOutline::drawAsPolyline(AcGiWorldDraw* draw, std::span<const KvVertex> vertices, bool closed)
{
    // A band or an axis needs no room of its own.
    constexpr std::size_t kShort = 4;
    std::array<AcGePoint2d, kShort> fewPoints;
    std::array<double, kShort> fewBulges;
    const bool isShort = vertices.size() <= kShort;
    std::vector<AcGePoint2d> manyPoints(isShort ? 0 : vertices.size());
    std::vector<double> manyBulges(isShort ? 0 : vertices.size());
    AcGePoint2d* points = isShort ? fewPoints.data() : manyPoints.data();
    double* bulges = isShort ? fewBulges.data() : manyBulges.data();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        points[i] = AcGePoint2d(vertices[i].pt.x, vertices[i].pt.y);
        bulges[i] = vertices[i].bulge;
    }
    draw->geometry().plineVertices(static_cast<Adesk::UInt32>(vertices.size()), points, bulges,
                                   vertices.empty() ? 0.0 : vertices.front().pt.z, closed);
}

} // namespace tessarel::suite::entities
