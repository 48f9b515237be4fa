// A member's outline read from its vertices is the outline of its bound's polyline to the bit, and
// a box's outline is that of its rectangle's polyline: the outline tests answer from them alike.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../src/ObjOutline.h"
#include "../src/ObjOutlineOfMember.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/PolylineShapes.h"
#include "mfc/CArray.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/entities/KvOutline.h"
#include "suite/entities/RegisterEntityClasses.h"

namespace {

using tessarel::suite::entities::KvOutline;
using tessarel::suite::entities::KvVertex;
using tessarel::suite::kernel::MemberBound;
using tessarel::suite::kernel::ObjOutline;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The smallest positive subnormal. Half of it rounds to zero, so a detour through halving or
// scaling down shows up in the bits.
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// Doubles are compared as their 64-bit patterns, because == takes 0.0 and -0.0 as equal and finds
// a NaN different from itself, and the shapes below hold both kinds of value.
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The message prints the values as doubles, since the failure itself shows only two large
// integers.
void expectSameBits(const AcGePoint3d& got, const AcGePoint3d& want, const char* what)
{
    EXPECT_EQ(bits(got.x), bits(want.x)) << what << " x " << got.x << " " << want.x;
    EXPECT_EQ(bits(got.y), bits(want.y)) << what << " y " << got.y << " " << want.y;
    EXPECT_EQ(bits(got.z), bits(want.z)) << what << " z " << got.z << " " << want.z;
}

void expectSameBox(const AcDbExtents& got, const AcDbExtents& want)
{
    expectSameBits(got.minPoint(), want.minPoint(), "box min");
    expectSameBits(got.maxPoint(), want.maxPoint(), "box max");
}

// Borders are compared in order, so the same loop begun at another vertex counts as different. The
// ASSERT on the count leaves this function before the loop can index past the end of the shorter
// outline.
void expectSameOutline(const ObjOutline& got, const ObjOutline& want)
{
    EXPECT_EQ(got.exact, want.exact);
    EXPECT_EQ(got.isBox, want.isBox);
    expectSameBox(got.box, want.box);
    ASSERT_EQ(got.area.GetBorderCount(), want.area.GetBorderCount());
    for (int i = 0; i < got.area.GetBorderCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "border " << i);
        const CGeBorder &a = got.area.BorderAt(i), &b = want.area.BorderAt(i);
        expectSameBits(a.GetPointBegin(), b.GetPointBegin(), "begin");
        expectSameBits(a.GetPointEnd(), b.GetPointEnd(), "end");
        EXPECT_EQ(bits(a.GetBulge()), bits(b.GetBulge()));
        EXPECT_EQ(a.GetAttachObj(), b.GetAttachObj());
        EXPECT_EQ(a.GetTag1(), b.GetTag1());
        EXPECT_EQ(a.GetTag2(), b.GetTag2());
    }
}

std::unique_ptr<AcDbPolyline> polylineOf(const std::vector<KvVertex>& vertices, bool closed)
{
    auto poly = std::make_unique<AcDbPolyline>();
    KvOutline::toPolyline(vertices, closed, *poly);
    return poly;
}

// What a member's outline was read as through its polyline: GetBound's, closed.
void expectAsItsBoundPolyline(const CKvAcEntity& member)
{
    AcDbPolyline bound;
    const bool has = member.GetBound(bound) != 0;
    // Closed whatever GetBound left, so a member given an open shape is still compared as a closed
    // outline.
    bound.setClosed(true);
    MemberBound read;
    // The read must succeed exactly when GetBound does. Where both say there is no bound, the
    // check ends there and neither box nor outline is asked for.
    ASSERT_EQ(read.read(member), has);
    if (!has)
        return;
    expectSameBox(read.box(), tessarel::suite::kernel::boxAroundPoly(bound));
    expectSameOutline(read.outline(), tessarel::suite::kernel::outlineOfPoly(bound));
}

