// Extents and transformations of a beam, a column and a slab with a hole, as the module's spatial
// queries and the host's move, rotate and mirror commands rely on them.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "EntityTestSupport.h"
#include "cad/AcDbExtents.h"
#include "cad/AcGePlane.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;

namespace {

// The tolerance is absolute, 1e-6 drawing units on each axis, and a miss does not stop the test.
void expectNear(const AcGePoint3d& got, const AcGePoint3d& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
    EXPECT_NEAR(got.z, want.z, 1e-6) << what;
}

// A failed getGeomExtents ends this helper before the unset box is compared, but not the test that
// called it.
void expectExtents(AcDbEntity* e, AcGePoint3d min, AcGePoint3d max, const char* what)
{
    AcDbExtents ext;
    ASSERT_EQ(e->getGeomExtents(ext), Acad::eOk) << what;
    expectNear(ext.minPoint(), min, what);
    expectNear(ext.maxPoint(), max, what);
}

// The axis runs 6000 along X from the origin, and the caller takes ownership of the beam. A bulge
// is the tangent of a quarter of the arc's included angle, so 0 is straight and 1 a half circle.
CKvAcLiang* makeBeam(double bulge)
{
    auto* beam = new CKvAcLiang;
    beam->SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), bulge));
    beam->SetWidth(300);
    beam->SetHeight(600);
    return beam;
}

TEST_F(EntityTest, Extents_BeamIsItsBandColumnItsSectionSlabItsOutline)
{
    std::unique_ptr<CKvAcLiang> beam(makeBeam(0.0));
    // The width of 300 lies half on each side of the axis, giving y from -150 to 150. The height
    // of 600 does not enter: z stays 0.
    expectExtents(beam.get(), {0, -150, 0}, {6000, 150, 0}, "straight beam");

    // A half-circle beam (bulge 1) bulging to the right: its outer face reaches radius + 150.
    std::unique_ptr<CKvAcLiang> arcBeam(makeBeam(1.0));
    // The 6000 chord gives radius 3000 about (3000, 0), so the outer face at 3150 spans x from
    // -150 to 6150 and reaches y -3150. Both ends lie on the chord line, which keeps the top at 0.
    expectExtents(arcBeam.get(), {-150, -3150, 0}, {6150, 0, 0}, "arc beam");

    CKvAcPole column;
    column.SetInsertPt(AcGePoint3d(1000, 1000, 0));
    column.SetPoly(*rectangle(800, 750, 1200, 1250));
    expectExtents(&column, {800, 750, 0}, {1200, 1250, 0}, "column");

    CKvAcBan slab;
    slab.SetPoly(*rectangle(0, 0, 6000, 4000));
    CKvAcBanHole hole;
    hole.SetPoly(*rectangle(1000, 1000, 2000, 1500));
    // The hole is never appended to the slab here, so each answers for its own polygon only: 6000
    // x 4000 = 24e6 and 1000 x 500 = 5e5.
    expectExtents(&slab, {0, 0, 0}, {6000, 4000, 0}, "slab");
    EXPECT_DOUBLE_EQ(slab.GetArea(), 24e6);
    EXPECT_DOUBLE_EQ(hole.GetArea(), 5e5);

    // An entity of the base class has no geometry of its own and must report that, not an empty
    // box with eOk.
    CKvAcEntity bare;
    AcDbExtents ext;
    EXPECT_EQ(bare.getGeomExtents(ext), Acad::eInvalidExtents);
}

