// A polyline's intersectWith against a line takes the polyline's sides one by one: the same points,
// in the same order and to the bit, as the general path over the pieces of both, which a line given
// as a polyline of one side takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"

namespace {

struct Vertex {
    double x, y, bulge = 0.0;
};

void fill(AcDbPolyline& outline, const std::vector<Vertex>& vertices, bool closed = true, double elevation = 0.0)
{
    for (const Vertex& v : vertices)
        outline.addVertexAt(outline.numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    outline.setClosed(closed);
    outline.setElevation(elevation);
}

bool sameBits(const AcGePoint3d& a, const AcGePoint3d& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The answer with a line against the general path's, both appended to a list that holds a point
// already, for the line whole and for its segment alone.
void expectAsGeneralPath(const AcDbPolyline& outline, const AcGePoint3d& from, const AcGePoint3d& to,
                         const std::string& what)
{
    AcDbLine line(from, to);
    AcDbPolyline general; // one open side: extended, a whole line as well
    general.addVertexAt(0, AcGePoint2d(from.x, from.y));
    general.addVertexAt(1, AcGePoint2d(to.x, to.y));
    for (AcDb::Intersect mode : {AcDb::kExtendArg, AcDb::kOnBothOperands}) {
        const std::string asked = what + (mode == AcDb::kExtendArg ? ", whole line" : ", segment");
        const AcGePoint3d before(-1, -2, -3);
        AcGePoint3dArray expected, got;
        expected.append(before);
        got.append(before);
        EXPECT_EQ(Acad::eOk, outline.intersectWith(&general, mode, expected)) << asked;
        EXPECT_EQ(Acad::eOk, outline.intersectWith(&line, mode, got)) << asked;
        EXPECT_EQ(expected.length(), got.length()) << asked;
        for (int i = 0; i < std::min(expected.length(), got.length()); ++i)
            EXPECT_TRUE(sameBits(expected[i], got[i]))
                << asked << " #" << i << ": " << expected[i].x << "," << expected[i].y << "," << expected[i].z
                << " got " << got[i].x << "," << got[i].y << "," << got[i].z;
    }
}

struct Shape {
    const char* name;
    std::vector<Vertex> vertices;
    bool closed = true;
    double elevation = 0.0;
};

std::vector<Shape> shapes()
{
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
        const char* name;
        AcGePoint3d from, to;
    };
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
    for (const Shape& shape : shapes()) {
        AcDbPolyline outline;
        fill(outline, shape.vertices, shape.closed, shape.elevation);
        for (const Line& line : lines)
            expectAsGeneralPath(outline, line.from, line.to, std::string(shape.name) + ", " + line.name);
        // Through every vertex, up, right and slanted, and along the normal at each side's middle.
        for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
            const Vertex& v = shape.vertices[i];
            const Vertex& w = shape.vertices[(i + 1) % shape.vertices.size()];
            const AcGePoint3d at(v.x, v.y, 0), mid(0.5 * (v.x + w.x), 0.5 * (v.y + w.y), 0);
            const std::string what = std::string(shape.name) + ", vertex " + std::to_string(i);
            expectAsGeneralPath(outline, at, at + AcGeVector3d(0, 100, 0), what + " up");
            expectAsGeneralPath(outline, at, at + AcGeVector3d(100, 0, 0), what + " right");
            expectAsGeneralPath(outline, at, at + AcGeVector3d(70, 30, 0), what + " slanted");
            expectAsGeneralPath(outline, mid, mid + AcGeVector3d(-(w.y - v.y), w.x - v.x, 0), what + " mid normal");
        }
    }
}

TEST(EntityIntersectLine, RandomLines_AsTheGeneralPathToTheBit)
{
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> coordinate(-1000.0, 7000.0), angle(0.0, 2 * std::numbers::pi);
    for (const Shape& shape : shapes()) {
        AcDbPolyline outline;
        fill(outline, shape.vertices, shape.closed, shape.elevation);
        for (int k = 0; k < 500; ++k) {
            const AcGePoint3d from(coordinate(random), coordinate(random) / 20, 0);
            const double a = angle(random);
            expectAsGeneralPath(outline, from, from + AcGeVector3d(100 * std::cos(a), 100 * std::sin(a), 0),
                                std::string(shape.name) + ", random line " + std::to_string(k));
        }
    }
}

} // namespace
