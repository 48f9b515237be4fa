// An outline handed to a polyline, as members hand their bounds and axes to be drawn and measured.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "DrawnAssertions.h"
#include "PolylineAssertions.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGiDrawRecorder.h"
#include "suite/entities/KvOutline.h"
#include "suite/geometry/GeBorder.h"

using tessarel::suite::entities::KvOutline;

// The polyline an outline makes is the one reset and given each vertex in turn: outlines short
// and long, open and closed, onto a new polyline and onto one with vertices and a constant width
// of its own.
TEST(KvOutlineTest, ToPolyline_IsThePolylineGivenEachVertexInTurn)
{
    for (unsigned n : {0u, 1u, 2u, 3u, 4u, 5u, 8u, 9u, 30u})
        for (bool closed : {true, false})
            for (bool used : {false, true}) {
                const std::string what =
                    "n " + std::to_string(n) + (closed ? " closed" : " open") + (used ? " onto a used one" : "");
                KvOutline outline;
                outline.closed = closed;
                for (unsigned i = 0; i < n; ++i)
                    outline.add(AcGePoint3d(100.0 * i, 3.0 * i * i - 0.5, i == 0 ? 250.0 : -1.0 * i),
                                i % 3 == 1 ? 0.5 : (i % 3 == 2 ? -0.125 : 0.0));
                AcDbPolyline made, given;
                for (AcDbPolyline* p : {&made, &given})
                    if (used) {
                        for (unsigned i = 0; i < 5; ++i)
                            p->addVertexAt(i, AcGePoint2d(i, -i), 1.0, 4.0, 6.0);
                        p->setConstantWidth(30.0);
                        p->setElevation(-9.0);
                    }
                outline.toPolyline(made);
                given.reset(false, 0);
                for (unsigned i = 0; i < n; ++i)
                    given.addVertexAt(i, AcGePoint2d(outline.vertices[i].pt.x, outline.vertices[i].pt.y),
                                      outline.vertices[i].bulge);
                given.setClosed(closed);
                given.setElevation(n == 0 ? 0.0 : outline.vertices.front().pt.z);

                ASSERT_EQ(made.numVerts(), given.numVerts()) << what;
                EXPECT_EQ(made.closed(), given.closed()) << what;
                EXPECT_EQ(made.elevation(), given.elevation()) << what;
                EXPECT_TRUE(hasVertices(made, given.vertices())) << what;
            }
}

// An outline read from a polyline is its points where getPointAt places them and its bulges, to
// the bit: short and long, in the plane of any normal at any elevation, signed zeros and points
// not finite.
TEST(KvOutlineTest, FromPolyline_IsEachPointAndBulgeAsThePolylineAnswersThem)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    const AcGeVector3d normals[] = {{0, 0, 1}, {0, 0.6, 0.8}, {0, 0, -1}, {-0.0, -0.0, 1}};
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    int compared = 0;
    for (unsigned n : {0u, 1u, 2u, 7u, 8u, 9u, 17u, 30u})
        for (const AcGeVector3d& normal : normals)
            for (double elevation : {0.0, -0.0, 250.0})
                for (bool closed : {true, false}) {
                    const std::string what = "n " + std::to_string(n) + " normal z " + std::to_string(normal.z) +
                                             " at " + std::to_string(elevation) + (closed ? " closed" : " open");
                    AcDbPolyline poly;
                    for (unsigned i = 0; i < n; ++i) {
                        const double x = i == 3 ? -0.0 : i == 11 ? nan : 100.0 * i - 0.25;
                        const double y = i == 5 ? inf : i == 4 ? -0.0 : 3.0 * i * i;
                        poly.addVertexAt(i, AcGePoint2d(x, y), i % 3 == 1 ? 0.5 : (i % 3 == 2 ? -0.0 : 0.0));
                    }
                    poly.setNormal(normal);
                    poly.setElevation(elevation);
                    poly.setClosed(closed);
                    const KvOutline outline = KvOutline::fromPolyline(poly);
                    EXPECT_EQ(outline.closed, closed) << what;
                    ASSERT_EQ(outline.vertices.size(), n) << what;
                    for (unsigned i = 0; i < n; ++i) {
                        AcGePoint3d pt;
                        double bulge = 0.0;
                        poly.getPointAt(i, pt);
                        poly.getBulgeAt(i, bulge);
                        const auto& v = outline.vertices[i];
                        EXPECT_TRUE(same(v.pt.x, pt.x) && same(v.pt.y, pt.y) && same(v.pt.z, pt.z) && same(v.bulge, bulge))
                            << what << " vertex " << i;
                        ++compared;
                    }
                }
    EXPECT_GT(compared, 1500);
}

