// A polyline's sides as curve pieces: read from the vertices in place, they are the pieces made
// from getPointAt's points and getBulgeAt's bulges side by side, to the bit, for every normal,
// elevation and bulge; a side is straight exactly when its bulge is under 1e-12 or its chord is
// nought.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "entities/CurvePiece.h"
#include "entities/EntityPieces.h"
#include "TestPolylines.h"

namespace {

namespace curve = tessarel::cad::curve;

// Serves both as a hostile coordinate or bulge in the cases below and as the open end of a line's
// parameter range in vertexByVertex.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Copies the representation with memcpy, so two NaNs of the same bits compare equal while 0.0 and
// -0.0 differ; operator== would answer the other way round in both cases.
std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Every field, each double by its bits.
std::string differences(const curve::Piece& expected, const curve::Piece& got)
{
    std::string out;
    // Adds to out only on a mismatch. std::to_string prints six decimals, so two values that
    // differ in their last bits can print alike; the field's name in the message is then the sign
    // that they differ.
    auto field = [&](const char* name, double e, double g) {
        if (bitsOf(e) != bitsOf(g))
            out += std::string(" ") + name + " " + std::to_string(e) + " got " + std::to_string(g);
    };
    if (expected.arc != got.arc)
        out += " arc";
    if (expected.fullCircle != got.fullCircle)
        out += " fullCircle";
    field("p0.x", expected.p0.x, got.p0.x);
    field("p0.y", expected.p0.y, got.p0.y);
    field("p1.x", expected.p1.x, got.p1.x);
    field("p1.y", expected.p1.y, got.p1.y);
    field("sMin", expected.sMin, got.sMin);
    field("sMax", expected.sMax, got.sMax);
    field("centre.x", expected.centre.x, got.centre.x);
    field("centre.y", expected.centre.y, got.centre.y);
    field("radius", expected.radius, got.radius);
    field("startAngle", expected.startAngle, got.startAngle);
    field("sweep", expected.sweep, got.sweep);
    // An empty string means the pieces agree, which is why the tests compare the result with ""
    // and get the list of differing fields as the failure text.
    return out;
}

// The pieces side by side through getPointAt and getBulgeAt (the bulge negated for a normal that
// points down), an open polyline extended at its ends as intersectWith extends it.
std::vector<curve::Piece> vertexByVertex(const AcDbPolyline& polyline, bool extend)
{
    std::vector<curve::Piece> pieces;
    const unsigned n = polyline.numVerts();
    // Besides having no side, a polyline this short would break the code below: for n = 0 the
    // unsigned n - 1 wraps to a huge count, and front() and back() need a piece to exist.
    if (n < 2)
        return pieces;
    // From above, a plane facing down is seen mirrored, so an arc that runs counter-clockwise in
    // the plane runs clockwise in world x and y, and its bulge has to change sign.
    const bool flipped = polyline.normal().z < 0;
    const unsigned segments = polyline.isClosed() ? n : n - 1;
    for (unsigned i = 0; i < segments; ++i) {
        AcGePoint3d a, b;
        double bulge = 0.0;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and so cannot be used in
        // a function that returns a vector.
        EXPECT_EQ(Acad::eOk, polyline.getPointAt(i, a));
        EXPECT_EQ(Acad::eOk, polyline.getPointAt((i + 1) % n, b));
        EXPECT_EQ(Acad::eOk, polyline.getBulgeAt(i, bulge));
        // The z of the points is dropped here, so pieces live in world x and y only. For a closed
        // polyline the last side pairs vertex n - 1 with vertex 0 through the modulo above.
        pieces.push_back(curve::bulgePiece(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y), flipped ? -bulge : bulge));
    }
    // With two vertices first and last are the same piece, so a single line gets both its sMin and
    // its sMax opened, and a single arc is simply marked a full circle twice.
    if (extend && !polyline.isClosed()) {
        curve::Piece& first = pieces.front();
        if (first.arc)
            first.fullCircle = true;
        else
            first.sMin = -kInf;
        curve::Piece& last = pieces.back();
        if (last.arc)
            last.fullCircle = true;
        else
            last.sMax = kInf;
    }
    return pieces;
}

TEST(EntityPolylinePieces, BulgePiece_StraightExactlyUnderTheBulgeLimitOrWithoutChord)
{
    // Near 1e7 neighbouring doubles lie about 2e-9 apart, so far shows whether a chord or a centre
    // is computed by the same steps; its 0.25 is held exactly.
    const AcGePoint2d from(1000, -125), to(7000, 300), far(1e7 + 0.25, 3e6);
    struct Case {
        const char* name;
        AcGePoint2d from, to;
        double bulge;
    };
    const Case cases[] = {
        {"no bulge", from, to, 0.0},
        {"-0 bulge", from, to, -0.0},
        {"just under the limit", from, to, 9.999999999999999e-13},
        {"just under the limit, negative", from, to, -9.999999999999999e-13},
        {"at the limit", from, to, 1e-12},
        {"at the limit, negative", from, to, -1e-12},
        {"subnormal", from, to, 4.9e-324},
        {"half circle", from, to, 1.0},
        {"half circle the other way", from, to, -1.0},
        {"slight arc", from, to, 1e-11},
        {"large arc", from, to, 7.5},
        {"NaN bulge", from, to, kNaN},
        {"infinite bulge", from, to, kInf},
        {"no chord, half circle", from, from, 1.0},
        {"no chord, NaN bulge", from, from, kNaN},
        {"no chord, -0 points", AcGePoint2d(-0.0, 0.0), AcGePoint2d(0.0, -0.0), 0.5},
        {"far out, arc", far, far + AcGeVector2d(7000, 0), 0.3},
        {"far out, under the limit", far, far + AcGeVector2d(7000, 0), 5e-13},
        {"infinite end, arc", from, AcGePoint2d(kInf, 0), 0.5},
        {"NaN end, arc", from, AcGePoint2d(kNaN, 0), 0.5},
        {"NaN end, no bulge", from, AcGePoint2d(kNaN, 0), 0.0},
    };
    for (const Case& c : cases) {
        // Comparisons with NaN are false, so a NaN bulge over a real chord counts as an arc, while
        // over no chord the distance test still makes it straight. The points (-0, 0) and (0, -0)
        // are at distance 0 and so straight too, although their bits differ.
        const bool straight = std::abs(c.bulge) < 1e-12 || c.from.distanceTo(c.to) == 0.0;
        const curve::Piece got = curve::bulgePiece(c.from, c.to, c.bulge);
        EXPECT_EQ(!straight, got.arc) << c.name;
        // A straight side must match straightPiece in every field, whatever small bulge it was
        // given. Arcs are judged by the flag above and the end coordinates below.
        EXPECT_EQ("", differences(straight ? curve::straightPiece(c.from, c.to) : got, got)) << c.name;
        // By bits, so that a lost sign of zero shows: in the case with -0 points both from.x and
        // to.y are -0.0.
        EXPECT_EQ(bitsOf(c.from.x), bitsOf(got.p0.x)) << c.name;
        EXPECT_EQ(bitsOf(c.to.y), bitsOf(got.p1.y)) << c.name;
    }
}

