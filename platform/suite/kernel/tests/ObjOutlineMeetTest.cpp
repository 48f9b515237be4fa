// Whether two outlines meet within a tolerance, against the walk over every pair of borders that
// the test skips pairs of (pairs of straight borders whose boxes lie too far apart); and whether
// one reaches into the other, against the test of every standing point without box shortcuts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../src/ObjOutline.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

namespace {

using tessarel::suite::kernel::boxAroundPoly;
using tessarel::suite::kernel::boxMayMeet;
using tessarel::suite::kernel::comesWithin;
using tessarel::suite::kernel::distanceTo;
using tessarel::suite::kernel::ObjOutline;
using tessarel::suite::kernel::outlineOfBox;
using tessarel::suite::kernel::outlineOfPoly;
using tessarel::suite::kernel::outlinesMeet;

// Every pair of borders: crossing, else the nearest of each border's ends and middle to the other.
double everyPairDistance(const CGeArea& a, const CGeArea& b)
{
    double best = HUGE_VAL;
    AcGePoint3dArray pts;
    for (int i = 0; i < a.GetBorderCount(); ++i) {
        const CGeBorder ba = a.GetBorder(i);
        for (int j = 0; j < b.GetBorderCount(); ++j) {
            const CGeBorder bb = b.GetBorder(j);
            int count = 0;
            if (ba.IntersectWith(bb, count, pts, 1e-6) > 0)
                return 0.0;
            for (const CGeBorder* from : {&ba, &bb}) {
                const CGeBorder& to = from == &ba ? bb : ba;
                best = std::min({best, to.GetClosestDist(from->GetPointBegin(), 0),
                                 to.GetClosestDist(from->GetPointEnd(), 0),
                                 to.GetClosestDist(from->GetPointLCent(), 0)});
            }
        }
    }
    return best;
}

bool inside(const CGeArea& area, const AcGePoint3d& pt)
{
    return area.IsPtOut(pt, 1e-6) == 0;
}

// The same question answered without skipping a pair.
bool meetByEveryPair(const ObjOutline& a, const ObjOutline& b, double tol)
{
    AcGePoint3dArray va, vb;
    a.area.GetVertexs(va);
    b.area.GetVertexs(vb);
    if (inside(a.area, vb[0]) || inside(b.area, va[0]))
        return true;
    return everyPairDistance(a.area, b.area) <= tol;
}

// One reaches more than depth into the other: every point standing for from (vertices, border
// middles, and the points just over depth inside each middle that lie inside from) tested
// against the whole of into, with no box shortcut.
bool reachesByEveryPoint(const ObjOutline& into, const ObjOutline& from, double depth)
{
    std::vector<AcGePoint3d> pts;
    const double inward = from.area.GetPlaneVct().z < 0 ? -1.0 : 1.0;
    for (int i = 0; i < from.area.GetBorderCount(); ++i) {
        const CGeBorder b = from.area.GetBorder(i);
        pts.push_back(b.GetPointBegin());
        pts.push_back(b.GetPointLCent());
    }
    for (int i = 0; i < from.area.GetBorderCount(); ++i) {
        const CGeBorder b = from.area.GetBorder(i);
        const AcGePoint3d deeper = b.GetPointLCent() + b.GetLeftVector() * (inward * (depth + 1e-3));
        if (inside(from.area, deeper))
            pts.push_back(deeper);
    }
    for (const AcGePoint3d& p : pts) {
        double nearest = HUGE_VAL;
        for (int i = 0; i < into.area.GetBorderCount(); ++i)
            nearest = std::min(nearest, into.area.GetBorder(i).GetClosestDist(p, 0));
        if (nearest > depth && into.area.IsPtOut(p, -1.0) == 0)
            return true;
    }
    return false;
}

ObjOutline outline(std::initializer_list<AcGePoint2d> pts, double bulgeOfFirst = 0.0)
{
    AcDbPolyline poly;
    unsigned i = 0;
    for (const AcGePoint2d& p : pts) {
        poly.addVertexAt(i, p, i == 0 ? bulgeOfFirst : 0.0);
        ++i;
    }
    poly.setClosed(true);
    return outlineOfPoly(poly);
}

ObjOutline square(double x, double y, double side)
{
    return outline({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

// A rectangle along x and y from its corner start (0 to 3), its corners in either sense.
ObjOutline rect(double x0, double y0, double x1, double y1, int start, bool clockwise)
{
    AcGePoint2d corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (clockwise)
        std::swap(corners[1], corners[3]);
    AcDbPolyline poly;
    for (unsigned i = 0; i < 4; ++i)
        poly.addVertexAt(i, corners[(i + start) % 4]);
    poly.setClosed(true);
    return outlineOfPoly(poly);
}

// The same outline not known as a box, answered by the border walk.
ObjOutline asWalk(ObjOutline o)
{
    o.isBox = false;
    return o;
}

TEST(ObjOutlineMeet, AgreesWithEveryPairWalk_AtGapsAroundTheTolerance)
{
    const double tols[] = {0.0, 1e-6, 0.5, 1.0, 5.0};
    const double slack = 1e-6;
    const ObjOutline room = square(0, 0, 100);
    // A triangle with its round side first (a half circle bulging out below its chord).
    const ObjOutline rounded = outline({{0, 0}, {100, 0}, {50, 80}}, 1.0);
    int met = 0, apart = 0;
    for (double tol : tols) {
        const double gaps[] = {-10.0, 0.0, tol / 2, tol, tol + 1e-9, tol + slack / 2, tol + slack,
                               tol + 3 * slack, 2 * tol + 2e-6, tol + 1.0, 50.0};
        for (double g : gaps) {
            const std::string at = " tol " + std::to_string(tol) + " gap " + std::to_string(g);
            const struct {
                const char* name;
                const ObjOutline& a;
                ObjOutline b;
            } cases[] = {
                {"side by side", room, square(100 + g, 20, 30)},
                {"corner to corner", room, square(100 + g, 100 + g, 30)},
                {"above, overlapping in x", room, square(-10, 100 + g, 120)},
                {"diamond at the corner", room, outline({{100 + g, 100}, {110 + g, 90}, {120 + g, 100}, {110 + g, 110}})},
                {"nested", room, square(10 + g, 10 + g, 20)},
                {"round side below", rounded, square(20, -50 - g - 30, 30)},
                {"round side beside", rounded, square(100 + g, -60, 30)},
                {"far from the origin", square(1e5, 2e5, 100), square(1e5 + 100 + g, 2e5 + 20, 30)},
            };
            for (const auto& c : cases) {
                const bool want = meetByEveryPair(c.a, c.b, tol);
                EXPECT_EQ(outlinesMeet(c.a, c.b, tol), want) << c.name << at;
                EXPECT_EQ(outlinesMeet(c.b, c.a, tol), want) << c.name << at << " swapped";
                ++(want ? met : apart);
            }
        }
    }
    // The gaps straddle the tolerance: both answers come up.
    EXPECT_GT(met, 50);
    EXPECT_GT(apart, 50);
}

// Outlines that are their boxes (rectangles along x and y, lines along x or y) are answered by
// the distance of their boxes: every answer is the border walk's (the same outlines not known
// as boxes) and the every-pair walk's, at gaps straddling the tolerance and the slack the box
// distance leaves to the walk.
TEST(ObjOutlineMeet, BoxOutlines_AnswerAsTheBorderWalk)
{
    const double tols[] = {0.0, 1e-6, 1e-3, 2e-3, 0.5, 5.0, 100.0};
    auto line = [](double x0, double y0, double x1, double y1) {
        return outlineOfBox(AcDbExtents(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
    };
    int met = 0, apart = 0;
    for (double tol : tols) {
        const double diagonal = tol / std::sqrt(2.0);
        const double gaps[] = {-150.0, -10.0, -1e-9, 0.0, 1e-9, tol / 2, tol - 2e-3, tol - 1e-3, tol - 5e-4,
                               tol - 1e-9, tol, tol + 1e-9, tol + 5e-4, tol + 1e-3, tol + 2e-3, tol + 1.0, 300.0};
        for (double g : gaps) {
            const std::string at = " tol " + std::to_string(tol) + " gap " + std::to_string(g);
            const double dg = diagonal + (g - tol) / std::sqrt(2.0);
            const ObjOutline room = rect(0, 0, 100, 100, 0, false);
            const struct {
                const char* name;
                ObjOutline a, b;
            } cases[] = {
                {"side by side", room, rect(100 + g, 20, 130 + g, 50, 1, false)},
                {"below, wider", room, rect(-20, -40 - g, 120, -g, 2, true)},
                {"corner to corner", room, rect(100 + dg, 100 + dg, 130 + dg, 140 + dg, 3, false)},
                {"corner to corner, lower left", room, rect(-30 - dg, -30 - dg, -dg, -dg, 0, true)},
                {"nested", room, rect(10 + g, 10 + g, 30 + g, 30 + g, 0, false)},
                {"crossing bars", rect(0, 40, 100, 60, 1, false), rect(40 + g, -50, 60 + g, 150, 2, false)},
                {"the same box", room, rect(0, 0, 100, 100, 2, true)},
                {"box stand-in", room, outlineOfBox(AcDbExtents(AcGePoint3d(100 + g, 0, 0), AcGePoint3d(200 + g, 5, 0)))},
                {"far from the origin", rect(1e5, 2e5, 1e5 + 300, 2e5 + 600, 0, false),
                 rect(1e5 + 300 + g, 2e5 + 600 + g, 1e5 + 800 + g, 2e5 + 900 + g, 3, true)},
                {"line beside", room, line(100 + g, 20, 100 + g, 80)},
                {"line below, reaching across", room, line(-50, -g, 150, -g)},
                {"line from beyond the corner", room, line(100 + dg, 100 + dg, 300, 100 + dg)},
                {"lines end to end", line(0, 0, 100, 0), line(100 + g, 0, 200 + g, 0)},
                {"line across a line", line(0, 0, 100, 0), line(50, g, 50, 100 + g)},
                {"lines side by side", line(0, 0, 0, 100), line(g, 30, g, 60)},
            };
            for (const auto& c : cases) {
                ASSERT_TRUE(c.a.isBox && c.b.isBox) << c.name << at;
                const bool want = outlinesMeet(asWalk(c.a), asWalk(c.b), tol);
                EXPECT_EQ(want, meetByEveryPair(c.a, c.b, tol)) << c.name << at;
                EXPECT_EQ(outlinesMeet(c.a, c.b, tol), want) << c.name << at;
                EXPECT_EQ(outlinesMeet(c.b, c.a, tol), want) << c.name << at << " swapped";
                ++(want ? met : apart);
            }
        }
    }
    EXPECT_GT(met, 200);
    EXPECT_GT(apart, 200);
    // No other outline is answered by its box.
    EXPECT_FALSE(outline({{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}}).isBox);
    EXPECT_FALSE(outline({{50, 0}, {100, 50}, {50, 100}, {0, 50}}).isBox);
    EXPECT_FALSE(outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0.5).isBox);
    EXPECT_FALSE(line(5, 5, 5, 5).isBox);
}

// Rectangles along x and y whose insides overlap, touch or just miss, far from the origin or
// not, answer as the border walk does (the same outlines not known as boxes), at overlaps and
// gaps straddling the slack below which the walk decides.
TEST(ObjOutlineMeet, OverlappingBoxOutlines_AnswerAsTheBorderWalk)
{
    int met = 0, apart = 0, cases = 0;
    auto check = [&](const ObjOutline& a, const ObjOutline& b, double tol, const std::string& at) {
        ASSERT_TRUE(a.isBox && b.isBox) << at;
        const bool want = outlinesMeet(asWalk(a), asWalk(b), tol);
        EXPECT_EQ(outlinesMeet(a, b, tol), want) << at;
        EXPECT_EQ(outlinesMeet(b, a, tol), want) << at << " swapped";
        ++(want ? met : apart);
        ++cases;
    };
    // Overlaps (negative: gaps) along x and y, around the slack of 1e-3.
    const double overlaps[] = {-2e-3, -1e-3, -5e-4, -1e-9, 0.0, 1e-9, 5e-4, 1e-3 - 1e-9, 1e-3, 1e-3 + 1e-9,
                               1.5e-3, 2e-3, 1.0, 40.0};
    const double tols[] = {0.0, 1e-6, 5e-4, 1e-3, 2e-3};
    const double origins[] = {0.0, -3e3, 1e5, 1e7, -1e9};
    int turn = 0;
    for (double origin : origins)
        for (double tol : tols)
            for (double ox : overlaps)
                for (double oy : overlaps) {
                    const std::string at = " origin " + std::to_string(origin) + " tol " + std::to_string(tol) +
                                           " overlaps " + std::to_string(ox) + ", " + std::to_string(oy);
                    const double x = origin, y = origin / 2;
                    const ObjOutline room = rect(x, y, x + 100, y + 60, turn % 4, turn % 2 == 1);
                    ++turn;
                    // Beside the room's upper right corner, a bar across it, one within it.
                    check(room, rect(x + 100 - ox, y + 60 - oy, x + 130, y + 90, turn % 4, turn % 3 == 0), tol,
                          "corner" + at);
                    check(room, rect(x + 30, y + 60 - oy, x + 40 + std::max(ox, 0.0), y + 200, turn % 4, false), tol,
                          "bar from above" + at);
                    check(rect(x, y + 20, x + 100, y + 40, 0, false),
                          rect(x + 100 - ox, y + 40 - oy, x + 160, y + 45, turn % 4, true), tol, "bar end" + at);
                }
    // Random rectangles of a floor's sizes, many of them overlapping.
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> at(0.0, 2000.0), size(1e-3, 900.0);
    for (int i = 0; i < 3000; ++i) {
        const double x0 = at(random), y0 = at(random), x1 = at(random), y1 = at(random);
        const ObjOutline a = rect(x0, y0, x0 + size(random), y0 + size(random), i % 4, i % 2 == 0);
        const ObjOutline b = rect(x1, y1, x1 + size(random), y1 + size(random), (i / 4) % 4, i % 3 == 0);
        check(a, b, i % 5 == 0 ? 1e-6 : 0.0, " random " + std::to_string(i));
    }
    EXPECT_GT(met, 2000);
    EXPECT_GT(apart, 2000);
    EXPECT_GT(cases, 10000);
}

// Box outlines that touch at a side or a corner, overlap or miss by a few units in the last place,
// or miss by gaps within the box slack, answer as the border walk does at tolerances up to the
// slack, near and far from the origin, boxes and lines alike, in several start corners and senses.
TEST(ObjOutlineMeet, TouchingBoxOutlines_AnswerAsTheBorderWalk)
{
    auto line = [](double x0, double y0, double x1, double y1) {
        return outlineOfBox(AcDbExtents(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
    };
    auto ulps = [](double v, int n) {
        for (int i = 0; i < std::abs(n); ++i)
            v = std::nextafter(v, n > 0 ? HUGE_VAL : -HUGE_VAL);
        return v;
    };
    int met = 0, apart = 0, turn = 0;
    for (double origin : {0.0, -3e3, 1e5, 1e7, 2e8, -1e9})
        for (double tol : {0.0, 1e-9, 1e-6, 5e-4, 1e-3})
            for (double gap : {0.0, 2e-6, 5e-4})
            for (int n : {-3, -1, 0, 1, 3}) {
                const double x = origin, y = origin / 2, right = ulps(x + 100 + gap, n), top = ulps(y + 60 + gap, n);
                const ObjOutline room = rect(x, y, x + 100, y + 60, turn % 4, turn % 2 == 1);
                ++turn;
                const struct {
                    const char* name;
                    ObjOutline a, b;
                } cases[] = {
                    {"side by side", room, rect(right, y + 10, x + 130, y + 50, turn % 4, false)},
                    {"side by side, longer", room, rect(right, y - 10, x + 130, y + 70, (turn + 1) % 4, true)},
                    {"corner to corner", room, rect(right, top, x + 130, y + 90, (turn + 2) % 4, false)},
                    {"on top, along it", room, rect(x + 20, top, x + 100, y + 61, turn % 4, true)},
                    {"bar end on a bar", rect(x, y + 20, x + 100, y + 40, 0, false), rect(right, y, x + 106, y + 60, 2, false)},
                    {"line on the side", room, line(right, y + 10, right, y + 50)},
                    {"line from the corner", room, line(right, top, x + 300, top)},
                    {"lines end to end", line(x, y, x + 100, y), line(right, y, x + 200, y)},
                    {"line ending on a line", line(x, y, x + 100, y), line(x + 50, ulps(y + gap, n), x + 50, y + 100)},
                };
                for (const auto& c : cases) {
                    const std::string at = std::string(c.name) + " origin " + std::to_string(origin) + " tol " +
                                           std::to_string(tol) + " gap " + std::to_string(gap) + " ulps " +
                                           std::to_string(n);
                    ASSERT_TRUE(c.a.isBox && c.b.isBox) << at;
                    const bool want = outlinesMeet(asWalk(c.a), asWalk(c.b), tol);
                    EXPECT_EQ(outlinesMeet(c.a, c.b, tol), want) << at;
                    EXPECT_EQ(outlinesMeet(c.b, c.a, tol), want) << at << " swapped";
                    ++(want ? met : apart);
                }
            }
    EXPECT_GT(met, 1000);
    EXPECT_GT(apart, 200);
}

// Two outlines, asked both ways round.
struct ReachCase {
    const char* name;
    const ObjOutline& a;
    ObjOutline b;
};

TEST(ObjOutlineMeet, ReachInsideAgreesWithEveryPointTest_AtDepthsAroundTheOffset)
{
    // Each outline is asked at several depths in turn, and again at the first: what it keeps
    // of one depth must not answer for another.
    const double depths[] = {1e-4, 0.5, 10.0, 10.0 - 1e-3, 10.0 + 1e-3, 40.0, 10.0};
    const ObjOutline bar = square(0, 0, 100);
    // An L whose inner corner stands near the middle of its box, and a half circle on a chord.
    const ObjOutline ell = outline({{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}});
    const ObjOutline rounded = outline({{0, 0}, {100, 0}}, 1.0);
    const ObjOutline clockwise = outline({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    int met = 0, apart = 0;
    for (double depth : depths) {
        const double shifts[] = {0.0, 0.1, depth / 2, depth - 1e-6, depth, depth + 1e-6, 2 * depth, 50.0, 95.0, 101.0};
        for (double d : shifts) {
            const std::string at = " depth " + std::to_string(depth) + " shift " + std::to_string(d);
            const ReachCase cases[] = {
                {"bars side by side", bar, square(d, 0, 100)},
                {"bars corner to corner", bar, square(d, d, 100)},
                {"thin bar over a wide one", bar, outline({{d, 40}, {d + 100, 40}, {d + 100, 60}, {d, 60}})},
                {"bar into the arm of an L", ell, square(d - 20, 35, 20)},
                {"bar in the L's inner corner", ell, square(30 + d / 4, 30 + d / 4, 30)},
                {"bar under the round side", rounded, square(20, -d, 60)},
                {"clockwise outline", clockwise, square(d, 0, 100)},
                {"far from the origin", square(1e5, 2e5, 100), square(1e5 + d, 2e5 + 20, 30)},
            };
            for (const auto& c : cases) {
                const bool want = reachesByEveryPoint(c.a, c.b, depth) || reachesByEveryPoint(c.b, c.a, depth);
                EXPECT_EQ(outlinesMeet(c.a, c.b, -depth), want) << c.name << at;
                EXPECT_EQ(outlinesMeet(c.b, c.a, -depth), want) << c.name << at << " swapped";
                ++(want ? met : apart);
            }
        }
    }
    EXPECT_GT(met, 50);
    EXPECT_GT(apart, 50);
}

// The box settles points beyond it by more than the radius, and an outline that is its box the
// points whose distance to the box is clear of the radius: every answer is the distance's.
TEST(ObjOutlineMeet, ComesWithin_AsTheDistanceToTheOutline)
{
    const ObjOutline room = square(0, 0, 100);
    const ObjOutline rounded = outline({{0, 0}, {100, 0}, {50, 80}}, 1.0); // bulges to y = -50
    const ObjOutline repeated = outline({{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}});
    const ObjOutline segment = outlineOfBox(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    const ObjOutline dot = outlineOfBox(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0)));
    const ObjOutline thin = outlineOfBox(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 1e-3, 0)));
    const ObjOutline clockwise = rect(0, 0, 100, 100, 2, true);
    const ObjOutline distant = square(1e5, -2e5, 100), farther = square(3e11, 1e12, 100);
    const ObjOutline farthest = square(-4e14, 2e14, 100);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
    const struct {
        const char* name;
        const ObjOutline& o;
        AcGePoint3d at; // where the 0..100 square of the points below lies
    } outlines[] = {{"square", room, {}},
                    {"round side", rounded, {}},
                    {"repeated vertices", repeated, {}},
                    {"segment box", segment, {}},
                    {"point box", dot, {}},
                    {"none", ObjOutline(), {}},
                    {"thin box", thin, {}},
                    {"clockwise box", clockwise, {}},
                    {"far box", distant, {1e5, -2e5, 0}},
                    {"farther box", farther, {3e11, 1e12, 0}},
                    {"farthest box", farthest, {-4e14, 2e14, 0}}};
    const double radii[] = {-1.0, 0.0, 1e-6, 1e-3, 1.0, 5.0, 100.0, inf, nan};
    int near = 0, far = 0;
    for (const auto& c : outlines)
        for (double r : radii)
            for (double off : {-r - 1.0, -r, -1e-9, 0.0, 1e-9, r / 2, r - 1e-9, r, r + 1e-9, r + 5e-4, r + 1e-3,
                               r + 2e-3, r + 1.0, 1e4}) {
                // Points beyond each side and corner of the box (0..100 square), at off from it,
                // and inside it; and points not finite.
                const AcGePoint3d pts[] = {{100 + off, 50, 0},   {-off, 50, 0},      {50, 100 + off, 0},
                                           {50, -off, 0},        {50, -50 - off, 0}, {100 + off, 100 + off, 0},
                                           {-off, -off, 0},      {50, 50, 0},        {1e5 + off, 0, 0},
                                           {100 + off, -off, 0}, {nan, 50, 0},       {50, inf, 0}};
                for (const AcGePoint3d& q : pts) {
                    const AcGePoint3d p(q.x + c.at.x, q.y + c.at.y, 0);
                    const bool want = distanceTo(c.o, p) <= r;
                    EXPECT_EQ(comesWithin(c.o, p, r), want)
                        << c.name << " radius " << r << " at " << p.x << "," << p.y;
                    ++(want ? near : far);
                }
            }
    EXPECT_GT(near, 100);
    EXPECT_GT(far, 100);
}

// A candidate ruled out by the box around its bound, before its outline is built, is one the
// full test rejects (both ways round, as the reach test is asked): random bounds of one to six
// vertices, some with arcs, some without width, beside each side and corner of the queries at
// gaps straddling the tolerance.
TEST(ObjOutlineMeet, BoxAroundBound_RulesOutOnlyWhatTheOutlineTestRejects)
{
    const ObjOutline segment = outlineOfBox(AcDbExtents(AcGePoint3d(0, 50, 0), AcGePoint3d(100, 50, 0)));
    const struct {
        const char* name;
        ObjOutline q;
    } queries[] = {{"square", square(0, 0, 100)},
                   {"round side below", outline({{0, 0}, {100, 0}, {50, 80}}, 1.0)},
                   {"segment", segment}};
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> verts(1, 6);
    auto bound = [&](AcDbPolyline& poly, double x0, double y0, double w, double h) {
        const int n = verts(rng);
        const bool arcs = unit(rng) < 0.4;
        AcGePoint2d at;
        for (int i = 0; i < n; ++i) {
            // Some vertices repeat the one before; arcs bulge either way, up to well past a half circle.
            if (i == 0 || unit(rng) >= 0.15)
                at = AcGePoint2d(x0 + w * unit(rng), y0 + h * unit(rng));
            poly.addVertexAt(static_cast<unsigned>(i), at, arcs ? 3.0 * unit(rng) - 1.5 : 0.0);
        }
        poly.setClosed(true);
    };
    int ruledOut = 0, met = 0, cases = 0;
    for (double tol : {-5.0, -1e-3, 0.0, 1e-6, 0.5, 5.0}) {
        for (double g : {-50.0, -5.001, -5.0, -4.999, -1e-3, 0.0, 1e-9, 1e-6, 5e-4, 1e-3, 2e-3, 0.5, 1.0, 5.0,
                         5.0 + 1e-9, 5.001, 20.0}) {
            for (int k = 0; k < 12; ++k) {
                const double w = k % 4 == 0 ? 0.0 : 40.0 * unit(rng), h = k % 4 == 1 ? 0.0 : 40.0 * unit(rng);
                const double along = -20.0 + 120.0 * unit(rng);
                // Beside the right, top, left and bottom sides of the 0..100 box, and past its corner.
                const AcGePoint2d origins[] = {{100 + g, along}, {along, 100 + g}, {-g - w, along},
                                               {along, -g - h}, {100 + g, 100 + g}};
                AcDbPolyline poly;
                bound(poly, origins[k % 5].x, origins[k % 5].y, w, h);
                const ObjOutline o = outlineOfPoly(poly);
                const AcDbExtents around = boxAroundPoly(poly);
                ASSERT_FALSE(around.isEmpty());
                ASSERT_FALSE(o.empty()) << "a bound with a vertex gives an outline";
                const AcGePoint3d lo = around.minPoint(), hi = around.maxPoint();
                EXPECT_TRUE(o.box.minPoint().x >= lo.x && o.box.minPoint().y >= lo.y && o.box.maxPoint().x <= hi.x &&
                            o.box.maxPoint().y <= hi.y)
                    << "tol " << tol << " gap " << g << " case " << k;
                for (const auto& q : queries) {
                    const bool meets = outlinesMeet(q.q, o, tol);
                    ++cases;
                    met += meets;
                    if (boxMayMeet(q.q, around, tol))
                        continue;
                    ++ruledOut;
                    EXPECT_FALSE(meets) << q.name << " tol " << tol << " gap " << g << " case " << k;
                    EXPECT_FALSE(tol < 0.0 && outlinesMeet(o, q.q, tol))
                        << q.name << " swapped, tol " << tol << " gap " << g << " case " << k;
                }
            }
        }
    }
    // Most are ruled out, and enough are left to the full test that both of its answers come up.
    EXPECT_GT(ruledOut, cases / 3);
    EXPECT_GT(met, 200);
    EXPECT_GT(cases - ruledOut - met, 200);
}

} // namespace