// One line with its widths, given to a beam, a wall and a span alike. The left width goes to the
// beam only, and the table varies its share: none of 200, 100 of 300, 150 of 300 and the whole 300
// of 300.
struct Axis {
    const char* what;
    AcGePoint3d begin, end;
    // A bulge is the tangent of a quarter of the arc's angle, its sign giving the side: 0.4 is an
    // arc of about 87 degrees, and -1.0 is a half circle turned the other way.
    double bulge, width, left;
};

// Outlines of areas and members' own outlines: bands, boxes, arcs, more vertices than a band
// has, open, degenerate, far out, signed zeros and not finite.
struct Shape {
    const char* what;
    std::vector<KvVertex> vertices;
    // Closed unless an entry says otherwise. The test of outlineOfPoly passes over this field and
    // tries each shape both ways.
    bool closed = true;
};

std::vector<Shape> shapes()
{
    std::vector<KvVertex> many;
    // Twelve points half a radian apart on an ellipse, from 0 to 5.5 radians, so the closing side
    // spans the remaining 0.78. Vertices 0, 3, 6 and 9 carry a bulge; the other sides are
    // straight.
    for (int i = 0; i < 12; ++i)
        many.push_back({{1000.0 * std::cos(i * 0.5), 700.0 * std::sin(i * 0.5), 250.0}, i % 3 == 0 ? 0.2 : 0.0});
    // A vertex's bulge bends the side that starts there, so one on the last vertex bends the
    // closing side and matters only when the shape is closed. Some entries strain the arithmetic:
    // 1.7e308 less -1.7e308 overflows to infinity, and near 1e7 neighbouring doubles lie about
    // 2e-9 apart, so a point moved to a local origin and back may not return to the same bits.
    return {
        {"a box", {{{0, 0, 0}}, {{400, 0, 0}}, {{400, 600, 0}}, {{0, 600, 0}}}},
        {"a box, clockwise, raised", {{{0, 0, 3000}}, {{0, 600, 3000}}, {{400, 600, 3000}}, {{400, 0, 3000}}}},
        {"a box, open", {{{0, 0, 0}}, {{400, 0, 0}}, {{400, 600, 0}}, {{0, 600, 0}}}, false},
        {"an L of six", {{{0, 0, 0}}, {{900, 0, 0}}, {{900, 300, 0}}, {{300, 300, 0}}, {{300, 900, 0}}, {{0, 900, 0}}}},
        {"twelve, some sides arcs", many},
        {"twelve, open", many, false},
        {"an arc side", {{{0, 0, 0}, 0.5}, {{400, 0, 0}}, {{400, 400, 0}}, {{0, 400, 0}}}},
        {"the closing side an arc", {{{0, 0, 0}}, {{400, 0, 0}}, {{400, 400, 0}}, {{0, 400, 0}, -0.7}}},
        {"the closing side an arc, open", {{{0, 0, 0}}, {{400, 0, 0}}, {{400, 400, 0}}, {{0, 400, 0}, -0.7}}, false},
        {"a circle of two halves", {{{0, 0, 0}, 1.0}, {{500, 0, 0}, 1.0}}},
        {"a vertex repeated", {{{0, 0, 0}}, {{400, 0, 0}}, {{400, 0, 0}}, {{400, 600, 0}}, {{0, 600, 0}}}},
        {"heights that differ", {{{0, 0, -0.0}}, {{400, 0, 7}}, {{400, 600, kNaN}}, {{0, 600, 1e9}}}},
        {"signed zeros", {{{-0.0, -0.0, -0.0}}, {{400, -0.0, 0}}, {{400, 600, 0}}, {{-0.0, 600, 0}}}},
        {"far out", {{{-1e7, 3e6, -40}}, {{-1e7 + 300, 3e6, -40}}, {{-1e7 + 300, 3e6 + 0.5, -40}}, {{-1e7, 3e6 + 0.5, -40}}}},
        {"a segment", {{{0, 0, 0}}, {{6000, 0, 0}}}},
        {"a segment across", {{{0, 0, 5}}, {{6000, 300, 5}}}},
        {"a segment in signed zeros", {{{-0.0, 0, -0.0}}, {{-0.0, 300, -0.0}}, {{0, -0.0, 0}}}},
        {"a segment of subnormals", {{{kTiny, -kTiny, -kTiny}}, {{-kTiny, kTiny, 0}}}},
        {"a segment near the largest double", {{{1.7e308, -1.7e308, 1e308}}, {{-1.7e308, 1.7e308, 0}}}},
        {"one vertex", {{{3, -4, 7}}}},
        {"one point four times", {{{5, 5, 5}}, {{5, 5, 5}}, {{5, 5, 5}}, {{5, 5, 5}}}},
        {"no width", {{{0, 0, 0}}, {{6000, 0, 0}}, {{6000, 0, 0}}, {{0, 0, 0}}}},
        {"a hair wide", {{{0, 0, 0}}, {{1e-7, 0, 0}}, {{1e-7, 1e-7, 0}}, {{0, 1e-7, 0}}}},
        {"an infinite corner", {{{0, 0, 0}}, {{kInf, 0, 0}}, {{kInf, 100, 0}}, {{0, 100, 0}}}},
        {"an infinite height", {{{0, 0, kInf}}, {{100, 0, 0}}, {{100, 100, 0}}}},
        {"a corner not a number", {{{0, 0, 0}}, {{kNaN, 0, 0}}, {{100, 100, 0}}, {{0, 100, 0}}}},
        {"a bulge not a number", {{{0, 0, 0}, kNaN}, {{100, 0, 0}}, {{100, 100, 0}}}},
    };
}

class MemberBoundTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the registration is called more than once in a
    // process. The tests further down that build only polylines and boxes do without it.
    void SetUp() override { tessarel::suite::registerEntityClasses(); }
};

// Line members and spans on every axis: bands straight, turned, bent, of no width or length; a
// variable-section beam's and a span's own outline in every shape.
TEST_F(MemberBoundTest, LineMembersAndSpans_AsTheirBoundPolylines)
{
    // The raised axis along y falls from 3000 to 2800, so its two ends disagree about the height
    // of the band. The last three entries give bands with no area or next to none, where a bound
    // may be refused or shrink to a line.
    const Axis axes[] = {
        {"along x", {0, 0, 0}, {6000, 0, 0}, 0.0, 300, 100},
        {"along y, raised", {0, 0, 3000}, {0, 4000, 2800}, 0.0, 200, 0},
        {"turned", {100, 200, 0}, {-3900, 5200, 0}, 0.0, 250, 125},
        {"an arc", {0, 0, 0}, {6000, 0, 0}, 0.4, 300, 150},
        {"an arc the other way", {0, 0, 0}, {0, 6000, 0}, -1.0, 300, 300},
        {"signed zeros", {-0.0, -0.0, -0.0}, {-3000, -0.0, 0}, 0.0, 300, 300},
        {"far out", {-1e7, 3e6, -40}, {-1e7 + 6000, 3e6 + 1, -40}, 0.0, 300, 150},
        {"no width", {0, 0, 0}, {6000, 0, 0}, 0.0, 0.0, 0.0},
        {"no length", {10, 10, 0}, {10, 10, 0}, 0.0, 300, 150},
        {"thinner than a null border", {0, 0, 0}, {6000, 0, 0}, 0.0, 1e-8, 5e-9},
    };
    int compared = 0;
    for (const Axis& a : axes) {
        SCOPED_TRACE(a.what);
        // Each axis gets new members, but within an axis the beam and the span are reused, and
        // each shape's outline replaces the one before it.
        CKvAcLiang beam;
        beam.SetBorder(CGeBorder(a.begin, a.end, a.bulge));
        beam.SetWidth(a.width);
        beam.SetLeftWidth(a.left);
        expectAsItsBoundPolyline(beam);
        CKvAcWall wall;
        wall.SetBorder(CGeBorder(a.begin, a.end, a.bulge));
        wall.SetWidth(a.width);
        expectAsItsBoundPolyline(wall);
        CKvAcLiangKua span;
        span.SetBeginPoint(a.begin);
        span.SetEndPoint(a.end);
        span.SetBulge(a.bulge);
        span.SetWidth(a.width);
        expectAsItsBoundPolyline(span);
        compared += 3;
        for (const Shape& s : shapes()) {
            SCOPED_TRACE(s.what);
            const auto own = polylineOf(s.vertices, s.closed);
            // The beam is compared with SetBJM at 1 and again at 0, with no new outline set in
            // between. A read that heeds this setting differently from GetBound fails in one of
            // the two.
            beam.SetBJM(1);
            beam.SetBoundActual(*own);
            expectAsItsBoundPolyline(beam);
            beam.SetBJM(0);
            expectAsItsBoundPolyline(beam);
            // The span keeps the axis, bulge and width set above while it takes each outline, so
            // both sources are there and the read must choose between them as GetBound does.
            span.SetPolyKua(*own);
            expectAsItsBoundPolyline(span);
            compared += 3;
        }
    }
    // Ten axes, each with 3 plain comparisons and 3 for each of the 27 shapes, make 840. The floor
    // fails the test if the tables shrink below 23 shapes, which would give 720.
    EXPECT_GT(compared, 700);
}