TEST(EntityPolylinePieces, ReadInPlace_AsReadVertexByVertexToTheBit)
{
    struct Shape {
        const char* name;
        std::vector<testpolylines::Vertex> vertices;
        // Shapes are closed unless they say otherwise, which also holds for those with one vertex
        // or none; these must give no pieces whether closed or not.
        bool closed = true;
    };
    const Shape shapes[] = {
        {"rectangle", {{0, -125}, {6000, -125}, {6000, 125}, {0, 125}}},
        {"-0 corners", {{-0.0, -0.0}, {6000, -0.0}, {6000, 125}, {-0.0, 125}}},
        {"arcs both ways", {{0, 0, 1.0}, {1000, 0}, {1000, 500, -0.4}, {0, 500, 0.25}}},
        {"bulges about the limit",
         {{0, 0, 5e-13}, {1000, 0, -9e-13}, {2000, 0, 1e-12}, {2000, 500, -1e-12}, {1000, 500, -0.0}, {0, 500, 1e-11}}},
        {"repeated vertex with a bulge", {{0, 0}, {0, 0, 1.0}, {1000, 0}, {1000, 500}}},
        {"NaN and infinite bulges", {{0, 0, kNaN}, {1000, 0, kInf}, {1000, 500, -kInf}, {0, 500}}},
        {"far out",
         {{1e7 + 0.25, 3e6}, {1e7 + 7000.25, 3e6, 0.2}, {1e7 + 7000.25, 3e6 + 300}, {1e7 + 0.25, 3e6 + 300}}},
        {"infinite and NaN corners", {{0, 0}, {kInf, 0, 0.5}, {kInf, kNaN}, {0, 500}}},
        {"open with arcs at both ends", {{0, 0, 0.5}, {1000, 0}, {1000, 500, 0.7}, {0, 500}}, false},
        {"open, straight", {{0, 0}, {1000, 0}, {1000, 500}}, false},
        {"two vertices, open", {{0, 0}, {3000, 0}}, false},
        {"two vertices, open arc", {{0, 0, -0.8}, {3000, 0}}, false},
        {"two vertices, closed", {{0, 0, 0.3}, {3000, 0}}},
        {"one vertex", {{5, 5, 1.0}}},
        {"no vertex", {}},
    };
    struct Plane {
        const char* name;
        AcGeVector3d normal;
        double elevation;
    };
    // The tilted normals have unit length, for example 0.6² + 0.8² = 1, and one of them points
    // down, so the sign change of the bulge is tried together with a tilt and an elevation.
    const Plane planes[] = {
        {"world", AcGeVector3d(0, 0, 1), 0.0},
        {"world, raised", AcGeVector3d(0, 0, 1), 3200.0},
        {"world, -0 elevation", AcGeVector3d(0, 0, 1), -0.0},
        {"seen from below", AcGeVector3d(0, 0, -1), 0.0},
        {"seen from below, lowered", AcGeVector3d(0, 0, -1), -450.0},
        {"tilted", AcGeVector3d(0.6, 0, 0.8), 0.0},
        {"tilted, raised", AcGeVector3d(0, -0.28, 0.96), 1250.0},
        {"tilted below, raised", AcGeVector3d(0.36, 0.48, -0.8), 700.0},
        {"nearly the world's", AcGeVector3d(1e-9, 0, 1), 100.0},
    };
    for (const Shape& shape : shapes) {
        for (const Plane& plane : planes) {
            AcDbPolyline polyline;
            testpolylines::fillPolyline(polyline, shape.vertices, shape.closed, plane.elevation);
            polyline.setNormal(plane.normal);
            for (bool extend : {false, true}) {
                const std::string what =
                    std::string(shape.name) + ", " + plane.name + (extend ? ", extended" : "");
                const std::vector<curve::Piece> expected = vertexByVertex(polyline, extend);
                const std::vector<curve::Piece> got = curve::polylinePieces(polyline, extend);
                // Stops before the loop, which indexes expected by got's positions and would run
                // past its end if the counts differed.
                ASSERT_EQ(expected.size(), got.size()) << what;
                for (std::size_t i = 0; i < got.size(); ++i)
                    EXPECT_EQ("", differences(expected[i], got[i])) << what << ", side " << i;
            }
        }
    }
}

} // namespace
