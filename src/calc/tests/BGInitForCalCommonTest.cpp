// The common routines of the elevation rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "calc/BGInitForCal.h"
#include "common/tests/RectangleOutline.h"
#include "suite/geometry/GeBorder.h"

namespace {

// Checks the arithmetic that the elevation rules share, on plain numbers and without a floor or
// project. The slope factor is the horizontal share of a sloped length, and thicknesses are
// divided by it to become vertical. The other routines fit lists to a vertex count, interpolate
// along a border and find a plane's extremes over an outline. Degenerate input such as zero
// lengths, empty lists and points on a line is covered as well.
AcGeDoubleArray array(std::initializer_list<double> values)
{
    AcGeDoubleArray a;
    for (double v : values)
        a.append(v);
    return a;
}

std::vector<double> values(const AcGeDoubleArray& a) { return {a.asArrayPtr(), a.asArrayPtr() + a.length()}; }

TEST(BGInitForCalCommon, SlopeFactor)
{
    double k = 0;
    CBGInitForCal::GetSlopeFactor(4000, 0, 3000, k);
    // Run over sloped length: 4000 / sqrt(4000² + 3000²) = 4000 / 5000.
    EXPECT_DOUBLE_EQ(k, 0.8);
    CBGInitForCal::GetSlopeFactor(4000, 3000, 3000, k);
    EXPECT_DOUBLE_EQ(k, 1.0);
    CBGInitForCal::GetSlopeFactor(0, 0, 300, k);
    // Zero cannot serve as a divisor, so code that scales a thickness by the factor has to test
    // for it first.
    EXPECT_DOUBLE_EQ(k, 0.0) << "a rise over no length";
}

TEST(BGInitForCalCommon, OffsetByThickness_AlongTheSegmentsOrFlatWithoutThem)
{
    CBGInitForCal init;
    AcGeDoubleArray out;
    init.OffsetByThickness(array({0, 3000, 3000}), 500, array({4000, 4000}), 1, out);
    // Each vertex uses the segment that starts at it and the last vertex the final segment: 0 +
    // 500 / 0.8 = 625, then 3000 + 500 on the level stretch.
    EXPECT_THAT(values(out), ::testing::ElementsAre(625, 3500, 3500));
    init.OffsetByThickness(array({0, 3000, 3000}), 500, array({4000}), 0, out);
    // Flag 0 subtracts, and one length for three elevations does not match, so 500 is taken off
    // unscaled.
    EXPECT_THAT(values(out), ::testing::ElementsAre(-500, 2500, 2500));
    init.OffsetByThickness(array({0, 300}), 500, array({0}), 1, out);
    EXPECT_THAT(values(out), ::testing::ElementsAre(0, 300)) << "its own guard keeps the elevations";
}

TEST(BGInitForCalCommon, FitArrayLength_CutsOrRepeatsTheLastValue)
{
    AcGeDoubleArray a = array({1, 2, 3});
    CBGInitForCal::FitArrayLength(a, 2, 9);
    EXPECT_THAT(values(a), ::testing::ElementsAre(1, 2));
    CBGInitForCal::FitArrayLength(a, 4, 9);
    EXPECT_THAT(values(a), ::testing::ElementsAre(1, 2, 2, 2));
    AcGeDoubleArray empty;
    CBGInitForCal::FitArrayLength(empty, 2, 9);
    // The fallback 9 is used only when there is no last value to repeat.
    EXPECT_THAT(values(empty), ::testing::ElementsAre(9, 9));
    EXPECT_EQ(CBGInitForCal::GetMaxValue(AcGeDoubleArray()), -1);
    EXPECT_EQ(CBGInitForCal::GetMinValue(array({4, -2, 7})), -2);
}

TEST(BGInitForCalCommon, InterpolateAlongBorder_FromTheStartsValueToTheEnds)
{
    const CGeBorder border(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0));
    // The point's distance from the border does not count, only its place along it: 3000 + 600 *
    // 1000 / 4000. Points beyond either end take that end's value.
    EXPECT_DOUBLE_EQ(CBGInitForCal::InterpolateAlongBorder(border, 3000, 3600, {1000, 300, 0}), 3150);
    EXPECT_DOUBLE_EQ(CBGInitForCal::InterpolateAlongBorder(border, 3000, 3600, {0, 0, 0}), 3000);
    EXPECT_DOUBLE_EQ(CBGInitForCal::InterpolateAlongBorder(border, 3000, 3600, {-500, 0, 0}), 3000);
    EXPECT_DOUBLE_EQ(CBGInitForCal::InterpolateAlongBorder(border, 3000, 3600, {5000, 0, 0}), 3600);
}

TEST(BGInitForCalCommon, PlaneExtreme_OverTheOutline)
{
    AcDbPolyline outline;
    rectangleOutline(outline, 0, 0, 4000, 3000);
    CBGInitForCal init;
    double k = 0;
    const AcGePoint3d p1(0, 0, 3000), p2(4000, 0, 0), p3(4000, 3000, 0);
    // The plane drops from 3000 at x = 0 to 0 at x = 4000; the sixth argument picks the highest
    // value with 1 and the lowest with 0.
    EXPECT_NEAR(init.GetPlaneExtremeBG(outline, 1, p1, p2, p3, 1, k), 3000, 1e-9);
    EXPECT_NEAR(k, 0.8, 1e-12);
    EXPECT_NEAR(init.GetPlaneExtremeBG(outline, 1, p1, p2, p3, 0, k), 0, 1e-9);
    EXPECT_EQ(init.GetPlaneExtremeBG(outline, 0, p1, p2, p3, 0, k), 3000) << "level: the first point";
    EXPECT_EQ(k, 1);
    EXPECT_EQ(init.GetPlaneExtremeBG(outline, 1, p1, {1, 0, 2000}, {2, 0, 1000}, 1, k), 3000)
        << "three points on a line: level at the first";
    EXPECT_EQ(k, 1);
}

} // namespace
