// What entities draw through the recording drawing context: the primitives and the traits they
// are drawn with, as the host's SVG export and the module's own entities read them.
#include <gtest/gtest.h>

#include <numbers>

#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbText.h"
#include "cad/AcGiDrawRecorder.h"

using tessarel::cad::DrawnPrimitive;
using tessarel::cad::DrawRecorder;

// An entity drawing a band in its own colour over its own geometry, as the module's bars do.
class DrawProbeBand : public AcDbPolyline {
public:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override
    {
        worldDraw->subEntityTraits().setColor(21);
        AcDbPolyline band;
        for (unsigned i = 0; i < numVerts(); ++i) {
            AcGePoint2d p;
            getPointAt(i, p);
            band.addVertexAt(i, p, 0.0, 50.0, 50.0);
        }
        band.worldDraw(worldDraw);
        return true;
    }
};

TEST(EntityDrawTest, EachKindDrawsItsPrimitiveInTheEntitysColour)
{
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    line.setColorIndex(1);
    AcDbArc arc(AcGePoint3d(0, 0, 0), 5.0, 0.0, std::numbers::pi);
    AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.0);
    AcDbText text(AcGePoint3d(3, 4, 0), L"KL1", AcDbObjectId::kNull, 250.0);
    DrawRecorder recorder;
    for (AcDbEntity* e : std::initializer_list<AcDbEntity*>{&line, &arc, &circle, &text})
        EXPECT_TRUE(recorder.draw(e));

    const auto& drawn = recorder.primitives();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, DrawnPrimitive::Kind::Polyline);
    EXPECT_EQ(drawn[0].color, 1);
    ASSERT_EQ(drawn[0].points.size(), 2u);
    EXPECT_EQ(drawn[0].points[1], AcGePoint3d(10, 0, 0));
    EXPECT_EQ(drawn[1].kind, DrawnPrimitive::Kind::Arc);
    EXPECT_EQ(drawn[1].color, 256) << "by layer";
    EXPECT_NEAR(drawn[1].sweep, std::numbers::pi, 1e-12);
    EXPECT_EQ(drawn[1].startVector, AcGeVector3d(1, 0, 0));
    EXPECT_EQ(drawn[2].kind, DrawnPrimitive::Kind::Circle);
    EXPECT_EQ(drawn[2].radius, 2.0);
    EXPECT_EQ(drawn[3].kind, DrawnPrimitive::Kind::Text);
    EXPECT_EQ(drawn[3].text, L"KL1");
    EXPECT_EQ(drawn[3].height, 250.0);
}

TEST(EntityDrawTest, Polyline_DrawsItsVerticesBulgesAndWidths)
{
    AcDbPolyline pline;
    pline.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 1.0, 2.0);
    pline.addVertexAt(1, AcGePoint2d(10, 0));
    pline.addVertexAt(2, AcGePoint2d(10, 10));
    pline.setClosed(true);
    DrawRecorder recorder;
    recorder.draw(&pline);
    ASSERT_EQ(recorder.primitives().size(), 1u);
    const DrawnPrimitive& p = recorder.primitives()[0];
    EXPECT_EQ(p.kind, DrawnPrimitive::Kind::Pline);
    EXPECT_TRUE(p.closed);
    ASSERT_EQ(p.points.size(), 3u);
    EXPECT_EQ(p.bulges[0], 0.5);
    EXPECT_EQ(p.startWidths[0], 1.0);
    EXPECT_EQ(p.endWidths[0], 2.0);
}

TEST(EntityDrawTest, TraitsSetWhileDrawing_ApplyToWhatIsDrawnAfter)
{
    DrawProbeBand bar;
    bar.addVertexAt(0, AcGePoint2d(0, 0));
    bar.addVertexAt(1, AcGePoint2d(0, 900));
    DrawRecorder recorder;
    recorder.draw(&bar);
    ASSERT_EQ(recorder.primitives().size(), 1u);
    EXPECT_EQ(recorder.primitives()[0].color, 21);
    EXPECT_EQ(recorder.primitives()[0].startWidths[0], 50.0);
}
