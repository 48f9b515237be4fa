// A cleaned outline is the outline's copy without its needless vertices, whatever outlines were
// cleaned before it: the same outline again, one apart by a bit of a coordinate, a bulge, the
// closing, the elevation, a zero's sign or a NaN, and a target holding another polyline.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "slab/BanLogic_Rebar.h"
#include "suite/geometry/KvPoly.h"

namespace {

struct Outline {
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    bool closed = true;
    double elevation = 0.0;

    void MakeInto(AcDbPolyline& poly) const
    {
        poly.reset(false, 0);
        for (std::size_t i = 0; i < points.size(); ++i)
            poly.addVertexAt(static_cast<unsigned>(i), points[i], i < bulges.size() ? bulges[i] : 0.0);
        poly.setClosed(closed);
        poly.setElevation(elevation);
    }
};

std::uint64_t Bits(double v)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Everything a cleaned outline shows, to the bit.
std::vector<std::uint64_t> BitsOf(const AcDbPolyline& poly)
{
    const AcGeVector3d normal = poly.normal();
    std::vector<std::uint64_t> bits = {poly.closed() ? 1u : 0u, Bits(poly.elevation()), poly.numVerts(),
                                       Bits(normal.x), Bits(normal.y), Bits(normal.z)};
    for (const AcDbPolyline::Vertex& v : poly.vertices())
        bits.insert(bits.end(), {Bits(v.point.x), Bits(v.point.y), Bits(v.bulge), Bits(v.startWidth), Bits(v.endWidth)});
    return bits;
}

// The cleaning as first written: a copy, then its needless vertices dropped.
void CleanAsFirstWritten(const AcDbPolyline& outline, AcDbPolyline& cleaned)
{
    KvPoly::AssignPoly(outline, cleaned);
    slabrebar::DropNeedlessVertices(cleaned);
}

TEST(SlabOutlines, CleanedAsACopyWithoutNeedlessVertices_WhateverWasCleanedBefore)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double justAbove = std::nextafter(6000.0, 7000.0);
    const Outline square{{{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, {}};
    Outline oneBitApart = square;
    oneBitApart.points[2].x = justAbove;
    Outline negativeZero = square;
    negativeZero.points[0].x = -0.0;
    Outline bulging = square;
    bulging.bulges = {0.0, 0.25};
    Outline open = square;
    open.closed = false;
    Outline raised = square;
    raised.elevation = 300.0;
    const Outline repeated{{{0, 0}, {0.5, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, {}};
    const Outline midpoint{{{0, 0}, {3000, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, {}};
    const Outline withNaN{{{0, 0}, {6000, 0}, {nan, 6000}, {0, 6000}}, {}};
    const Outline empty{{}, {}};
    // Each sequence is cleaned in order; consecutive equal outlines are the case kept for.
    const std::vector<std::pair<std::string, std::vector<Outline>>> sequences = {
        {"the same outline again", {square, square, square}},
        {"a coordinate one bit apart", {square, oneBitApart, square}},
        {"a zero of the other sign", {square, negativeZero, negativeZero, square}},
        {"a bulge apart", {square, bulging, bulging, square}},
        {"open and closed", {square, open, open, square}},
        {"another elevation", {square, raised, raised, square}},
        {"vertices to drop, again", {repeated, repeated, midpoint, midpoint, repeated}},
        {"a NaN vertex, again", {withNaN, withNaN, square, withNaN}},
        {"no vertices, again", {empty, empty, square, empty}},
        {"two slabs in turn", {square, midpoint, square, midpoint}},
    };
        // Targets holding another polyline than the answer, or a constant width its new vertices
    // take: what cleaning leaves of them shows too.
    const Outline other{{{1, 1}, {2, 2}, {3, 1}}, {0.5}, false, -20.0};
    for (const auto& [name, outlines] : sequences)
        for (int target : {0, 1, 2})
            for (std::size_t i = 0; i < outlines.size(); ++i) {
                SCOPED_TRACE(name + ", outline " + std::to_string(i) + ", target " + std::to_string(target));
                AcDbPolyline outline, cleaned, expected;
                outlines[i].MakeInto(outline);
                if (target == 1) {
                    other.MakeInto(cleaned);
                    other.MakeInto(expected);
                } else if (target == 2) {
                    cleaned.setConstantWidth(40.0 + static_cast<double>(i));
                    expected.setConstantWidth(40.0 + static_cast<double>(i));
                }
                slabrebar::CleanOutline(outline, cleaned);
                CleanAsFirstWritten(outline, expected);
                EXPECT_EQ(BitsOf(cleaned), BitsOf(expected));
            }
    // An outline cleaned in place, then a copy of it as it was.
    for (const Outline& o : {repeated, midpoint, square}) {
        AcDbPolyline inPlace, outline, cleaned, expected;
        o.MakeInto(inPlace);
        o.MakeInto(outline);
        slabrebar::CleanOutline(inPlace, inPlace);
        CleanAsFirstWritten(outline, expected);
        EXPECT_EQ(BitsOf(inPlace), BitsOf(expected)) << "in place";
        slabrebar::CleanOutline(outline, cleaned);
        EXPECT_EQ(BitsOf(cleaned), BitsOf(expected)) << "after one cleaned in place";
    }
    // An outline with widths of its own cleaned in place just after an equal one was copied: where
    // nothing goes, it keeps them.
    {
        AcDbPolyline first, cleaned, inPlace, expected;
        square.MakeInto(first);
        slabrebar::CleanOutline(first, cleaned);
        for (AcDbPolyline* poly : {&inPlace, &expected}) {
            square.MakeInto(*poly);
            for (unsigned i = 0; i < poly->numVerts(); ++i)
                poly->setWidthsAt(i, 25.0, 25.0);
        }
        slabrebar::CleanOutline(inPlace, inPlace);
        CleanAsFirstWritten(expected, expected);
        EXPECT_EQ(BitsOf(inPlace), BitsOf(expected)) << "in place after an equal copy";
    }
    // Many cleanings drawn from a few outlines, equal ones often in a row.
    const std::vector<Outline> pool = {square, oneBitApart, negativeZero, bulging, open, raised, repeated, midpoint};
    std::mt19937 random(21);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1), again(0, 2);
    std::size_t at = 0;
    for (int round = 0; round < 300; ++round) {
        if (again(random) == 0)
            at = pick(random);
        SCOPED_TRACE("drawn round " + std::to_string(round));
        AcDbPolyline outline, cleaned, expected;
        pool[at].MakeInto(outline);
        slabrebar::CleanOutline(outline, cleaned);
        CleanAsFirstWritten(outline, expected);
        ASSERT_EQ(BitsOf(cleaned), BitsOf(expected));
    }
}

} // namespace
