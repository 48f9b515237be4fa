// Lines, arcs, circles, texts and dimensions: their classes, parameters, extents and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "PointAssertions.h"
#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbDimension.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbMText.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbRay.h"
#include "cad/AcDbText.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePlane.h"
#include "cad/AdsRb.h"

namespace {
constexpr double kPi = std::numbers::pi;
} // namespace

TEST(EntityCurveTest, RuntimeClasses_NamesDxfNamesAndParents)
{
    struct Case {
        AcRxClass* cls;
        const wchar_t* name;
        const wchar_t* dxfName;
        bool curve;
    } cases[] = {
        {AcDbLine::desc(), L"AcDbLine", L"LINE", true},
        {AcDbArc::desc(), L"AcDbArc", L"ARC", true},
        {AcDbCircle::desc(), L"AcDbCircle", L"CIRCLE", true},
        {AcDbPolyline::desc(), L"AcDbPolyline", L"LWPOLYLINE", true},
        {AcDbRay::desc(), L"AcDbRay", L"RAY", true},
        {AcDbText::desc(), L"AcDbText", L"TEXT", false},
        {AcDbMText::desc(), L"AcDbMText", L"MTEXT", false},
        {AcDbRotatedDimension::desc(), L"AcDbRotatedDimension", L"DIMENSION", false},
        {AcDbAlignedDimension::desc(), L"AcDbAlignedDimension", L"DIMENSION", false},
    };
    for (const Case& c : cases) {
        // A null class has to stop the test here, since the lines below dereference it.
        ASSERT_NE(c.cls, nullptr) << std::wstring(c.name).size();
        EXPECT_STREQ(c.cls->name(), c.name);
        EXPECT_STREQ(c.cls->dxfName(), c.dxfName);
        EXPECT_TRUE(c.cls->isDerivedFrom(AcDbEntity::desc()));
        EXPECT_EQ(c.cls->isDerivedFrom(AcDbCurve::desc()), c.curve);
    }
    AcDbPolyline pline;
    EXPECT_EQ(pline.isA(), AcDbPolyline::desc());
    // The cast goes by runtime class: a polyline is a curve but does not derive from AcDbLine, so
    // the result is null.
    EXPECT_EQ(AcDbLine::cast(&pline), nullptr);
    EXPECT_TRUE(AcDbRotatedDimension::desc()->isDerivedFrom(AcDbDimension::desc()));
    EXPECT_FALSE(AcDbRotatedDimension::desc()->isDerivedFrom(AcDbAlignedDimension::desc()));
}

TEST(EntityCurveTest, Line_ParamIsTheDistanceFromItsStart)
{
    // A 3-4-5 triangle scaled by ten: the length is sqrt(900 + 1600) = 50, so parameter 25 falls
    // on the midpoint (15, 20).
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 0));
    double end = 0, param = 0;
    line.getEndParam(end);
    EXPECT_EQ(end, 50.0);
    AcGePoint3d p;
    ASSERT_EQ(line.getPointAtParam(25, p), Acad::eOk);
    EXPECT_TRUE(near(p, AcGePoint3d(15, 20, 0)));
    EXPECT_EQ(line.getParamAtPoint(AcGePoint3d(15, 20, 0), param), Acad::eOk);
    EXPECT_NEAR(param, 25, 1e-12);
    EXPECT_EQ(line.getParamAtPoint(AcGePoint3d(15, 21, 0), param), Acad::eInvalidInput);
    // This point lies on the line's infinite extension at distance 100, past the end parameter 50,
    // so being collinear is not enough.
    EXPECT_EQ(line.getParamAtPoint(AcGePoint3d(60, 80, 0), param), Acad::eInvalidInput) << "beyond its end";
}

TEST(EntityCurveTest, Circle_StartPointAndThePointHalfWayRound)
{
    AcDbCircle circle(AcGePoint3d(100, 200, 0), AcGeVector3d(0, 0, 1), 25.0);
    AcGePoint3d a, b;
    ASSERT_EQ(circle.getStartPoint(a), Acad::eOk);
    // Half the circumference is pi * 25, which leads from the start at +X, (125, 200), to the
    // opposite side, 25 left of the centre.
    ASSERT_EQ(circle.getPointAtDist(kPi * 25.0, b), Acad::eOk);
    EXPECT_TRUE(near(a, AcGePoint3d(125, 200, 0)));
    EXPECT_TRUE(near(b, AcGePoint3d(75, 200, 0)));
    double area = 0;
    circle.getArea(area);
    EXPECT_NEAR(area, kPi * 625, 1e-9);
}