TEST_F(EntityTest, TransformBy_MovesRotatesAndMirrorsTheGeometry)
{
    // Rotate a quarter turn about the origin, then move by (100, 200).
    const AcGeMatrix3d turn = AcGeMatrix3d::translation(AcGeVector3d(100, 200, 0)) *
                              AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis);
    std::unique_ptr<CKvAcLiang> beam(makeBeam(0.5));
    ASSERT_EQ(beam->transformBy(turn), Acad::eOk);
    CGeBorder border = beam->GetBorder();
    // The turn takes the end from (6000, 0) to (0, 6000), and the move then gives (100, 6200). In
    // the product the right-hand matrix acts first; swapping the factors would turn the offset as
    // well.
    expectNear(border.GetPointBegin(), AcGePoint3d(100, 200, 0), "begin");
    expectNear(border.GetPointEnd(), AcGePoint3d(100, 6200, 0), "end");
    // A rotation keeps the sense of the arc, so the bulge, the width and the mirror flag must all
    // stay as they were.
    EXPECT_DOUBLE_EQ(border.GetBulge(), 0.5);
    EXPECT_DOUBLE_EQ(beam->GetWidth(), 300);
    EXPECT_EQ(beam->IsMirror(), 0);

    // Mirroring about the X axis turns the arc's sense and marks the member mirrored.
    AcGeMatrix3d mirror;
    // The plane through the origin with Y as its normal holds the X axis, so this matrix negates y
    // and leaves x and z alone.
    mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis));
    std::unique_ptr<CKvAcLiang> arcBeam(makeBeam(0.5));
    // Uneven sides, 100 left and 200 right out of 300, are needed here: with 150 on each, a
    // missing swap of the sides would go unseen.
    arcBeam->SetLeftWidth(100);
    AcDbExtents before;
    // Taken before the transformation, as the expected box is worked out from it.
    arcBeam->getGeomExtents(before);
    ASSERT_EQ(arcBeam->transformBy(mirror), Acad::eOk);
    EXPECT_DOUBLE_EQ(arcBeam->GetBorder().GetBulge(), -0.5);
    EXPECT_EQ(arcBeam->IsMirror(), 1);
    // The band is the mirror image of what it was: the 100 on the left are now on the right.
    EXPECT_DOUBLE_EQ(arcBeam->GetLeftWidth(), 200);
    // Negating y also swaps its limits: the new lowest y is minus the old highest, and the other
    // way round.
    expectExtents(arcBeam.get(), {before.minPoint().x, -before.maxPoint().y, 0},
                  {before.maxPoint().x, -before.minPoint().y, 0}, "mirrored arc beam");

    // Scaling scales widths with the points.
    std::unique_ptr<CKvAcLiang> scaled(makeBeam(0.0));
    ASSERT_EQ(scaled->transformBy(AcGeMatrix3d::scaling(2.0)), Acad::eOk);
    EXPECT_DOUBLE_EQ(scaled->GetWidth(), 600);
    expectNear(scaled->GetBorder().GetPointEnd(), AcGePoint3d(12000, 0, 0), "scaled end");

    CKvAcPole column;
    column.SetInsertPt(AcGePoint3d(1000, 0, 0));
    column.SetPoly(*rectangle(800, -200, 1200, 200));
    ASSERT_EQ(column.transformBy(turn), Acad::eOk);
    // (1000, 0) turns to (0, 1000) and moves to (100, 1200).
    expectNear(column.GetInsertPt(), AcGePoint3d(100, 1200, 0), "insert");
    // A direction turns but must not take up the move. Adding it to the origin only makes it a
    // point that expectNear can compare.
    expectNear(AcGePoint3d::kOrigin + column.GetVctX(), AcGePoint3d(0, 1, 0), "x direction");
    // The turn maps (x, y) to (-y, x), so x 800..1200 and y -200..200 become x -200..200 and y
    // 800..1200; the move then adds 100 and 200.
    expectExtents(&column, {-100, 1000, 0}, {300, 1400, 0}, "turned column");
}

TEST_F(EntityTest, TransformBy_SlabAndHoleMoveTogetherAndKeepTheirLinks)
{
    auto* slab = new CKvAcBan;
    slab->SetPoly(*rectangle(0, 0, 6000, 4000));
    auto* hole = new CKvAcBanHole;
    hole->SetPoly(*rectangle(1000, 1000, 2000, 1500));
    AcDbObjectId slabId = append(slab);
    AcDbObjectId holeId = append(hole);
    {
        // The inner block lets go of both objects before the loop below opens them for writing
        // again.
        Opened<CKvAcBan> s(slabId, AcDb::kForWrite);
        EXPECT_EQ(s->AppendHole(holeId), 1);
        // Appending the same hole again answers 0 and must not add a second link; the length of 1
        // checked at the end depends on it.
        EXPECT_EQ(s->AppendHole(holeId), 0);
        Opened<CKvAcBanHole> h(holeId, AcDb::kForWrite);
        // The link from hole to slab is set by its own call, so each direction is stored and
        // checked separately.
        h->AppendBan(slabId);
    }
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(500, -500, 0));
    for (AcDbObjectId id : {slabId, holeId}) {
        Opened<AcDbEntity> e(id, AcDb::kForWrite);
        ASSERT_EQ(e->transformBy(move), Acad::eOk);
    }

    // The objects are opened again from the reloaded drawing, so the links are checked against
    // those objects' own ids, not against slabId and holeId.
    Opened<CKvAcBan> s(reloaded(slabId));
    Opened<CKvAcBanHole> h(idIn(*copy, holeId));
    ASSERT_EQ(s.status(), Acad::eOk);
    ASSERT_EQ(h.status(), Acad::eOk);
    expectExtents(s.get(), {500, -500, 0}, {6500, 3500, 0}, "moved slab");
    expectExtents(h.get(), {1500, 500, 0}, {2500, 1000, 0}, "moved hole");
    AcDbObjectIdArray holes, slabs;
    s->GetHoles(holes);
    h->GetBan(slabs);
    // The length is asserted first because the next line indexes the array.
    ASSERT_EQ(holes.length(), 1);
    EXPECT_EQ(holes[0], h.get()->objectId());
    ASSERT_EQ(slabs.length(), 1);
    EXPECT_EQ(slabs[0], s.get()->objectId());
}

} // namespace

