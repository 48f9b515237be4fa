#include "entities/EntityPieces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbRay.h"
#include "entities/Ocs.h"

namespace tessarel::cad::curve {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

// An arc about a normal as an arc in the XY plane: seen from below, it turns the other way.
Piece planarArc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double startAngle, double sweep)
{
    AcGeVector3d startDir = ocs::direction(normal, startAngle);
    double worldStart = std::atan2(startDir.y, startDir.x);
    return arcPiece(flat(centre), radius, worldStart, normal.z < 0 ? -sweep : sweep);
}

// Calls visit with each side of a polyline as a piece, in order (the closing side last); answers
// the height of the first vertex (0 without sides). Each vertex is read in place once and placed
// as getPointAt places it: a side starts where the one before ended.
template <typename Visit>
double forEachSide(const AcDbPolyline& polyline, Visit visit)
{
    const std::span<const AcDbPolyline::Vertex> vertices = polyline.vertices();
    const std::size_t n = vertices.size();
    if (n < 2)
        return 0.0;
    const AcGeVector3d normal = polyline.normal();
    const double elevation = polyline.elevation();
    const bool flipped = normal.z < 0;
    const std::size_t segments = polyline.isClosed() ? n : n - 1;
    auto placed = [&](std::size_t i) {
        return ocs::toWorld(normal, AcGePoint3d(vertices[i].point.x, vertices[i].point.y, elevation));
    };
    const AcGePoint3d first = placed(0);
    AcGePoint3d a = first;
    for (std::size_t i = 0; i < segments; ++i) {
        const AcGePoint3d b = i + 1 < n ? placed(i + 1) : first;
        const double bulge = vertices[i].bulge;
        visit(bulgePiece(flat(a), flat(b), flipped ? -bulge : bulge));
        a = b;
    }
    return first.z;
}

Piece linePiece(const AcDbLine& line, bool extend)
{
    Piece p = straightPiece(flat(line.startPoint()), flat(line.endPoint()));
    if (extend) {
        p.sMin = -kInfinity;
        p.sMax = kInfinity;
    }
    return p;
}

// Adds the crossings of a with b that are not within the tolerance of one found before.
void addCrossings(const Piece& a, const Piece& b, std::vector<AcGePoint2d>& crossings, std::vector<AcGePoint2d>& found)
{
    crossings.clear();
    intersect(a, b, crossings);
    for (const AcGePoint2d& c : crossings) {
        bool known = std::any_of(found.begin(), found.end(),
                                 [&](const AcGePoint2d& f) { return f.distanceTo(c) <= kOnCurveTol; });
        if (!known)
            found.push_back(c);
    }
}

// A polyline against a line, as outlines are asked most: each side is made as a piece in its turn,
// without lists of pieces, in the order the general path takes them. Not for a polyline
// extended beyond its ends. Answers the height of the polyline.
double polylineAgainstLine(const AcDbPolyline& polyline, const Piece& line, std::vector<AcGePoint2d>& crossings,
                           std::vector<AcGePoint2d>& found)
{
    return forEachSide(polyline, [&](const Piece& side) { addCrossings(side, line, crossings, found); });
}

} // namespace

std::vector<Piece> polylinePieces(const AcDbPolyline& polyline, bool extend)
{
    std::vector<Piece> pieces;
    appendPolylinePieces(polyline, extend, pieces);
    return pieces;
}

void appendPolylinePieces(const AcDbPolyline& polyline, bool extend, std::vector<Piece>& pieces)
{
    unsigned n = polyline.numVerts();
    if (n < 2)
        return;
    bool closed = polyline.isClosed();
    const std::size_t start = pieces.size();
    pieces.reserve(start + (closed ? n : n - 1));
    forEachSide(polyline, [&](const Piece& side) { pieces.push_back(side); });
    // Extended, an open polyline goes on beyond its ends: a straight end segment along its line,
    // an arc end segment (a guess) around its whole circle.
    if (extend && !closed) {
        Piece& first = pieces[start];
        if (first.arc)
            first.fullCircle = true;
        else
            first.sMin = -kInfinity;
        Piece& last = pieces.back();
        if (last.arc)
            last.fullCircle = true;
        else
            last.sMax = kInfinity;
    }
}

