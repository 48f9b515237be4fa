// The crossings found side by side are the general intersection's, point for point and in its
// order, wherever they are given: outlines straight or not, lines across, along a side, through a
// vertex, missing, outlines thin, tiny, far out, raised, open, with a zero-length side.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beam/data/StraightOutlineCrossings.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "CrossingsCase.h"

namespace {

using crossings_case::Vertex;

// A band along a direction, as a beam's outline: its left side first.
std::vector<Vertex> band(double x, double y, double ux, double uy, double length, double width)
{
    const double nx = -uy, ny = ux;
    return {{x + nx * width / 2, y + ny * width / 2},
            {x + ux * length + nx * width / 2, y + uy * length + ny * width / 2},
            {x + ux * length - nx * width / 2, y + uy * length - ny * width / 2},
            {x - nx * width / 2, y - ny * width / 2}};
}

TEST(StraightOutlineCrossings, GivesWhatTheGeneralIntersectionGives)
{
    const double r = std::sqrt(0.5);
    // decided: the crossings are plain, found side by side; else left to the general one.
    struct Case {
        bool decided;
        std::vector<Vertex> outline;
        AcGePoint3d from, to;
        bool closed = true;
        double elevation = 0.0;
        AcGeVector3d normal = AcGeVector3d::kZAxis;
    };
    const std::vector<Case> cases = {
        // Across a beam's band from its left side's middle, as the left width asks.
        {true, band(0, 0, 1, 0, 6000, 300), {3000, 150, 0}, {3000, 250, 0}},
        {true, band(0, 0, 0, 1, 6000, 250), {-125, 3000, 0}, {-225, 3000, 0}},
        {true, band(1000, 2000, r, r, 5000, 400), {2000, 3000, 0}, {2000 - 70.7, 3000 + 70.7, 0}},
        {true, band(0, 0, 1, 0, 6000, 300), {3000, 150, 0}, {3010, 250, 0}},
        {true, band(123456.7, 98765.4, 0.6, 0.8, 7300, 350), {125000, 100000, 0}, {124920, 100060, 0}},
        {true, band(0, 0, 1, 0, 6000, 300), {3000, 150, 0}, {3000, 250, 0}, true, 3600.0},
        {true, band(1e6, -1e6, 1, 0, 8000, 300), {1e6 + 4000, -1e6 + 150, 0}, {1e6 + 4000, -1e6 + 250, 0}},
        // Through a vertex, along a side, beside the outline, at its end.
        {false, band(0, 0, 1, 0, 6000, 300), {0, 150, 0}, {0, 250, 0}},
        {false, band(0, 0, 1, 0, 6000, 300), {0, 150, 0}, {100, 150, 0}},
        {true, band(0, 0, 1, 0, 6000, 300), {7000, 0, 0}, {7000, 100, 0}},
        {false, band(0, 0, 1, 0, 6000, 300), {6000.0000001, 0, 0}, {6000.0000001, 100, 0}},
        {false, band(0, 0, 1, 0, 6000, 300), {0.0004, 0, 0}, {0.0004, 100, 0}},
        {false, band(0, 0, 1, 0, 6000, 300), {3000, 0, 0}, {3000 + 1e-9, 100, 0}},
        {false, band(0, 0, 1, 0, 6000, 300), {3000, 0, 0}, {3000, 0, 0}},
        // Thin and tiny outlines, a triangle, a hexagon, a U crossed four times and six, a zero-length
        // side.
        {false, band(0, 0, 1, 0, 6000, 0.0005), {3000, 0, 0}, {3000, 100, 0}},
        {false, band(0, 0, 1, 0, 0.002, 0.002), {0.001, 0, 0}, {0.001, 1, 0}},
        {false, {{0, 0}, {100, 0}, {50, 80}}, {50, 0, 0}, {50, 10, 0}},
        {true, {{0, 0}, {100, 0}, {50, 80}}, {20, 0, 0}, {20, 10, 0}},
        {true, {{0, 0}, {100, 0}, {150, 50}, {100, 100}, {0, 100}, {-50, 50}}, {-100, 25, 0}, {200, 75, 0}},
        {true, {{0, 0}, {300, 0}, {300, 300}, {200, 300}, {200, 100}, {100, 100}, {100, 300}, {0, 300}},
         {-50, 200, 0}, {350, 200, 0}},
        {false, {{0, 0}, {500, 0}, {500, 300}, {400, 300}, {400, 100}, {300, 100}, {300, 300}, {200, 300},
                 {200, 100}, {100, 100}, {100, 300}, {0, 300}},
         {-50, 200, 0}, {550, 200, 0}},
        {false, {{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}}, {50, -10, 0}, {50, 10, 0}},
        // An arc side, and an open outline.
        {false, {{0, 0, 0.0}, {6000, 0, 0.3}, {6000, 300, 0.0}, {0, 300, 0.0}}, {3000, 0, 0}, {3000, 100, 0}},
        {true, band(0, 0, 1, 0, 6000, 300), {3000, 150, 0}, {3000, 250, 0}, false},
        // Seen from below, and tilted: the sides lie where the vertices are placed in the world.
        {true, band(0, 0, 1, 0, 6000, 300), {-3000, 150, 0}, {-3000, 250, 0}, true, 100.0, {0, 0, -1}},
        {true, band(0, 0, 1, 0, 6000, 300), {2000, 100, 0}, {2000, 250, 0}, true, 100.0, {0.1, 0.2, 0.97}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const Case& k = cases[c];
        AcDbPolyline outline;
        crossings_case::outlineOf(outline, k.outline, k.closed, k.elevation, k.normal);
        AcDbLine line(k.from, k.to);
        AcGePoint3dArray general;
        outline.intersectWith(&line, AcDb::kExtendArg, general);
        AcGePoint3dArray sideBySide;
        sideBySide.append(AcGePoint3d(-1, -1, -1));
        crossings_case::expectSameCrossings(c, k.decided, StraightOutlineCrossings(outline, k.from, k.to, sideBySide),
                                            general, sideBySide);
    }
}

} // namespace