// Areas, columns and bars with outlines of their own; a hanger bar's band; a beam's support, which
// makes its polyline its own way.
TEST_F(MemberBoundTest, AreasColumnsBarsAndSupports_AsTheirBoundPolylines)
{
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.what);
        const auto own = polylineOf(s.vertices, s.closed);
        CKvAcBan slab;
        slab.SetPoly(*own);
        expectAsItsBoundPolyline(slab);
        CKvAcPole column;
        column.SetPoly(*own);
        expectAsItsBoundPolyline(column);
    }
    // A slab and a column that were never given an outline. Whichever answer GetBound gives for
    // them, the read has to give the same one.
    CKvAcBan none;
    expectAsItsBoundPolyline(none);
    CKvAcPole nothing;
    expectAsItsBoundPolyline(nothing);

    // All of unit length, (0.6, 0.8) being the 3-4-5 triangle. The last has a negative zero in x,
    // whose sign can carry into the corners.
    const AcGeVector3d directions[] = {{1, 0, 0}, {0, -1, 0}, {0.6, 0.8, 0}, {-0.0, 1, 0}};
    for (const AcGeVector3d& d : directions) {
        CKvAcDiaoJin bar;
        bar.SetInsertPt(AcGePoint3d(1500, -2500, 300));
        bar.SetVctX(d);
        expectAsItsBoundPolyline(bar);
    }

    // Starts at no spans at all, so the empty support is covered too. Each span begins where the
    // last one ended, and the third is an arc, so supports of three spans or more have a bend in
    // them.
    for (int spans = 0; spans <= 5; ++spans) {
        SCOPED_TRACE(testing::Message() << spans << " spans");
        CKvAcLiangZZ support;
        for (int k = 0; k < spans; ++k)
            support.InsertKua(k, std::make_unique<CKvAcLiangKua>(AcGePoint3d(3000.0 * k, 10.0 * k, 0),
                                                                  AcGePoint3d(3000.0 * (k + 1), 10.0 * (k + 1), 0),
                                                                  k == 2 ? 0.3 : 0.0, 0.0));
        expectAsItsBoundPolyline(support);
    }
    // A support's line bounds no area: the box of its points stands, as the polyline places them.
    const struct {
        const char* what;
        AcGePoint3d begin, end;
    } lines[] = {
        {"in signed zeros", {-0.0, -0.0, -0.0}, {-0.0, 5000, -0.0}},
        {"at an infinite height", {0, 0, kInf}, {6000, 0, kInf}},
        {"at a height not a number", {0, 0, kNaN}, {6000, 0, kNaN}},
        {"to an infinite end", {0, 0, 0}, {kInf, 0, 0}},
        {"far out", {-1e7, 3e6, -40}, {-1e7, 3e6 + 6000, -40}},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.what);
        CKvAcLiangZZ support;
        support.InsertKua(0, std::make_unique<CKvAcLiangKua>(l.begin, l.end, 0.0, 0.0));
        expectAsItsBoundPolyline(support);
    }
}