bool piecesOf(const AcDbEntity* entity, bool extend, std::vector<Piece>& pieces, double* planeZ)
{
    pieces.clear();
    double z = 0.0;
    // Outlines are polylines mostly: their exact class is told without walking the class tree.
    if (entity && entity->isA() == AcDbPolyline::desc()) {
        const auto* polyline = static_cast<const AcDbPolyline*>(entity);
        appendPolylinePieces(*polyline, extend, pieces);
        AcGePoint3d first;
        if (polyline->getPointAt(0, first) == Acad::eOk)
            z = first.z;
    } else if (const AcDbLine* line = AcDbLine::cast(entity)) {
        pieces.push_back(linePiece(*line, extend));
        z = line->startPoint().z;
    } else if (const AcDbRay* ray = AcDbRay::cast(entity)) {
        Piece p = straightPiece(flat(ray->basePoint()), flat(ray->basePoint() + ray->unitDir()));
        p.sMax = kInfinity;
        if (extend)
            p.sMin = -kInfinity;
        pieces.push_back(p);
        z = ray->basePoint().z;
    } else if (const AcDbArc* arc = AcDbArc::cast(entity)) {
        Piece p = planarArc(arc->center(), arc->normal(), arc->radius(), arc->startAngle(), arc->totalAngle());
        p.fullCircle = extend;
        pieces.push_back(p);
        z = arc->center().z;
    } else if (const AcDbCircle* circle = AcDbCircle::cast(entity)) {
        Piece p = planarArc(circle->center(), circle->normal(), circle->radius(), 0.0, 2.0 * std::numbers::pi);
        p.fullCircle = true;
        pieces.push_back(p);
        z = circle->center().z;
    } else if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity)) {
        appendPolylinePieces(*polyline, extend, pieces);
        AcGePoint3d first;
        if (polyline->getPointAt(0, first) == Acad::eOk)
            z = first.z;
    } else {
        return false;
    }
    if (planeZ)
        *planeZ = z;
    return true;
}

Acad::ErrorStatus intersectEntities(const AcDbEntity* self, const AcDbEntity* other, AcDb::Intersect type,
                                    AcGePoint3dArray& points)
{
    if (!other)
        return Acad::eNullEntityPointer;
    bool extendSelf = type == AcDb::kExtendThis || type == AcDb::kExtendBoth;
    bool extendOther = type == AcDb::kExtendArg || type == AcDb::kExtendBoth;
    // Scratch kept between calls: a floor-wide loop intersects many small outlines, and the lists
    // would otherwise be allocated anew for each pair. Nothing below calls back in here. One
    // thread-local, reached once: the address of each is looked up anew wherever it is used.
    struct Scratch {
        std::vector<Piece> mine, theirs;
        std::vector<AcGePoint2d> found, crossings;
    };
    thread_local Scratch scratch;
    // Plain references, not a structured binding: a lambda below captures two of them.
    std::vector<Piece>& mine = scratch.mine;
    std::vector<Piece>& theirs = scratch.theirs;
    std::vector<AcGePoint2d>& found = scratch.found;
    std::vector<AcGePoint2d>& crossings = scratch.crossings;
    double z = 0.0;
    found.clear();
    if (!extendSelf && self && self->isA() == AcDbPolyline::desc() && other->isA() == AcDbLine::desc()) {
        const auto& line = *static_cast<const AcDbLine*>(other);
        z = polylineAgainstLine(*static_cast<const AcDbPolyline*>(self), linePiece(line, extendOther), crossings, found);
    } else {
        if (!piecesOf(self, extendSelf, mine, &z))
            return Acad::eNotImplementedYet;
        if (mine.size() == 1 && !extendOther && other->isA() == AcDbPolyline::desc()) {
            // One piece against a polyline: the polyline's sides are met in their turn, in the
            // order the list of them would give, without the list.
            const Piece& piece = mine.front();
            forEachSide(*static_cast<const AcDbPolyline*>(other),
                        [&](const Piece& side) { addCrossings(piece, side, crossings, found); });
        } else {
            if (!piecesOf(other, extendOther, theirs))
                return Acad::eNotImplementedYet;
            for (const Piece& a : mine) {
                for (const Piece& b : theirs)
                    addCrossings(a, b, crossings, found);
            }
        }
    }
    for (const AcGePoint2d& c : found)
        points.append(AcGePoint3d(c.x, c.y, z));
    return Acad::eOk;
}

Acad::ErrorStatus extentsOfPieces(const std::vector<Piece>& pieces, double z, AcDbExtents& extents)
{
    if (pieces.empty())
        return Acad::eInvalidExtents;
    AcGePoint2d min(kInfinity, kInfinity), max(-kInfinity, -kInfinity);
    for (const Piece& p : pieces)
        addExtents(p, min, max);
    extents = AcDbExtents(AcGePoint3d(min.x, min.y, z), AcGePoint3d(max.x, max.y, z));
    return Acad::eOk;
}

} // namespace tessarel::cad::curve
