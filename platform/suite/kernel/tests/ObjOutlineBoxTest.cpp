// Whether an outline is its box, as read from its borders one by one: its borders run corner to
// corner of its box along x and y (or, without width, are the one border between two corners),
// none of them an arc.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../src/ObjOutline.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

namespace {

using tessarel::suite::kernel::ObjOutline;
using tessarel::suite::kernel::outlineOfBox;
using tessarel::suite::kernel::outlineOfPoly;

// Every border asked whether it is an arc and where it begins and ends.
bool fillsBoxBorderByBorder(const CGeArea& area, const AcDbExtents& box)
{
    if (box.isEmpty())
        return false;
    const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
    if (!std::isfinite(hi.x - lo.x) || !std::isfinite(hi.y - lo.y))
        return false;
    if (area.GetBorderCount() == 1) {
        const CGeBorder b = area.GetBorder(0);
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
        return !b.IsArc() && (lo.x < hi.x) != (lo.y < hi.y) && p.x == lo.x && p.y == lo.y && q.x == hi.x &&
               q.y == hi.y;
    }
    if (area.GetBorderCount() != 4 || !(lo.x < hi.x && lo.y < hi.y))
        return false;
    bool seen[4] = {};
    for (int i = 0; i < 4; ++i) {
        const CGeBorder b = area.GetBorder(i);
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd(), next = area.GetBorder((i + 1) % 4).GetPointBegin();
        const bool atX = p.x == lo.x || p.x == hi.x, atY = p.y == lo.y || p.y == hi.y;
        const bool alongOneAxis = (p.x != q.x) != (p.y != q.y);
        if (b.IsArc() || !atX || !atY || q.x != next.x || q.y != next.y || !alongOneAxis)
            return false;
        seen[(p.x == hi.x ? 1 : 0) + (p.y == hi.y ? 2 : 0)] = true;
    }
    return seen[0] && seen[1] && seen[2] && seen[3];
}

struct Vertex {
    double x, y, bulge;
};

void fill(AcDbPolyline& poly, const std::vector<Vertex>& vertices, double elevation, bool closed)
{
    for (unsigned i = 0; i < vertices.size(); ++i)
        poly.addVertexAt(i, AcGePoint2d(vertices[i].x, vertices[i].y), vertices[i].bulge);
    poly.setElevation(elevation);
    poly.setClosed(closed);
}

TEST(ObjOutlineBox, BoxAndBoxKind_AsTheBordersGiveThem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::vector<Vertex> vertices;
        bool box; // the outline is its box
    } shapes[] = {
        {"rectangle", {{0, 0, 0}, {300, 0, 0}, {300, 6000, 0}, {0, 6000, 0}}, true},
        {"rectangle, clockwise", {{0, 0, 0}, {0, 6000, 0}, {300, 6000, 0}, {300, 0, 0}}, true},
        {"rectangle from its top right", {{300, 6000, 0}, {0, 6000, 0}, {0, 0, 0}, {300, 0, 0}}, true},
        {"rectangle from its bottom right, clockwise", {{300, 0, 0}, {0, 0, 0}, {0, 6000, 0}, {300, 6000, 0}}, true},
        {"rectangle, a vertex repeated", {{0, 0, 0}, {300, 0, 0}, {300, 0, 0}, {300, 600, 0}, {0, 600, 0}}, true},
        {"rectangle, a vertex a hair off its neighbour", {{0, 0, 0}, {300, 0, 0}, {300, 1e-7, 0}, {300, 600, 0}, {0, 600, 0}}, false},
        {"rectangle, a side ending a hair off the next corner", {{0, 0, 0}, {300, -5e-7, 0}, {300, 0, 0}, {300, 600, 0}, {0, 600, 0}}, false},
        {"rectangle, a vertex on a side", {{0, 0, 0}, {150, 0, 0}, {300, 0, 0}, {300, 600, 0}, {0, 600, 0}}, false},
        {"rectangle, a corner a hair off", {{0, 0, 0}, {300, 0, 0}, {300, 600, 0}, {1e-9, 600, 0}}, false},
        {"rectangle far from the origin", {{1e7, -2e7, 0}, {1e7 + 0.1, -2e7, 0}, {1e7 + 0.1, -2e7 + 0.3, 0}, {1e7, -2e7 + 0.3, 0}}, true},
        {"rectangle, a side bulged out", {{0, 0, 0.4}, {300, 0, 0}, {300, 600, 0}, {0, 600, 0}}, false},
        {"rectangle, a side bulged in", {{0, 0, -0.4}, {300, 0, 0}, {300, 600, 0}, {0, 600, 0}}, false},
        {"rectangle, a bulge below the straight limit", {{0, 0, 1e-11}, {300, 0, 0}, {300, 600, 0}, {0, 600, 0}}, true},
        {"rectangle, a bulge just over the straight limit", {{0, 0, 2e-10}, {300, 0, 0}, {300, 600, 0}, {0, 600, 0}}, false},
        {"round ends", {{0, 0, 0}, {1000, 0, 1}, {1000, 300, 0}, {0, 300, 1}}, false},
        {"circle", {{0, 0, 1}, {500, 0, 1}}, false},
        {"half circles and a side", {{0, 0, 1}, {0, 400, 0}, {0, 300, -1}}, false},
        {"square turned", {{50, 0, 0}, {100, 50, 0}, {50, 100, 0}, {0, 50, 0}}, false},
        {"L", {{0, 0, 0}, {100, 0, 0}, {100, 30, 0}, {30, 30, 0}, {30, 100, 0}, {0, 100, 0}}, false},
        {"triangle", {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}, false},
        {"bow tie on the box's corners", {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {100, 100, 0}}, false},
        {"rectangle run twice", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, false},
        {"segment along x", {{0, 0, 0}, {100, 0, 0}}, false},
        {"segment along y", {{0, 0, 0}, {0, 100, 0}}, false},
        {"a corner at infinity", {{0, 0, 0}, {inf, 0, 0}, {inf, 100, 0}, {0, 100, 0}}, false},
        {"a corner not a number", {{0, 0, 0}, {nan, 0, 0}, {100, 100, 0}, {0, 100, 0}}, false},
        {"huge rectangle", {{-1e308, -1e308, 0}, {1e308, -1e308, 0}, {1e308, 1e308, 0}, {-1e308, 1e308, 0}}, false},
        {"negative zeros", {{-0.0, -0.0, 0}, {100, -0.0, 0}, {100, 100, 0}, {-0.0, 100, 0}}, true},
    };
    int boxes = 0, areas = 0;
    for (const auto& s : shapes) {
        for (const double elevation : {0.0, 3000.0, -1.5}) {
            for (const bool closed : {true, false}) {
                const std::string name =
                    std::string(s.name) + " at " + std::to_string(elevation) + (closed ? ", closed" : ", open");
                AcDbPolyline poly;
                fill(poly, s.vertices, elevation, closed);
                const ObjOutline o = outlineOfPoly(poly);
                if (!o.exact)
                    continue; // no area: its vertices' box stands, as outlineOfBox makes it
                ++areas;
                EXPECT_EQ(o.isBox, fillsBoxBorderByBorder(o.area, o.box)) << name;
                if (closed) {
                    EXPECT_EQ(o.isBox, s.box) << name;
                }
                boxes += o.isBox;
            }
        }
    }
    EXPECT_GT(areas, 100);
    EXPECT_GT(boxes, 30);
    // Boxes made from extents, with width, without it along x or y, a point, and a diagonal.
    const struct {
        const char* name;
        AcGePoint3d lo, hi;
        bool box;
    } extents[] = {
        {"box", {0, 0, 0}, {300, 600, 5}, true},
        {"flat along y", {0, 50, 0}, {100, 50, 0}, true},
        {"flat along x", {50, 0, 0}, {50, 100, 0}, true},
        {"point", {5, 5, 0}, {5, 5, 0}, false},
        {"far from the origin", {1e7, 1e7, 0}, {1e7 + 300, 1e7 + 600, 0}, true},
        // Too small to enclose an area: it stands as its diagonal.
        {"a hair wide", {1e7, 1e7, 0}, {1e7 + 1e-3, 1e7 + 2e-3, 0}, false},
    };
    for (const auto& e : extents) {
        const ObjOutline o = outlineOfBox(AcDbExtents(e.lo, e.hi));
        EXPECT_EQ(o.isBox, fillsBoxBorderByBorder(o.area, o.box)) << e.name;
        EXPECT_EQ(o.isBox, e.box) << e.name;
    }
}

