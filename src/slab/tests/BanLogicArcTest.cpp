// Bars parallel to a picked edge: rings, concentric arcs, straight bars of the kinds that do
// not follow arcs, and the refusals.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "slab/tests/SlabFloor.h"
#include "suite/geometry/GeBorder.h"
#include "win32/MessageBox.h"

namespace {

class SlabArcBars : public SlabFloor {
protected:
    // A bulge turning by the angle (radians), counter-clockwise for a positive one.
    static double bulgeOf(double angle) { return std::tan(angle / 4.0); }

    // A quarter annulus about the origin, radii 2000 and 5000, in the first quadrant.
    AcDbObjectId quarterAnnulus(int slabCom)
    {
        const double b = bulgeOf(std::numbers::pi / 2);
        return slab(slabCom, {{{2000, 0, 0}}, {{5000, 0, 0}, b}, {{0, 5000, 0}}, {{0, 2000, 0}, -b}});
    }
    static const CGeBorder kOuterArc;

    void current(int type) { project->setCurrentComponent(component(type)); }
};
const CGeBorder SlabArcBars::kOuterArc(AcGePoint3d(5000, 0, 0), AcGePoint3d(0, 5000, 0),
                                       SlabArcBars::bulgeOf(std::numbers::pi / 2));

TEST_F(SlabArcBars, CircleStayingInTheSlab_GivesARing)
{
    current(1101);
    const double b = bulgeOf(std::numbers::pi / 2);
    // An arc edge of radius 1000 about (0, 0) on a big square slab.
    const AcDbObjectId s = slab(component(401), rect(-5000, -5000, 5000, 5000));
    AcGePoint3d pt(3000, 0, 0);
    AcDbObjectId id;
    ASSERT_EQ(logic().BuildArcSLGJ(s, pt, 1, CGeBorder({1000, 0, 0}, {0, 1000, 0}, b), id), 1);
    const Bar bar = readBar(id);
    EXPECT_TRUE(bar.closed);
    EXPECT_NEAR(bar.begin.distanceTo(AcGePoint3d::kOrigin), 3000, 1e-6);
}

TEST_F(SlabArcBars, QuarterAnnulus_ConcentricArcThroughThePoint)
{
    current(1101);
    const AcDbObjectId s = quarterAnnulus(component(401));
    const double r = 3500, at = std::numbers::pi / 4;
    AcGePoint3d pt(r * std::cos(at), r * std::sin(at), 0);
    AcDbObjectId id;
    ASSERT_EQ(logic().BuildArcSLGJ(s, pt, 1, kOuterArc, id), 1);
    const Bar bar = readBar(id);
    EXPECT_FALSE(bar.closed);
    const CGeBorder arc(bar.begin, bar.end, bar.bulge);
    EXPECT_TRUE(arc.IsPtOn(pt, 1.0));
    EXPECT_NEAR(arc.GetRadius(), r, 1e-6);
    EXPECT_TRUE(arc.GetPointCent().isEqualTo(AcGePoint3d::kOrigin, AcGeTol()));
    AcDbObjectIdArray slabs;
    logic().GetBanOnBanJin(id, slabs);
    EXPECT_EQ(slabs, ids({s}));
}

TEST_F(SlabArcBars, CrossSlabKindAgainstAnArc_StraightAlongTheMiddleTangent)
{
    current(1103);
    const AcDbObjectId s = quarterAnnulus(component(401));
    AcGePoint3d pt(2500, 2500, 0);
    AcDbObjectId id;
    ASSERT_EQ(logic().BuildArcSLGJ(s, pt, 1, kOuterArc, id), 1);
    const Bar bar = readBar(id);
    EXPECT_EQ(bar.bulge, 0.0);
    const AcGeVector3d along = (bar.end - bar.begin).normal();
    EXPECT_NEAR(std::abs(along.x), std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(std::abs(along.y), std::sqrt(0.5), 1e-6);
}

TEST_F(SlabArcBars, PointCloserThan10ToTheCentre_Refused)
{
    current(1101);
    const AcDbObjectId s = slab(component(401), rect(-5000, -5000, 5000, 5000));
    const CGeBorder edge({1000, 0, 0}, {0, 1000, 0}, bulgeOf(std::numbers::pi / 2));
    AcGePoint3d nearPt(9.99, 0, 0), atTen(10, 0, 0);
    AcDbObjectId id;
    EXPECT_EQ(logic().BuildArcSLGJ(s, nearPt, 1, edge, id), 0);
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, std::wstring(L"点离圆心过近,生成失败!"));
    EXPECT_EQ(logic().BuildArcSLGJ(s, atTen, 1, edge, id), 1);
}

TEST_F(SlabArcBars, FourCrossingsInAConcaveSlab_TheArcThatStaysInsideThroughThePoint)
{
    current(1101);
    // A square with a notch cut into its top and one into its bottom edge, each across the
    // circle of radius 3000 about the origin: the circle crosses the outline four times.
    const AcDbObjectId s = slab(component(401), {{{-4000, -4000, 0}}, {{-500, -4000, 0}}, {{-500, -1000, 0}},
                                                 {{500, -1000, 0}}, {{500, -4000, 0}}, {{4000, -4000, 0}},
                                                 {{4000, 4000, 0}}, {{500, 4000, 0}}, {{500, 1000, 0}},
                                                 {{-500, 1000, 0}}, {{-500, 4000, 0}}, {{-4000, 4000, 0}}});
    const double r = 3000;
    AcGePoint3d pt(r * std::cos(0.3), r * std::sin(0.3), 0);
    AcDbObjectId id;
    ASSERT_EQ(logic().BuildArcSLGJ(s, pt, 1, CGeBorder({1000, 0, 0}, {0, 1000, 0}, bulgeOf(std::numbers::pi / 2)),
                                   id),
              1);
    const Bar bar = readBar(id);
    const CGeBorder arc(bar.begin, bar.end, bar.bulge);
    EXPECT_TRUE(arc.IsPtOn(pt, 1.0));
    EXPECT_NEAR(arc.GetLength(), r * (std::numbers::pi - 2 * std::asin(500 / r)), 1.0)
        << "the right-hand arc between the notches";
}

} // namespace