// A corner bar between two perpendicular beams whose inner sides run along the axes from the
// corner: its legs lie on those sides and its strips reach into the beams, below and left of them.
TEST_F(EntityTest, ZJGJOutline_TwoLegsAlongTheCornerSides_StripsAwayFromTheBisector)
{
    CKvAcZJGJ bar;
    bar.SetInsertPt(AcGePoint3d(1000, 2000, 0));
    bar.SetVctX(AcGeVector3d(1, 1, 0));
    bar.SetAngle(std::numbers::pi / 2);
    AcDbPolyline poly;
    ASSERT_EQ(bar.GetBound(poly), 1);
    ASSERT_EQ(poly.numVerts(), 6u);
    // The direction (1, 1) is the bisector, so the legs lie 45 degrees to each side of it, 500
    // long along +Y and +X, with strips 50 wide. The outer edges meet 50 / sin 45° = 70.71 behind
    // the insertion point, at (950, 1950). The order runs from the end of the Y leg round to the
    // insertion point.
    const AcGePoint3d want[] = {{1000, 2500, 0}, {950, 2500, 0}, {950, 1950, 0},
                                {1500, 1950, 0}, {1500, 2000, 0}, {1000, 2000, 0}};
    for (unsigned i = 0; i < 6; ++i) {
        AcGePoint3d got;
        poly.getPointAt(i, got);
        expectNear(got, want[i], "vertex");
    }
    expectExtents(&bar, {950, 1950, 0}, {1500, 2500, 0}, "extents");

    CKvAcZJGJ unplaced; // no angle: the polygon it was given, here none
    EXPECT_EQ(unplaced.GetBound(poly), 0);
}

// The extents a corner bar answers are those of its outline's polyline, to the bit: bars found
// covered by the extents the drawing indexes must be the bars the outline covers.
TEST_F(EntityTest, ZJGJExtents_TheOutlinePolylinesExtentsToTheBit)
{
    const double angles[] = {0.0, 1e-7, 0.3, std::numbers::pi / 2, 2.0, std::numbers::pi, 4.5,
                             2 * std::numbers::pi - 1e-5, 2 * std::numbers::pi};
    // The directions include one with no plan component, (0, 0, 1), and one whose z of 5 must not
    // tilt the legs.
    const AcGeVector3d directions[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {3, 4, 0},
                                       {-0.0, -2, 5}, {1e-9, -1e-9, 0}, {0, 0, 1}};
    const AcGePoint3d points[] = {{0, 0, 0}, {-0.0, -0.0, -0.0}, {1000, 2000, 250}, {-1e7, 3e6, -40},
                                  {123.456, -789.012, 1e-12}};
    // Comparing bit patterns tells -0.0 from 0.0, which == on doubles would take as equal.
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    int outlines = 0;
    for (double angle : angles)
        for (const AcGeVector3d& direction : directions)
            for (const AcGePoint3d& point : points)
                for (bool withPolygon : {false, true}) {
                    SCOPED_TRACE(testing::Message() << angle << " (" << direction.x << "," << direction.y << ","
                                                    << direction.z << ") (" << point.x << "," << point.y << ","
                                                    << point.z << ") " << withPolygon);
                    CKvAcZJGJ bar;
                    bar.SetInsertPt(point);
                    bar.SetVctX(direction);
                    bar.SetAngle(angle);
                    // Each bar is tried with and without a polygon of its own, since a bar without
                    // legs answers with the polygon it was given.
                    if (withPolygon)
                        bar.SetBound(*rectangle(-5, -7, 11, 13));
                    AcDbPolyline poly;
                    AcDbExtents want, got;
                    // The outline comes first: without one, want stays unset and the && skips
                    // asking the polyline.
                    const bool hasOutline = bar.GetBound(poly) && poly.getGeomExtents(want) == Acad::eOk;
                    // The bar must answer extents exactly when its outline has some, so failures
                    // are compared as well as boxes.
                    ASSERT_EQ(bar.getGeomExtents(got) == Acad::eOk, hasOutline);
                    if (!hasOutline)
                        continue;
                    ++outlines;
                    for (const auto& [a, b] : {std::pair(got.minPoint(), want.minPoint()), std::pair(got.maxPoint(), want.maxPoint())}) {
                        EXPECT_EQ(bits(a.x), bits(b.x));
                        EXPECT_EQ(bits(a.y), bits(b.y));
                        EXPECT_EQ(bits(a.z), bits(b.z));
                    }
                }
    // Of the 720 combinations many may have no outline and are skipped; this floor keeps the test
    // from passing with hardly anything compared.
    EXPECT_GT(outlines, 300);
}