// Every closed and open polyline of four vertices drawn from a box's corners, a point on a side,
// one inside, a corner in -0.0 and one not a number: in every order, direction and start, the
// outline is its box exactly when its borders, read one by one, say so.
TEST(ObjOutlineBox, FourVerticesOnAndOffTheCorners_AsTheBordersGiveThem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Vertex places[] = {{0, 0, 0},  {100, 0, 0}, {100, 50, 0}, {0, 50, 0},
                             {50, 0, 0}, {50, 25, 0}, {-0.0, 0, 0}, {nan, 50, 0}};
    constexpr int kPlaces = sizeof(places) / sizeof(places[0]);
    int areas = 0, boxes = 0;
    for (int code = 0; code < kPlaces * kPlaces * kPlaces * kPlaces; ++code) {
        std::vector<Vertex> vertices;
        for (int k = 0, rest = code; k < 4; ++k, rest /= kPlaces)
            vertices.push_back(places[rest % kPlaces]);
        for (const bool closed : {true, false}) {
            AcDbPolyline poly;
            fill(poly, vertices, 0.0, closed);
            const ObjOutline o = outlineOfPoly(poly);
            if (!o.exact)
                continue;
            ++areas;
            boxes += o.isBox;
            EXPECT_EQ(o.isBox, fillsBoxBorderByBorder(o.area, o.box)) << "vertices " << code << (closed ? " closed" : " open");
        }
    }
    // Each rectangle in its 8 orders (4 starts, 2 ways) and their -0.0 twins, closed or open.
    EXPECT_GE(boxes, 32);
    EXPECT_GT(areas, 1000);
}

} // namespace