// A polyline that bounds no area stands as the box of its points where getPointAt places them, in
// the plane of its normal at its elevation; one that bounds an area is that area, in any plane.
TEST(ObjOutlineOfPoly, BoundingNoArea_TheBoxOfItsPointsAsGetPointAtPlacesThem)
{
    std::vector<Shape> cases = shapes();
    std::vector<KvVertex> along;
    // Nineteen points are two runs of eight and three left over. The y values swing ever wider, 0,
    // -40, 80, -120, so the extremes lie near the end, among the points left over.
    for (int i = 0; i < 19; ++i)
        along.push_back({{-0.0 + 250.0 * i, 40.0 * (i % 2 == 0 ? i : -i), 0}});
    cases.push_back({"a zigzag of nineteen, open", along, false});
    std::vector<KvVertex> onALine;
    // Seventeen points are two runs of eight and a single one left over, which is also the
    // farthest point. With y at half of x throughout, they bound no area even when closed.
    for (int i = 0; i < 17; ++i)
        onALine.push_back({{100.0 * i, 50.0 * i, 0}});
    cases.push_back({"seventeen on a line", onALine});
    // On a line, its farthest points at the ends of runs of eight.
    std::vector<KvVertex> ends(onALine.begin(), onALine.begin() + 12);
    // Both points keep y at half of x, so the twelve stay on one line without area. Index 7 ends
    // the first run of eight and index 8 begins the second, and together they stretch the box from
    // -9000 to 20000 in x.
    ends[7].pt = {-9000, -4500, 0};
    ends[8].pt = {20000, 10000, 0};
    cases.push_back({"twelve on a line, the ends inside", ends});
    // Cutting to nine leaves the far point at index 8 as the last one, alone after a full run of
    // eight.
    ends.resize(9);
    cases.push_back({"nine on a line, the ends last", ends, false});
    // Unit normals: upright, tilted, reversed, and lying in the xy plane.
    const AcGeVector3d normals[] = {{0, 0, 1}, {0, 0.6, 0.8}, {0, 0, -1}, {1, 0, 0}};
    int standIns = 0;
    for (const Shape& s : cases)
        for (const AcGeVector3d& normal : normals)
            for (const double elevation : {0.0, -0.0, 1500.0})
                for (const bool closed : {true, false}) {
                    SCOPED_TRACE(testing::Message() << s.what << " normal (" << normal.x << "," << normal.y << ","
                                                    << normal.z << ") at " << elevation << (closed ? ", closed" : ", open"));
                    const auto poly = polylineOf(s.vertices, closed);
                    poly->setNormal(normal);
                    // Set after the vertices are in, so it replaces any height the polyline took
                    // from them.
                    poly->setElevation(elevation);
                    ObjOutline want;
                    // ResignFrom decides which expectation applies. Without an area, the box is
                    // gathered point by point in vertex order through getPointAt, which takes
                    // normal and elevation into account.
                    if (!want.area.ResignFrom(*poly)) {
                        AcDbExtents box;
                        for (unsigned i = 0; i < poly->numVerts(); ++i) {
                            AcGePoint3d pt;
                            poly->getPointAt(i, pt);
                            box.addPoint(pt);
                        }
                        want = tessarel::suite::kernel::outlineOfBox(box);
                        ++standIns;
                    } else {
                        // Begun afresh, since ResignFrom has already filled the area. The exact
                        // outline is made from vertices, elevation and closedness with no normal
                        // passed in, so the same area is expected for each of the four normals.
                        want = ObjOutline();
                        ASSERT_TRUE(tessarel::suite::kernel::exactOutlineOf(poly->vertices(), elevation, closed, want));
                    }
                    expectSameOutline(tessarel::suite::kernel::outlineOfPoly(*poly), want);
                }
    EXPECT_GT(standIns, 150);
}