// The extents worked out for a bar not made are those a new bar given the same point, direction
// and angle answers, to the bit; where none are worked out, such a bar answers none of its own.
TEST_F(EntityTest, ZJGJExtentsOfABarNotMade_AreThoseTheBarAnswers)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double angles[] = {0.0, 1e-6 - 1e-22, 1e-6, 2e-6, 0.3, std::numbers::pi / 2, std::numbers::pi, 4.5,
                             2 * std::numbers::pi - 1e-6, 2 * std::numbers::pi - 2e-6, 2 * std::numbers::pi,
                             -1.0, kNaN, kInf};
    // The extremes strain the length of the direction: the square of 1e300 overflows to infinity,
    // and that of 4.9e-324 underflows to zero.
    const AcGeVector3d directions[] = {{1, 0, 0}, {0, -1, 0}, {3, 4, 0}, {-0.0, -2, 5}, {1e-9, -1e-9, 0},
                                       {0, 0, 1}, {0, 0, 0}, {-0.0, -0.0, 0}, {kNaN, 1, 0}, {kInf, 0, 0},
                                       {1e300, 1e300, 0}, {4.9e-324, 0, 0}};
    const AcGePoint3d points[] = {{0, 0, 0}, {-0.0, -0.0, -0.0}, {1000, 2000, 250}, {-1e7, 3e6, -40},
                                  {kNaN, 5, 0}, {0, kInf, 0}, {1, 2, kNaN}, {1.7e308, -1.7e308, 0}};
    // With NaN among the inputs, == would also fail on identical results; equal bits do not.
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    int worked = 0, notWorked = 0;
    for (double angle : angles)
        for (const AcGeVector3d& direction : directions)
            for (const AcGePoint3d& point : points) {
                SCOPED_TRACE(testing::Message() << angle << " (" << direction.x << "," << direction.y << ","
                                                << direction.z << ") (" << point.x << "," << point.y << ","
                                                << point.z << ")");
                CKvAcZJGJ bar;
                bar.SetInsertPt(point);
                bar.SetVctX(direction);
                bar.SetAngle(angle);
                // Both boxes start from the same odd values, so any write by a call that then
                // answers false can be seen.
                const AcDbExtents untouched(AcGePoint3d(-1.5, -2.5, -3.5), AcGePoint3d(4.5, 5.5, 6.5));
                AcDbExtents want = untouched, got = untouched;
                const bool barAnswers = bar.getGeomExtents(want) == Acad::eOk;
                const bool workedOut = CKvAcZJGJ::LegsExtentsAt(point, direction, angle, got);
                ASSERT_EQ(workedOut, barAnswers); // a bar with no outline set answers only by its legs
                (workedOut ? worked : notWorked) += 1;
                // Where nothing is worked out, got must still hold its starting values to the bit:
                // LegsExtentsAt may not leave a half-filled box behind.
                const AcDbExtents& expected = workedOut ? want : untouched;
                for (const auto& [a, b] : {std::pair(got.minPoint(), expected.minPoint()),
                                           std::pair(got.maxPoint(), expected.maxPoint())}) {
                    EXPECT_EQ(bits(a.x), bits(b.x));
                    EXPECT_EQ(bits(a.y), bits(b.y));
                    EXPECT_EQ(bits(a.z), bits(b.z));
                }
            }
    // The 14 angles, 12 directions and 8 points make 1344 cases, and both outcomes must come up
    // often enough for each branch to count.
    EXPECT_GT(worked, 200);
    EXPECT_GT(notWorked, 200);
}

