// A polyline's intersectWith against a line, and a curve of one piece against a polyline, take the
// polyline's sides one by one: the same points, in the same order and to the bit, as the general
// path over the lists of pieces of both, which a line given as a polyline of one side takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbRay.h"
#include "TestPolylines.h"
#include "entities/CurvePiece.h"
#include "entities/EntityPieces.h"

namespace {

using testpolylines::fillPolyline;
using testpolylines::Vertex;

// Comparing bytes is stricter than ==: 0.0 and -0.0 count as different, so a change in the order
// of the arithmetic shows up even where the values compare equal. It needs a point type that holds
// its coordinates and nothing else, since padding bytes would be compared too.
bool sameBits(const AcGePoint3d& a, const AcGePoint3d& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The answer with a line against the general path's, both appended to a list that holds a point
// already, for the line whole and for its segment alone.
void expectAsGeneralPath(const AcDbPolyline& outline, const AcGePoint3d& from, const AcGePoint3d& to,
                         const std::string& what)
{
    // The line keeps the z of both ends while the polyline below takes only x and y. Equal answers
    // therefore also show that the height of the argument does not reach the points, as with the
    // line that runs from z = 500 to z = -70.
    AcDbLine line(from, to);
    AcDbPolyline general; // one open side: extended, a whole line as well
    general.addVertexAt(0, AcGePoint2d(from.x, from.y));
    general.addVertexAt(1, AcGePoint2d(to.x, to.y));
    // The outline is "this" in both calls, so these are the two modes that leave the outline as it
    // is: the argument taken as an endless line, or only between its ends.
    for (AcDb::Intersect mode : {AcDb::kExtendArg, AcDb::kOnBothOperands}) {
        const std::string asked = what + (mode == AcDb::kExtendArg ? ", whole line" : ", segment");
        // The seed point shows that intersectWith appends and leaves earlier entries alone. It is
        // in both lists, so the lengths still match and entry #0 of the loop compares the seed
        // itself.
        const AcGePoint3d before(-1, -2, -3);
        AcGePoint3dArray expected, got;
        expected.append(before);
        got.append(before);
        EXPECT_EQ(Acad::eOk, outline.intersectWith(&general, mode, expected)) << asked;
        EXPECT_EQ(Acad::eOk, outline.intersectWith(&line, mode, got)) << asked;
        EXPECT_EQ(expected.length(), got.length()) << asked;
        // The length check above does not stop the helper, so the loop runs only to the shorter
        // length. A missing or extra point is then reported without reading past the end of a
        // list.
        for (int i = 0; i < std::min(expected.length(), got.length()); ++i)
            EXPECT_TRUE(sameBits(expected[i], got[i]))
                << asked << " #" << i << ": " << expected[i].x << "," << expected[i].y << "," << expected[i].z
                << " got " << got[i].x << "," << got[i].y << "," << got[i].z;
    }
}

// An outline to fill a polyline with. A vertex may carry a third number, its bulge, which shapes
// the side that starts there. closed and elevation have defaults, so most rows give only their
// vertices.
struct Shape {
    const char* name;
    std::vector<Vertex> vertices;
    bool closed = true;
    double elevation = 0.0;
};

std::vector<Shape> shapes()
{
    // Turns a point by 30 degrees about the origin and then shifts it by (1000, -500), so that the
    // sides are parallel to neither axis and the coordinates are not round. For example (5000,
    // -100) becomes about (5380.13, 1913.40).
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    auto turned = [&](double x, double y) { return Vertex{1000 + c * x - s * y, -500 + s * x + c * y}; };
    return {
        {"beam along x", {{0, -125}, {6000, -125}, {6000, 125}, {0, 125}}},
        {"beam along y, clockwise", {{-150, 0}, {-150, 4000}, {150, 4000}, {150, 0}}},
        {"turned beam", {turned(0, -100), turned(5000, -100), turned(5000, 100), turned(0, 100)}},
        {"raised", {{0, -125}, {6000, -125}, {6000, 125}, {0, 125}}, true, 3200.0},
        {"far out", {{1e7 + 0.25, 3e6}, {1e7 + 7000.25, 3e6}, {1e7 + 7000.25, 3e6 + 300}, {1e7 + 0.25, 3e6 + 300}}},
        {"repeated vertex", {{0, -125}, {0, -125}, {6000, -125}, {6000, 125}, {0, 125}}},
        {"vertex midway along a side", {{0, -125}, {3000, -125}, {6000, -125}, {6000, 125}, {0, 125}}},
        {"side shorter than the tolerance", {{0, -125}, {3000, -125}, {3000 + 4e-7, -125}, {6000, -125}, {6000, 125}, {0, 125}}},
        {"L shape", {{0, 0}, {4000, 0}, {4000, 300}, {300, 300}, {300, 3000}, {0, 3000}}},
        {"open", {{0, -125}, {6000, -125}, {6000, 125}, {0, 125}}, false},
        {"last vertex on the first", {{0, -125}, {6000, -125}, {6000, 125}, {0, 125}, {0, -125}}},
        {"no width", {{0, 0}, {6000, 0}, {6000, 0}, {0, 0}}},
        {"comb of five teeth",
         {{0, 0}, {1000, 0}, {1000, 100}, {800, 100}, {800, 50}, {600, 50}, {600, 100}, {400, 100}, {400, 50},
          {200, 50}, {200, 100}, {0, 100}}},
        {"comb of nine teeth", [] {
             // Builds the upper edge from right to left, four vertices to a tooth. k = 0 gives
             // (1800, 100), (1800, 50), (1700, 50), (1700, 100), and k = 1 starts again at (1600,
             // 100). With the two vertices of the base and the last one at (0, 100) that makes 2 +
             // 36 + 1 = 39 vertices, an outline with many sides for a single line to cross.
             std::vector<Vertex> v{{0, 0}, {1800, 0}};
             for (int k = 0; k < 9; ++k) {
                 v.push_back({1800.0 - 200 * k, 100});
                 v.push_back({1800.0 - 200 * k, 50});
                 v.push_back({1700.0 - 200 * k, 50});
                 v.push_back({1700.0 - 200 * k, 100});
             }
             v.push_back({0, 100});
             return v;
         }()},
        {"one vertex", {{5, 5}}},
        {"no vertex", {}},
        {"a bulge under the straight limit", {{0, -125, 5e-13}, {6000, -125}, {6000, 125, -9e-13}, {0, 125}}},
        {"arc end", {{0, -125}, {6000, -125, 1.0}, {6000, 125}, {0, 125}}},
        {"slight arc", {{0, -125, 1e-11}, {6000, -125}, {6000, 125}, {0, 125}}},
        {"open with an arc", {{0, 0, 0.5}, {1000, 0}, {1000, 500}}, false},
        {"open, bulge on the last vertex", {{0, 0}, {1000, 0}, {1000, 500, 0.7}}, false},
    };
}

TEST(EntityIntersectLine, PolylineAgainstLine_AsTheGeneralPathToTheBit)
{
    // Lines across the middle of the first side, through vertices, along and nearly along sides
    // (parallel and collinear), missing by a hair inside and outside the tolerance, of no length.
    struct Line {
        // from and to do double duty: they are the ends of the segment in one mode and just two
        // points of an endless line in the other. A row that misses a shape as a segment may well
        // cross it as a whole line.
        const char* name;
        AcGePoint3d from, to;
    };
    // The small offsets set the slope or the distance to a side. 1e-11 over a run of 100 is a
    // slope of 1e-13, and 1e-9 is a slope of 1e-11, so two rows that look alike can fall on
    // different sides of a limit for parallel lines. The row for the turned beam runs along (-50,
    // 86.6), which is 100 long and square to the 30 degree direction of that beam.
    const Line lines[] = {
        {"across", {3000, 0, 0}, {3000, 100, 0}},
        {"across from the side", {3000, -125, 0}, {3000, -25, 0}},
        {"along the end side", {0, -125, 0}, {0, 100, 0}},
        {"corner to corner", {0, -125, 0}, {6000, 125, 0}},
        {"along the first side", {0, -125, 0}, {100, -125, 0}},
        {"along the first side but for 1e-11", {0, -125, 0}, {100, -125 + 1e-11, 0}},
        {"along the first side but for 1e-9", {0, -125, 0}, {100, -125 + 1e-9, 0}},
        {"a hair beyond the last side", {-500, 125 + 1e-7, 0}, {-400, 125 + 1e-7, 0}},
        {"beyond the last side", {-500, 125 + 3e-6, 0}, {-400, 125 + 3e-6, 0}},
        {"a hair beyond the far end", {6000 + 9e-7, -500, 0}, {6000 + 9e-7, -400, 0}},
        {"no length", {3000, 0, 0}, {3000, 0, 0}},
        {"far away, across", {3000, 5e5, 0}, {3001, 5e5, 0}},
        {"across the far-out beam", {1e7 + 3000, 3e6 + 150, 0}, {1e7 + 3000, 3e6 + 250, 0}},
        {"raised ends, across the L and the comb", {150, 60, 500}, {150, 160, -70}},
        {"nearly up the x = 1000 sides", {1000, -500, 0}, {1000.0000001, 4000, 0}},
        {"at the short side", {3000 + 2e-7, -300, 0}, {3000 + 2e-7, 300, 0}},
        {"across the beam along y", {-150, 2000, 0}, {150, 2000, 0}},
        {"across the turned beam", {1000, -500, 0}, {1000 - 50, -500 + 86.60254037844386, 0}},
        {"across the arc end", {6500, -1000, 0}, {6500, 1000, 0}},
    };
    // Every line meets every shape, not only the one its name speaks of, so misses and outlines
    // with one vertex or none are compared as well.
    for (const Shape& shape : shapes()) {
        AcDbPolyline outline;
        fillPolyline(outline, shape.vertices, shape.closed, shape.elevation);
        for (const Line& line : lines)
            expectAsGeneralPath(outline, line.from, line.to, std::string(shape.name) + ", " + line.name);
        // Through every vertex, up, right and slanted, and along the normal at each side's middle.
        for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
            const Vertex& v = shape.vertices[i];
            // The modulo joins the last vertex to the first. On an open shape this probes the gap
            // where no side runs, and with a single vertex v and w are the same, so the normal
            // below has no length. The shape without vertices never enters the loop, so there is
            // no division by zero.
            const Vertex& w = shape.vertices[(i + 1) % shape.vertices.size()];
            const AcGePoint3d at(v.x, v.y, 0), mid(0.5 * (v.x + w.x), 0.5 * (v.y + w.y), 0);
            const std::string what = std::string(shape.name) + ", vertex " + std::to_string(i);
            expectAsGeneralPath(outline, at, at + AcGeVector3d(0, 100, 0), what + " up");
            expectAsGeneralPath(outline, at, at + AcGeVector3d(100, 0, 0), what + " right");
            expectAsGeneralPath(outline, at, at + AcGeVector3d(70, 30, 0), what + " slanted");
            // The side's direction turned a quarter to the left, at the full length of the side.
            // For the side from (0, -125) to (6000, -125) the line runs from (3000, -125) to
            // (3000, 5875).
            expectAsGeneralPath(outline, mid, mid + AcGeVector3d(-(w.y - v.y), w.x - v.x, 0), what + " mid normal");
        }
    }
}

TEST(EntityIntersectLine, RandomLines_AsTheGeneralPathToTheBit)
{
    // A fixed seed makes a failure come back on the next run with the same standard library. One
    // generator serves all shapes in turn, so adding or moving a shape gives the later ones other
    // lines.
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> coordinate(-1000.0, 7000.0), angle(0.0, 2 * std::numbers::pi);
    for (const Shape& shape : shapes()) {
        AcDbPolyline outline;
        fillPolyline(outline, shape.vertices, shape.closed, shape.elevation);
        for (int k = 0; k < 500; ++k) {
            // Dividing by 20 draws y from -50 to 350 while x spans -1000 to 7000, which keeps most
            // starts near the low, long outlines. The segment is 100 long in a random direction,
            // so it often ends before it reaches a side, while the whole line through it may still
            // cross.
            const AcGePoint3d from(coordinate(random), coordinate(random) / 20, 0);
            const double a = angle(random);
            expectAsGeneralPath(outline, from, from + AcGeVector3d(100 * std::cos(a), 100 * std::sin(a), 0),
                                std::string(shape.name) + ", random line " + std::to_string(k));
        }
    }
}

// The general rule: every piece of self against every piece of other, in their order, a crossing
// kept unless it lies within the tolerance of one kept before, at the height of self.
std::vector<AcGePoint3d> byPieceLists(const AcDbEntity& self, const AcDbEntity& other, AcDb::Intersect mode)
{
    namespace curve = tessarel::cad::curve;
    // The mode is split into one flag for each operand, so kExtendBoth sets both and
    // kOnBothOperands sets neither.
    const bool extendSelf = mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth;
    const bool extendOther = mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth;
    std::vector<curve::Piece> mine, theirs;
    double z = 0.0;
    // Only self is asked for its height. The height of other is never read, so swapping the
    // operands can change the z of the answer.
    EXPECT_TRUE(curve::piecesOf(&self, extendSelf, mine, &z));
    EXPECT_TRUE(curve::piecesOf(&other, extendOther, theirs));
    std::vector<AcGePoint2d> found, crossings;
    // The pieces of self form the outer loop, and this fixes the order of the answer. Swapping the
    // loops would find the same crossings in another order and could keep a different one of two
    // that lie close together.
    for (const curve::Piece& a : mine) {
        for (const curve::Piece& b : theirs) {
            crossings.clear();
            curve::intersect(a, b, crossings);
            for (const AcGePoint2d& c : crossings) {
                // A crossing is checked against all points kept so far, not just the last one, and
                // the first found wins. When a line goes through a vertex, both sides that meet
                // there report it and the second report is dropped. On a closed outline those can
                // be the first and the last side, far apart in the order.
                if (std::none_of(found.begin(), found.end(),
                                 [&](const AcGePoint2d& f) { return f.distanceTo(c) <= curve::kOnCurveTol; }))
                    found.push_back(c);
            }
        }
    }
    // The height is added after the duplicates are gone, so distances are measured in plan only.
    std::vector<AcGePoint3d> points;
    for (const AcGePoint2d& c : found)
        points.emplace_back(c.x, c.y, z);
    return points;
}

// intersectWith in every mode and both ways round against the general rule, appended to a list
// that holds a point already.
void expectAsPieceLists(const AcDbEntity& curve, const AcDbPolyline& outline, const std::string& what)
{
    const std::pair<AcDb::Intersect, const char*> modes[] = {{AcDb::kOnBothOperands, "on both"},
                                                             {AcDb::kExtendThis, "extend this"},
                                                             {AcDb::kExtendArg, "extend argument"},
                                                             {AcDb::kExtendBoth, "extend both"}};
    // Each mode is asked with the curve as "this" and again with the outline as "this". "Extend
    // this" therefore lengthens the curve in one round and the outline in the other, and the
    // points take their height from a different operand.
    const std::pair<const AcDbEntity*, const AcDbEntity*> orders[] = {{&curve, &outline}, {&outline, &curve}};
    for (const auto& [mode, modeName] : modes) {
        for (const auto& [self, other] : orders) {
            const std::string asked =
                what + ", " + modeName + (self == &curve ? ", curve first" : ", outline first");
            const AcGePoint3d before(-1, -2, -3);
            AcGePoint3dArray got;
            got.append(before);
            EXPECT_EQ(Acad::eOk, self->intersectWith(other, mode, got)) << asked;
            // Worked out anew for each order, because the order of the points and their height
            // both depend on self. A line at z = 700 against an outline at 0 gives points at 700
            // when the line comes first and at 0 when the outline does.
            const std::vector<AcGePoint3d> expected = byPieceLists(*self, *other, mode);
            // The extra one is the seed. This has to be an ASSERT, since the loop below reads got
            // up to the expected count and would run past the end of a shorter list. It leaves
            // this helper, so the remaining modes and orders of the pair are skipped.
            ASSERT_EQ(static_cast<int>(expected.size()) + 1, got.length()) << asked;
            EXPECT_TRUE(sameBits(before, got[0])) << asked;
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_TRUE(sameBits(expected[i], got[static_cast<int>(i) + 1]))
                    << asked << " #" << i << ": " << expected[i].x << "," << expected[i].y << "," << expected[i].z
                    << " got " << got[static_cast<int>(i) + 1].x << "," << got[static_cast<int>(i) + 1].y << ","
                    << got[static_cast<int>(i) + 1].z;
        }
    }
}

// A single open side. The bulge sits on the first vertex, as a bulge belongs to the side that
// starts at its vertex, and 0 means straight. The height comes from from.z alone; to.z is ignored
// because a polyline has one elevation for all its vertices.
std::unique_ptr<AcDbPolyline> twoVertexPolyline(const AcGePoint3d& from, const AcGePoint3d& to, double bulge = 0.0,
                                                bool flipped = false)
{
    auto line = std::make_unique<AcDbPolyline>();
    line->addVertexAt(0, AcGePoint2d(from.x, from.y), bulge);
    line->addVertexAt(1, AcGePoint2d(to.x, to.y));
    line->setElevation(from.z);
    if (flipped)
        line->setNormal(AcGeVector3d(0, 0, -1));
    return line;
}

// The direction may have any length here, as in (-1, 0.1, 0), and is brought to length one before
// setUnitDir takes it.
std::unique_ptr<AcDbRay> rayFrom(const AcGePoint3d& base, const AcGeVector3d& direction)
{
    auto ray = std::make_unique<AcDbRay>();
    ray->setBasePoint(base);
    ray->setUnitDir(direction.normal());
    return ray;
}

// Each outline meets the list of fixed curves first, then lines and two-vertex polylines laid
// through its own vertices and along its own sides. The second group follows the shape, so a new
// shape is covered at its corners without any new rows.
TEST(EntityIntersectLine, OnePieceAgainstPolyline_AsThePieceListsToTheBit)
{
    // Curves of one piece (and, for contrast, of none or two) across sides, through vertices, along
    // sides, at other heights, as arcs reaching over the outline's ends.
    std::vector<std::pair<std::string, std::unique_ptr<AcDbEntity>>> fixed;
    fixed.emplace_back("line across",
                       std::make_unique<AcDbLine>(AcGePoint3d(3000, -500, 0), AcGePoint3d(3000, 500, 0)));
    fixed.emplace_back("raised line along the first side",
                       std::make_unique<AcDbLine>(AcGePoint3d(-100, -125, 700), AcGePoint3d(2000, -125, 700)));
    fixed.emplace_back("line of no length on a side",
                       std::make_unique<AcDbLine>(AcGePoint3d(3000, -125, 0), AcGePoint3d(3000, -125, 0)));
    fixed.emplace_back("line short of the outline",
                       std::make_unique<AcDbLine>(AcGePoint3d(-900, 0, 0), AcGePoint3d(-800, 0, 0)));
    fixed.emplace_back("wall line across", twoVertexPolyline({3000, -500, 0}, {3000, 500, 0}));
    fixed.emplace_back("lowered wall line corner to corner", twoVertexPolyline({0, -125, -250}, {6000, 125, -250}));
    fixed.emplace_back("wall line along the end side", twoVertexPolyline({0, -300, 0}, {0, 300, 0}));
    // The chord is 1200 long and a bulge of -0.8 puts the arc 0.8 * 600 = 480 to the left of it,
    // so the arc peaks at (5320, 0) and crosses the long sides of the straight beam, not its end
    // at x = 6000.
    fixed.emplace_back("wall arc over the far end", twoVertexPolyline({5800, -600, 0}, {5800, 600, 0}, -0.8));
    fixed.emplace_back("flipped wall arc over the far end",
                       twoVertexPolyline({5800, -600, 0}, {5800, 600, 0}, -0.8, true));
    fixed.emplace_back("wall line of no length", twoVertexPolyline({6000, 125, 0}, {6000, 125, 0}));
    fixed.emplace_back("ray up through a side", rayFrom({1000, -900, 40}, {0, 1, 0}));
    fixed.emplace_back("ray away from the outline", rayFrom({-1000, 0, 0}, {-1, 0.1, 0}));
    // This arc meets the long sides of the beam at y = 125 and y = -125, both at x = 6000 -
    // sqrt(300 * 300 - 125 * 125), about 5727.28. Extended to its circle it also passes x =
    // 6272.72, which lies beyond the beam.
    fixed.emplace_back("arc over the far end", std::make_unique<AcDbArc>(AcGePoint3d(6000, 0, 0), 300.0, 0.5, 4.0));
    // The circle passes through the beam's corner (6000, -125), which is 100 across and 100 down
    // from the centre. That is at -45 degrees, outside the arc's range of 0 to 3 radians, so only
    // the extended arc gets there.
    fixed.emplace_back("arc through a corner",
                       std::make_unique<AcDbArc>(AcGePoint3d(5900, -25, 90), 100 * std::sqrt(2.0), 0.0, 3.0));
    fixed.emplace_back("arc turned over",
                       std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), 200.0, 1.0, 2.5));
    fixed.emplace_back("circle round the near end",
                       std::make_unique<AcDbCircle>(AcGePoint3d(0, 0, 12), AcGeVector3d::kZAxis, 160.0));
    // The centre is exactly one radius below y = -125, so the circle touches the first side at
    // (3000, -125) and does not cross it.
    fixed.emplace_back("circle touching the first side",
                       std::make_unique<AcDbCircle>(AcGePoint3d(3000, -225, 0), AcGeVector3d::kZAxis, 100.0));
    // One vertex makes no side.
    fixed.emplace_back("polyline of one vertex", [] {
        auto p = std::make_unique<AcDbPolyline>();
        p->addVertexAt(0, AcGePoint2d(3000, 0));
        return p;
    }());
    // Closing adds a straight side back to the start, so there are two pieces: the arc with bulge
    // 0.3 and its chord.
    fixed.emplace_back("closed polyline of two vertices", [] {
        auto p = twoVertexPolyline({3000, -500, 0}, {3000, 500, 0}, 0.3);
        p->setClosed(true);
        return p;
    }());
    fixed.emplace_back("wall line of two sides", [] {
        auto p = twoVertexPolyline({2000, -500, 0}, {2000, 500, 0});
        p->addVertexAt(2, AcGePoint2d(4000, 0));
        return p;
    }());
    for (const Shape& shape : shapes()) {
        AcDbPolyline outline;
        fillPolyline(outline, shape.vertices, shape.closed, shape.elevation);
        for (const auto& [name, curve] : fixed)
            expectAsPieceLists(*curve, outline, std::string(shape.name) + ", " + name);
        // Through every vertex, slanted, and along every side, as a line and as a wall line.
        for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
            // As in the test of whole lines, the modulo also gives an open shape the stretch from
            // its last vertex to its first.
            const Vertex& v = shape.vertices[i];
            const Vertex& w = shape.vertices[(i + 1) % shape.vertices.size()];
            const AcGePoint3d at(v.x, v.y, 0), next(w.x, w.y, 0);
            const std::string what = std::string(shape.name) + ", vertex " + std::to_string(i);
            // The vertex is the middle of this line, so the line passes through it and meets both
            // neighbouring sides at the same spot, which is where the rule on duplicates has to
            // act.
            expectAsPieceLists(AcDbLine(at - AcGeVector3d(70, 30, 0), at + AcGeVector3d(70, 30, 0)), outline,
                               what + " slanted line");
            expectAsPieceLists(*twoVertexPolyline(at - AcGeVector3d(30, 70, 0), at + AcGeVector3d(30, 70, 0)),
                               outline, what + " slanted wall line");
            expectAsPieceLists(AcDbLine(at, next), outline, what + " line along the side");
            // Runs from the next vertex back to this one, against the direction of the side, while
            // the line above runs along with it.
            expectAsPieceLists(*twoVertexPolyline(next, at), outline, what + " wall line back along the side");
        }
    }
}

} // namespace