// A box's outline: the area of setRectangle's polyline where it has one, else the one border
// between its corners.
TEST(ObjOutlineOfBox, AsItsRectanglesPolyline)
{
    const struct {
        const char* what;
        AcGePoint3d lo, hi;
    } boxes[] = {
        {"box", {0, 0, 0}, {300, 600, 5}},
        {"raised", {-50, -70, 3000}, {300, 600, 3100}},
        {"signed zeros", {-0.0, -0.0, -0.0}, {300, 600, 0}},
        {"far out", {1e7, -1e7, 0}, {1e7 + 0.5, -1e7 + 0.25, 0}},
        {"flat along y", {0, 50, 0}, {100, 50, 0}},
        {"flat along x", {50, 0, 0}, {50, 100, 0}},
        {"point", {5, 5, 5}, {5, 5, 5}},
        {"a hair wide", {1e7, 1e7, 0}, {1e7 + 1e-3, 1e7 + 2e-3, 0}},
        {"thinner than a null border", {0, 0, 0}, {1e-7, 1e-7, 0}},
        {"infinite", {-kInf, 0, 0}, {kInf, 10, 0}},
        {"not a number", {kNaN, 0, 0}, {10, 10, 0}},
        {"huge", {-1e308, -1e308, 0}, {1e308, 1e308, 0}},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        const AcDbExtents box(b.lo, b.hi);
        // The corners are read back from the box rather than taken from the table, so the
        // expectation starts from whatever the box holds for a corner that is not a number.
        const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
        ObjOutline want;
        want.box = box;
        AcDbPolyline rectangle;
        tessarel::cad::setRectangle(rectangle, lo.x, lo.y, hi.x, hi.y);
        // A flat box goes straight to the single border without asking ResignFrom: for "flat along
        // y" both y are 50, giving one border from (0, 50) to (100, 50). A NaN differs from
        // everything, so that box does reach ResignFrom.
        if (!(lo.x != hi.x && lo.y != hi.y) || !want.area.ResignFrom(rectangle)) {
            CArray<CGeBorder, const CGeBorder&> borders;
            // Both ends lie at the lower height; the upper corner gives only its x and y. The
            // point box yields a border of no length.
            borders.Add(CGeBorder(lo, AcGePoint3d(hi.x, hi.y, lo.z)));
            want.area.Set(borders);
        }
        const ObjOutline got = tessarel::suite::kernel::outlineOfBox(box);
        // Never exact, even where the rectangle does bound an area. Only this flag, the box and
        // the borders' geometry are held here; expectSameOutline would compare isBox, tags and
        // attached objects as well.
        EXPECT_FALSE(got.exact);
        expectSameBox(got.box, want.box);
        ASSERT_EQ(got.area.GetBorderCount(), want.area.GetBorderCount());
        for (int i = 0; i < got.area.GetBorderCount(); ++i) {
            expectSameBits(got.area.BorderAt(i).GetPointBegin(), want.area.BorderAt(i).GetPointBegin(), "begin");
            expectSameBits(got.area.BorderAt(i).GetPointEnd(), want.area.BorderAt(i).GetPointEnd(), "end");
            EXPECT_EQ(bits(got.area.BorderAt(i).GetBulge()), bits(want.area.BorderAt(i).GetBulge()));
        }
    }
}

} // namespace