// The corners a corner bar's outline has are those of each rotation worked out with its own
// cosine and sine, to the bit: the arguments are read through a volatile so that no call is
// merged with another here.
TEST_F(EntityTest, ZJGJOutline_CornersAsEachRotationWithItsOwnSineAndCosine)
{
    // Turns a vector counterclockwise about Z for a positive angle and drops its z.
    auto rotated = [](const AcGeVector3d& v, double angle) {
        volatile double forCos = angle, forSin = angle;
        const double c = std::cos(forCos), s = std::sin(forSin);
        return AcGeVector3d(v.x * c - v.y * s, v.x * s + v.y * c, 0.0);
    };
    // The legs are the flattened unit direction turned by plus and minus half the angle, and each
    // strip lies a further quarter turn away from the bisector. The order of the operations is
    // part of what is compared: regrouping a sum may change the last bit and fail the test.
    auto oldCorners = [&](const AcGePoint3d& p, AcGeVector3d w, double angle, AcGePoint3d (&pts)[6]) {
        const double half = angle / 2.0;
        // z goes before the length is taken, so (0, -2, 5) gives a unit vector in plan and not a
        // shortened one.
        w.z = 0.0;
        w = w / w.length();
        const AcGeVector3d leg1 = rotated(w, half), leg2 = rotated(w, -half);
        const AcGeVector3d out1 = rotated(leg1, M_PI / 2.0), out2 = rotated(leg2, -M_PI / 2.0);
        volatile double forBack = half;
        // The distance from the insertion point back to where the two outer edges meet. The sine
        // is zero at angles 0 and 2 pi, so only angles strictly between them may be passed in.
        const double back = CKvAcZJGJ::kWidth / std::sin(forBack);
        pts[0] = p + leg1 * CKvAcZJGJ::kLegLength;
        pts[1] = p + leg1 * CKvAcZJGJ::kLegLength + out1 * CKvAcZJGJ::kWidth;
        pts[2] = p - w * back;
        pts[3] = p + leg2 * CKvAcZJGJ::kLegLength + out2 * CKvAcZJGJ::kWidth;
        pts[4] = p + leg2 * CKvAcZJGJ::kLegLength;
        pts[5] = p;
    };
    std::vector<double> angles = {2e-6, 1e-5, 0.001, 0.01, 0.25, 0.252, 0.3, 1.0, 1.710938, 1.710940,
                                  std::numbers::pi / 2, 2.0, 3.0, std::numbers::pi, 4.5, 4.852531, 4.852532,
                                  6.0, 2 * std::numbers::pi - 2e-6};
    // A fixed starting state gives the same 2000 angles on every run, so a failure can be
    // repeated. The arithmetic wraps modulo 2^64, which is well defined for unsigned integers.
    std::uint64_t state = 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < 2000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The shift leaves 53 bits, as many as a double holds exactly; times 2^-53 they give a
        // fraction from 0 up to but not including 1, spread between 1e-6 and 2 pi - 1e-6.
        angles.push_back(1e-6 + (2 * std::numbers::pi - 2e-6) * static_cast<double>(state >> 11) * 0x1p-53);
    }
    const AcGeVector3d directions[] = {{1, 0, 0}, {0, -1, 0}, {3, 4, 0}, {-0.0, -2, 5}, {1e-9, -1e-9, 0}, {-7, 0.5, 0}};
    const AcGePoint3d points[] = {{0, 0, 0}, {1000, 2000, 250}, {-1e7, 3e6, -40}};
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    int compared = 0;
    for (double angle : angles)
        for (const AcGeVector3d& direction : directions)
            for (const AcGePoint3d& point : points) {
                CKvAcZJGJ bar;
                bar.SetInsertPt(point);
                bar.SetVctX(direction);
                bar.SetAngle(angle);
                AcDbPolyline poly;
                ASSERT_EQ(bar.GetBound(poly), 1) << angle;
                AcGePoint3d want[6];
                oldCorners(point, direction, angle, want);
                for (unsigned k = 0; k < 6; ++k) {
                    AcGePoint3d got;
                    poly.getPointAt(k, got);
                    // Only x and y are compared for each corner; z is left to the tests of the
                    // extents and the elevation.
                    ASSERT_EQ(bits(got.x), bits(want[k].x)) << angle << " corner " << k;
                    ASSERT_EQ(bits(got.y), bits(want[k].y)) << angle << " corner " << k;
                }
                ++compared;
            }
    // Six directions and three points make 18 bars for each of the 2019 angles.
    EXPECT_EQ(compared, static_cast<int>(angles.size() * 18));
}

