// What callers rely on from the AcGe points and vectors: angle ranges, tolerance comparisons,
// normalisation of zero vectors and rotations.
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector2d.h"
#include "cad/AcGeVector3d.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace {
constexpr double kPi = std::numbers::pi;

TEST(GeTol, DefaultsAreOneE10AndGlobalIsMutable) {
  AcGeTol tol;
  EXPECT_EQ(tol.equalPoint(), 1e-10);
  EXPECT_EQ(tol.equalVector(), 1e-10);
  AcGeTol saved = AcGeContext::gTol;
  AcGeContext::gTol.setEqualPoint(0.5);
  EXPECT_TRUE(AcGePoint3d(0, 0, 0).isEqualTo(AcGePoint3d(0.4, 0, 0)));
  AcGeContext::gTol = saved;
  EXPECT_FALSE(AcGePoint3d(0, 0, 0).isEqualTo(AcGePoint3d(0.4, 0, 0)));
}

TEST(GeVector3d, AngleToWithReferenceCoversZeroToTwoPi) {
  struct Case {
    AcGeVector3d from, to, ref;
    double expected;
  };
  const Case cases[] = {
      {AcGeVector3d::kXAxis, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, 0.0},
      {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, kPi / 2},
      {AcGeVector3d::kXAxis, {-1, 0, 0}, AcGeVector3d::kZAxis, kPi},
      {AcGeVector3d::kXAxis, {0, -1, 0}, AcGeVector3d::kZAxis, 3 * kPi / 2},
      {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, {0, 0, -1}, 3 * kPi / 2},
      {AcGeVector3d::kXAxis, {1, -1e-9, 0}, AcGeVector3d::kZAxis, 2 * kPi - 1e-9},
  };
  for (const Case &c : cases) {
    double a = c.from.angleTo(c.to, c.ref);
    EXPECT_NEAR(a, c.expected, 1e-12);
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 2 * kPi);
  }
}

TEST(GeVector, AngleToWithoutReferenceIsUnsignedZeroToPi) {
  EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(AcGeVector3d(0, -1, 0)), kPi / 2, 1e-15);
  EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(AcGeVector3d(-1, 1e-12, 0)), kPi, 1e-11);
  EXPECT_NEAR(AcGeVector2d::kXAxis.angleTo(AcGeVector2d(1, -1)), kPi / 4, 1e-15);
  EXPECT_NEAR(AcGeVector2d::kXAxis.angleTo(AcGeVector2d(-1, -1)), 3 * kPi / 4, 1e-15);
  EXPECT_NEAR(AcGeVector2d(0, -1).angle(), 3 * kPi / 2, 1e-15);
}

TEST(GeVector, NormalOfZeroVectorIsZero) {
  EXPECT_TRUE(AcGeVector3d().normal().isZeroLength());
  EXPECT_TRUE(AcGeVector2d().normal().isZeroLength());
  AcGeVector3d v(3, 4, 0);
  v.normalize();
  EXPECT_NEAR(v.x, 0.6, 1e-15);
  EXPECT_TRUE(v.isUnitLength());
}

TEST(GeVector3d, ParallelPerpendicularAndEqualRespectTolerance) {
  AcGeTol loose;
  loose.setEqualVector(0.01);
  AcGeVector3d x = AcGeVector3d::kXAxis;
  EXPECT_TRUE(x.isParallelTo(AcGeVector3d(-5, 0, 0)));
  EXPECT_FALSE(x.isCodirectionalTo(AcGeVector3d(-5, 0, 0)));
  EXPECT_FALSE(x.isParallelTo(AcGeVector3d(1, 0.02, 0), loose));
  EXPECT_TRUE(x.isParallelTo(AcGeVector3d(1, 0.005, 0), loose));
  EXPECT_FALSE(x.isParallelTo(AcGeVector3d()));
  EXPECT_TRUE(x.isPerpendicularTo(AcGeVector3d::kZAxis));
  EXPECT_TRUE(x.isEqualTo(AcGeVector3d(1.005, 0, 0), loose));
  EXPECT_FALSE(x.isEqualTo(AcGeVector3d(1.005, 0, 0)));
}

TEST(GeVector3d, RotateByTurnsRightHandedAboutAxis) {
  AcGeVector3d v = AcGeVector3d::kXAxis;
  v.rotateBy(kPi / 2, AcGeVector3d::kZAxis);
  EXPECT_TRUE(v.isEqualTo(AcGeVector3d::kYAxis, AcGeTol()));
  AcGePoint3d p(2, 0, 0);
  p.rotateBy(kPi, AcGeVector3d::kZAxis, AcGePoint3d(1, 0, 0));
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(
      AcGeVector3d::kXAxis.crossProduct(AcGeVector3d::kYAxis).isEqualTo(AcGeVector3d::kZAxis));
}

TEST(GePoint, ArithmeticDistanceAndConversion) {
  AcGePoint3d a(1, 2, 3), b(4, 6, 3);
  EXPECT_DOUBLE_EQ(a.distanceTo(b), 5.0);
  EXPECT_TRUE((b - a).isEqualTo(AcGeVector3d(3, 4, 0)));
  EXPECT_TRUE((a + AcGeVector3d(3, 4, 0)).isEqualTo(b));
  AcGePoint2d flat = b.convert2d();
  EXPECT_EQ(flat.x, 4.0);
  EXPECT_EQ(flat.convert3d().z, 0.0);
  EXPECT_DOUBLE_EQ((b - a).length(), 5.0);
  EXPECT_DOUBLE_EQ((b - a).lengthSqrd(), 25.0);
}
// Lengths and plan distances are std::hypot's answers to the bit, along the axes (where no call
// is made) as elsewhere, at the ends of the double range and for infinities and NaNs.
TEST(GePoint, LengthAndDistanceAreHypotToTheBit) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kMax = std::numeric_limits<double>::max();
  const std::vector<double> values = {0.0,    -0.0,  3.0,   -3.0,  1e-6, 6000.0, -2.5e9,
                                      std::numeric_limits<double>::denorm_min(), 1e-300, 1e155,
                                      kMax,   -kMax, kInf,  -kInf, kNaN, -kNaN};
  const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
  for (double x : values)
    for (double y : values) {
      EXPECT_EQ(bits(AcGeVector2d(x, y).length()), bits(std::hypot(x, y))) << x << ", " << y;
      EXPECT_EQ(bits(AcGePoint2d(x, y).distanceTo(AcGePoint2d(1.5, -0.0))), bits(std::hypot(x - 1.5, y + 0.0)))
          << x << ", " << y;
    }
}

} // namespace