// An outline drawn without a polyline is what pline draws of the polyline the outline makes, to
// the bit: short and long, open and closed, on one height or several, signed zeros, bulges too
// small to bend.
TEST(KvOutlineTest, DrawnAsPolyline_IsWhatPlineDrawsOfItsPolyline)
{
    tessarel::cad::DrawRecorder direct, ofPolyline;
    for (unsigned n : {0u, 1u, 2u, 3u, 4u, 5u, 9u})
        for (bool closed : {true, false})
            for (double z0 : {0.0, -0.0, 2750.5}) {
                const std::string what =
                    "n " + std::to_string(n) + (closed ? " closed" : " open") + " z " + std::to_string(z0);
                KvOutline outline;
                outline.closed = closed;
                for (unsigned i = 0; i < n; ++i)
                    outline.add(AcGePoint3d(i == 1 ? -0.0 : 100.0 * i, 3.0 * i * i - 0.5, i == 0 ? z0 : 10.0 * i),
                                i % 4 == 1 ? 0.5 : (i % 4 == 2 ? -1e-12 : (i % 4 == 3 ? 1e-12 : 0.0)));
                KvOutline::drawAsPolyline(&direct, outline.vertices, closed);
                AcDbPolyline poly;
                outline.toPolyline(poly);
                ofPolyline.pline(poly);
                ASSERT_EQ(direct.primitives().size(), ofPolyline.primitives().size()) << what;
                expectSameDrawn(direct.primitives().back(), ofPolyline.primitives().back(), what);
                EXPECT_TRUE(hasSamePointBits(direct.primitives().back(), ofPolyline.primitives().back())) << what;
            }
}

// A band's corners are its border's sides moved across by MoveByZoom, to the bit: straight
// borders every way round, raised and sloping, with signed zeros, far from the origin, bulges too
// small to bend, arcs both ways, coordinates not finite; widths zero, negative and uneven. A null
// border has none.
TEST(KvOutlineTest, BandCorners_AreTheBordersSidesMovedAcross)
{
    auto bits = [](const AcGePoint3d& p, const AcGePoint3d& q) {
        return std::memcmp(&p.x, &q.x, sizeof(double)) == 0 && std::memcmp(&p.y, &q.y, sizeof(double)) == 0 &&
               std::memcmp(&p.z, &q.z, sizeof(double)) == 0;
    };
    const CGeBorder borders[] = {
        CGeBorder({0, 0, 0}, {2000, 0, 0}),
        CGeBorder({2000, 0, 0}, {0, 0, 0}),
        CGeBorder({-0.0, 0, -0.0}, {0, 3000, -0.0}),
        CGeBorder({100, 200, 300}, {-2345.6789, 1234.5, 300}),
        CGeBorder({0, 0, 0}, {1000, 1000, 500}),
        CGeBorder({1e7 + 0.1, -3e6 + 0.7, 0}, {1e7 + 2345.6789, -3e6 + 123.4, 0}),
        CGeBorder({0, 0, 0}, {0.002, 0.001, 0}),
        CGeBorder({0, 0, 0}, {4000, 0, 0}, 1e-12),
        CGeBorder({0, 0, 0}, {4000, 0, 0}, -1e-12),
        CGeBorder({0, 0, 0}, {4000, 0, 0}, 0.4),
        CGeBorder({4000, 0, 0}, {0, 0, 0}, -0.4),
        CGeBorder({0, 0, 0}, {1000, 0, 0}, 2.0),
        CGeBorder({std::nan(""), 0, 0}, {1000, 0, 0}),
        CGeBorder({0, -0.0, 0}, {HUGE_VAL, 10, 0}),
    };
    const std::pair<double, double> widths[] = {{100, 100}, {0, 200}, {200, 0}, {0, 0}, {-50, 150}, {33.3, 0.1}, {900, 900}};
    for (const CGeBorder& border : borders)
        for (const auto& [leftWidth, rightWidth] : widths) {
            const std::string what = "border from " + std::to_string(border.GetPointBegin().x) + " bulge " +
                                     std::to_string(border.GetBulge()) + ", widths " + std::to_string(leftWidth) +
                                     " / " + std::to_string(rightWidth);
            CGeBorder leftSide = border, rightSide = border;
            const AcGeVector3d left = border.GetLeftVector();
            if (leftWidth != 0.0)
                leftSide.MoveByZoom(left, leftWidth);
            if (rightWidth != 0.0)
                rightSide.MoveByZoom(-left, rightWidth);
            std::array<tessarel::suite::entities::KvVertex, 4> corners;
            ASSERT_TRUE(KvOutline::bandCorners(border, leftWidth, rightWidth, corners)) << what;
            EXPECT_TRUE(bits(corners[0].pt, leftSide.GetPointBegin())) << what;
            EXPECT_TRUE(bits(corners[1].pt, leftSide.GetPointEnd())) << what;
            EXPECT_TRUE(bits(corners[2].pt, rightSide.GetPointEnd())) << what;
            EXPECT_TRUE(bits(corners[3].pt, rightSide.GetPointBegin())) << what;
            EXPECT_EQ(corners[0].bulge, leftSide.GetBulge()) << what;
            EXPECT_EQ(corners[1].bulge, 0.0) << what;
            EXPECT_EQ(corners[2].bulge, -rightSide.GetBulge()) << what;
            EXPECT_EQ(corners[3].bulge, 0.0) << what;
        }
    std::array<tessarel::suite::entities::KvVertex, 4> untouched;
    untouched.fill({{7, 8, 9}, 0.5});
    EXPECT_FALSE(KvOutline::bandCorners(CGeBorder({5, 5, 0}, {5, 5, 0}), 100, 100, untouched));
    EXPECT_EQ(untouched[2].pt, AcGePoint3d(7, 8, 9));
}