// A corner bar's outline polyline is what emptying the polyline given and adding each corner in
// turn leaves: into a fresh polyline, one holding other vertices, one of a constant width, one
// at another elevation and open; a bar without legs and no outline set gives none.
TEST_F(EntityTest, ZJGJOutline_AsEachCornerAddedToTheEmptiedPolyline)
{
    // The kinds build on each other: 0 is fresh, 1 has nine vertices with bulges and widths, 2
    // adds a constant width, 3 adds an elevation and opens it. Nine is more than the outline's
    // six, so leftover vertices would show in the count.
    auto prepared = [](int kind, AcDbPolyline& poly) {
        if (kind >= 1)
            for (unsigned i = 0; i < 9; ++i)
                poly.addVertexAt(i, AcGePoint2d(i * 3.0, -1.0 * i), 0.25, 1.0, 2.0);
        if (kind >= 2)
            poly.setConstantWidth(7.5);
        if (kind >= 3) {
            poly.setElevation(-40.0);
            poly.setClosed(false);
        }
    };
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    const double angles[] = {std::numbers::pi / 2, 3 * std::numbers::pi / 2, 0.7, 5.9, 0.0};
    for (double angle : angles)
        for (int kind = 0; kind < 4; ++kind) {
            CKvAcZJGJ bar;
            bar.SetInsertPt(AcGePoint3d(1500, -250, 120));
            bar.SetVctX(AcGeVector3d(3, -4, 0));
            bar.SetAngle(angle);
            AcDbPolyline got, want;
            // Both polylines get the same past, so whatever an emptied polyline keeps is expected
            // in the outline too.
            prepared(kind, got);
            prepared(kind, want);
            if (angle == 0.0) { // no legs: the outline set on it, none here
                EXPECT_EQ(bar.GetBound(got), 0) << kind;
                continue;
            }
            ASSERT_EQ(bar.GetBound(got), 1) << angle << " " << kind;
            ASSERT_EQ(got.numVerts(), 6u) << angle << " " << kind;
            want.reset(false, 0);
            for (unsigned i = 0; i < 6; ++i) {
                // The corners are taken from the result itself, so this test says nothing about
                // where they lie; it compares the bulges and widths that go with them.
                AcGePoint2d corner;
                ASSERT_EQ(got.getPointAt(i, corner), Acad::eOk);
                want.addVertexAt(i, corner);
            }
            want.setElevation(got.elevation());
            want.setClosed(true);
            // want took its elevation from got, so the value is checked here against the z of the
            // insertion point, 120.
            EXPECT_EQ(bits(got.elevation()), bits(120.0)) << angle << " " << kind;
            EXPECT_TRUE(got.isClosed()) << angle << " " << kind;
            for (unsigned i = 0; i < 6; ++i) {
                // The two sides start from different values, so a getter that writes nothing makes
                // the comparison fail instead of passing by chance.
                double gotBulge = 1, wantBulge = 2, gotStart = 1, gotEnd = 1, wantStart = 2, wantEnd = 2;
                got.getBulgeAt(i, gotBulge);
                want.getBulgeAt(i, wantBulge);
                got.getWidthsAt(i, gotStart, gotEnd);
                want.getWidthsAt(i, wantStart, wantEnd);
                EXPECT_EQ(bits(gotBulge), bits(wantBulge)) << angle << " " << kind << " " << i;
                EXPECT_EQ(bits(gotStart), bits(wantStart)) << angle << " " << kind << " " << i;
                EXPECT_EQ(bits(gotEnd), bits(wantEnd)) << angle << " " << kind << " " << i;
            }
        }
}