TEST(EntityCurveTest, Arc_AboutADownwardNormalTurnsClockwiseInPlan)
{
    AcDbArc up(AcGePoint3d(0, 0, 0), 10.0, 0.0, kPi / 2);
    // With normal -Z the arc's own X axis is world -X and its Y axis stays world +Y. Angle 0
    // therefore gives (-10, 0) and pi/2 gives (0, 10), a clockwise quarter seen from above.
    AcDbArc down(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), 10.0, 0.0, kPi / 2);
    AcGePoint3d s, e;
    up.getStartPoint(s);
    up.getEndPoint(e);
    EXPECT_TRUE(near(s, AcGePoint3d(10, 0, 0)));
    EXPECT_TRUE(near(e, AcGePoint3d(0, 10, 0)));
    down.getStartPoint(s);
    down.getEndPoint(e);
    EXPECT_TRUE(near(s, AcGePoint3d(-10, 0, 0))) << "the X axis of a downward normal points to -X";
    EXPECT_TRUE(near(e, AcGePoint3d(0, 10, 0)));
    double param = 0;
    // The point is on the full circle, at 270 degrees, but outside the 0 to 90 degrees that the
    // arc covers.
    EXPECT_EQ(up.getParamAtPoint(AcGePoint3d(0, -10, 0), param), Acad::eInvalidInput) << "not on the quarter";
    AcDbExtents ext;
    // Both ends have x = 10 * cos(45 degrees), about 7.07, so extents built from the end points
    // alone would miss the 10 reached at angle 0.
    ASSERT_EQ(AcDbArc(AcGePoint3d(0, 0, 0), 10.0, -kPi / 4, kPi / 4).getGeomExtents(ext), Acad::eOk);
    EXPECT_NEAR(ext.maxPoint().x, 10.0, 1e-12) << "the arc passes its rightmost point";
    EXPECT_NEAR(ext.minPoint().x, 10.0 * std::cos(kPi / 4), 1e-12);
}

TEST(EntityCurveTest, Arc_MirroredKeepsItsEndPoints)
{
    AcDbArc arc(AcGePoint3d(5, 0, 0), 5.0, 0.0, kPi / 2);
    // Mirroring across the plane x = 0 moves the centre to (-5, 0), the start from (10, 0) to
    // (-10, 0) and the end from (5, 5) to (-5, 5). Start and end are not swapped, so the quarter
    // now runs clockwise in plan; read counterclockwise between the same points it would be three
    // quarters.
    ASSERT_EQ(arc.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))), Acad::eOk);
    AcGePoint3d s, e;
    arc.getStartPoint(s);
    arc.getEndPoint(e);
    EXPECT_TRUE(near(s, AcGePoint3d(-10, 0, 0)));
    EXPECT_TRUE(near(e, AcGePoint3d(-5, 5, 0)));
    EXPECT_NEAR(arc.totalAngle(), kPi / 2, 1e-12);
}

TEST(EntityCurveTest, Texts_GiveCopiesOfTheirStrings)
{
    AcDbText text(AcGePoint3d(1, 2, 0), L"KL1(2) 300x600", AcDbObjectId::kNull, 350.0);
    // The caller owns the returned string and must release it with acutDelString, which also sets
    // the pointer to null.
    ACHAR* s = text.textString();
    EXPECT_STREQ(s, L"KL1(2) 300x600");
    acutDelString(s);
    EXPECT_EQ(s, nullptr);
    AcDbMText mtext;
    mtext.setContents(L"2C25/r/n");
    ACHAR* c = mtext.contents();
    EXPECT_STREQ(c, L"2C25/r/n");
    acutDelString(c);
    // Scaling about the origin moves the insertion point as well as doubling the height from 350
    // to 700.
    ASSERT_EQ(text.transformBy(AcGeMatrix3d::scaling(2.0)), Acad::eOk);
    EXPECT_EQ(text.height(), 700.0);
    EXPECT_TRUE(near(text.position(), AcGePoint3d(2, 4, 0)));
}

TEST(EntityCurveTest, Dimensions_MeasureAlongTheirDirectionAndFailWhenTheyMeasureNothing)
{
    // The first two points are measured, sqrt(300² + 400²) = 500; the third places the dimension
    // line and does not enter the result.
    AcDbAlignedDimension aligned(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 400, 0), AcGePoint3d(0, 100, 0));
    double m = 0;
    ASSERT_EQ(aligned.measurement(m), Acad::eOk);
    EXPECT_NEAR(m, 500.0, 1e-9);
    // Rotation 0 measures along X only, so the 400 between the points in Y is ignored and 300
    // remains.
    AcDbRotatedDimension horizontal(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(300, 400, 0), AcGePoint3d(0, 500, 0));
    ASSERT_EQ(horizontal.measurement(m), Acad::eOk);
    EXPECT_NEAR(m, 300.0, 1e-9);
    // Measured along Y, two points that differ only in X are no distance apart. That is an error,
    // and the -1 set beforehand shows that the output is left untouched.
    AcDbRotatedDimension across(kPi / 2, AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), AcGePoint3d(0, 500, 0));
    m = -1;
    EXPECT_EQ(across.measurement(m), Acad::eInvalidInput);
    EXPECT_EQ(m, -1.0);

    EXPECT_EQ(horizontal.dimlfac(), 1.0);
    EXPECT_EQ(horizontal.dimscale(), 1.0);
    // The text override changes what is shown, not what is measured: after scaling by 0.5 the
    // measurement is 150, half of 300, and not taken from 1200.
    horizontal.setDimensionText(L"1200");
    ACHAR* t = horizontal.dimensionText();
    EXPECT_STREQ(t, L"1200");
    acutDelString(t);
    ASSERT_EQ(horizontal.transformBy(AcGeMatrix3d::scaling(0.5)), Acad::eOk);
    ASSERT_EQ(horizontal.measurement(m), Acad::eOk);
    EXPECT_NEAR(m, 150.0, 1e-9);
    // The measuring direction has to turn together with the points. They now differ by (-200,
    // 150), so measuring along Y still gives 150, while a direction left along X would give 200.
    ASSERT_EQ(horizontal.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis)), Acad::eOk);
    EXPECT_NEAR(horizontal.rotation(), kPi / 2, 1e-12);
    ASSERT_EQ(horizontal.measurement(m), Acad::eOk);
    EXPECT_NEAR(m, 150.0, 1e-9);
}
