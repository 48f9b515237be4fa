// An outline handed to a polyline, as members hand their bounds and axes to be drawn and measured.
#include <gtest/gtest.h>

#include <string>

#include "DrawnAssertions.h"
#include "PolylineAssertions.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGiDrawRecorder.h"
#include "suite/entities/KvOutline.h"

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
