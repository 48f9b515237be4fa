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
#include <utility>
#include <vector>

namespace {
constexpr double kPi = std::numbers::pi;

TEST(GeTol, DefaultsAreOneE10AndGlobalIsMutable) {
  AcGeTol tol;
  EXPECT_EQ(tol.equalPoint(), 1e-10);
  EXPECT_EQ(tol.equalVector(), 1e-10);
  // The global tolerance is shared by all tests in the process, so it must be put back. The checks
  // before that are EXPECTs, which carry on after a failure, so the restoring line is still
  // reached.
  AcGeTol saved = AcGeContext::gTol;
  AcGeContext::gTol.setEqualPoint(0.5);
  // Without a tolerance argument the comparison reads the global one at the time of the call: 0.4
  // is within 0.5 here but not after the restore.
  EXPECT_TRUE(AcGePoint3d(0, 0, 0).isEqualTo(AcGePoint3d(0.4, 0, 0)));
  AcGeContext::gTol = saved;
  EXPECT_FALSE(AcGePoint3d(0, 0, 0).isEqualTo(AcGePoint3d(0.4, 0, 0)));
}

TEST(GeVector3d, AngleToWithReferenceCoversZeroToTwoPi) {
  struct Case {
    AcGeVector3d from, to, ref;
    double expected;
  };
  // The reference decides which way round is counted: X to Y is pi/2 seen from +Z and 3pi/2 from
  // -Z. In the last case a turn of 1e-9 the other way gives just under 2pi, not a small negative
  // angle.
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
  // The vector is 1e-12 short of opposite, so the angle is just below pi; the sign of y does not
  // matter without a reference.
  EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(AcGeVector3d(-1, 1e-12, 0)), kPi, 1e-11);
  EXPECT_NEAR(AcGeVector2d::kXAxis.angleTo(AcGeVector2d(1, -1)), kPi / 4, 1e-15);
  EXPECT_NEAR(AcGeVector2d::kXAxis.angleTo(AcGeVector2d(-1, -1)), 3 * kPi / 4, 1e-15);
  // Unlike angleTo, angle() covers the full turn from the X axis, so straight down is 3pi/2 and
  // not pi/2.
  EXPECT_NEAR(AcGeVector2d(0, -1).angle(), 3 * kPi / 2, 1e-15);
}

TEST(GeVector, NormalOfZeroVectorIsZero) {
  // Dividing by a length of zero would give NaNs; the zero vector comes back instead.
  EXPECT_TRUE(AcGeVector3d().normal().isZeroLength());
  EXPECT_TRUE(AcGeVector2d().normal().isZeroLength());
  AcGeVector3d v(3, 4, 0);
  v.normalize();
  EXPECT_NEAR(v.x, 0.6, 1e-15);
  EXPECT_TRUE(v.isUnitLength());
}

TEST(GeVector3d, ParallelPerpendicularAndEqualRespectTolerance) {
  AcGeTol loose;
  // For isParallelTo this is an angle in radians, while for isEqualTo it limits the difference. So
  // (1,0.02,0) is about 0.02 off and fails, (1,0.005,0) passes, and (1.005,0,0) differs from X by
  // only 0.005.
  loose.setEqualVector(0.01);
  AcGeVector3d x = AcGeVector3d::kXAxis;
  EXPECT_TRUE(x.isParallelTo(AcGeVector3d(-5, 0, 0)));
  EXPECT_FALSE(x.isCodirectionalTo(AcGeVector3d(-5, 0, 0)));
  EXPECT_FALSE(x.isParallelTo(AcGeVector3d(1, 0.02, 0), loose));
  EXPECT_TRUE(x.isParallelTo(AcGeVector3d(1, 0.005, 0), loose));
  // A zero vector has no direction and is parallel to nothing.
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
  // Relative to the centre (1,0,0) the point is (1,0,0); half a turn makes that (-1,0,0), which is
  // the origin.
  p.rotateBy(kPi, AcGeVector3d::kZAxis, AcGePoint3d(1, 0, 0));
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(
      AcGeVector3d::kXAxis.crossProduct(AcGeVector3d::kYAxis).isEqualTo(AcGeVector3d::kZAxis));
}

// The rule rotateBy and isParallelTo answer by, written out: a fresh normal, cosine and sine
// for every rotation, the angle itself for every parallel test.
AcGeVector3d rotatedByTheRule(const AcGeVector3d &v, double angle, const AcGeVector3d &axis) {
  // The axis may have any length. One that counts as zero leaves v as it is, with its signed zeros
  // and NaNs untouched.
  const AcGeVector3d k = axis.normal();
  if (k.isZeroLength())
    return v;
  const double c = std::cos(angle), s = std::sin(angle);
  // This is Rodrigues' rotation formula. Its grouping matters, because the results are compared to
  // the bit and a mathematically equal rearrangement can round differently.
  return v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1.0 - c));
}

bool parallelByTheRule(const AcGeVector3d &a, const AcGeVector3d &b, const AcGeTol &tol) {
  if (a.isZeroLength(tol) || b.isZeroLength(tol))
    return false;
  // The cross length is never negative, so the angle lies in 0 to pi, and both ends of that range
  // count as parallel. A NaN angle fails both comparisons and gives false.
  const double angle = std::atan2(a.crossProduct(b).length(), a.dotProduct(b));
  return angle <= tol.equalVector() || kPi - angle <= tol.equalVector();
}

std::uint64_t bitsOf(double d) { return std::bit_cast<std::uint64_t>(d); }

TEST(GeVector3d, RotateByAnswersAsTheRuleToTheBitThroughRunsOfAngles) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const std::vector<AcGeVector3d> vectors = {
      {1, 0, 0}, {3, -4, 0.5}, {0, 0, 0}, {-0.0, -0.0, -0.0}, {-0.0, 1e-300, 1e300}, {kNaN, 1, 0}, {kInf, 0, 0}, {6000, 2500.5, -3}};
  // Some axes are nearly or numerically Z without having its exact bits, such as (0,-0.0,1) and
  // (0,0,1 - 1e-15). Any shortcut for the Z axis must still give the rule's bits for them.
  const std::vector<AcGeVector3d> axes = {AcGeVector3d::kZAxis, -AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                                          {0, 0, 2},  {1, 1, 0},  {0.6, 0.8, 0}, {0, 0, 1e-12},
                                          {0, 0, 0},  {kNaN, 0, 0}, {kInf, 0, 0}, {0, -0.0, 1},
                                          {0, 0, 1 - 1e-15}, {1e-5, 0, 1}, {0.48, 0.64, 0.6}};
  // In this order: repeats, a change and back, signed zeros, non-finite angles between finite ones.
  const std::vector<double> angles = {kPi / 4, kPi / 4, -kPi / 4, kPi / 4, 0.0, -0.0, -0.0, 0.0, kPi,
                                      1e300,   kNaN,    kPi,      kInf,   kInf, -kInf, kPi / 4,
                                      std::numeric_limits<double>::denorm_min(), 2.5, 2.5, -kNaN, 2.5};
  const AcGeTol saved = AcGeContext::gTol;
  for (double zeroLength : {saved.equalVector(), 2.0}) { // 2: even a unit axis counts as zero
    AcGeContext::gTol.setEqualVector(zeroLength);
    // The angle is the outer loop, so many calls in a row share one angle before it changes. If
    // rotateBy reuses a cosine and sine between calls, going from 0.0 to -0.0 would expose a match
    // made with ==, because the two sines differ in sign.
    for (double angle : angles)
      for (const AcGeVector3d &axis : axes)
        for (const AcGeVector3d &v : vectors) {
          AcGeVector3d turned = v;
          turned.rotateBy(angle, axis);
          const AcGeVector3d expected = rotatedByTheRule(v, angle, axis);
          EXPECT_EQ(bitsOf(turned.x), bitsOf(expected.x)) << angle << " " << axis.x << "," << axis.y << "," << axis.z;
          EXPECT_EQ(bitsOf(turned.y), bitsOf(expected.y)) << angle << " " << axis.x << "," << axis.y << "," << axis.z;
          EXPECT_EQ(bitsOf(turned.z), bitsOf(expected.z)) << angle << " " << axis.x << "," << axis.y << "," << axis.z;
        }
  }
  // Later tests in this process read the same global, and nothing above leaves the function early.
  AcGeContext::gTol = saved;
}

TEST(GeVector3d, AngleToAnswersAsAtan2ToTheBitThroughRunsOfPairs) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis, z = AcGeVector3d::kZAxis;
  // In this order: repeats, a change and back, signed zeros, zero and non-finite vectors between.
  const std::vector<std::pair<AcGeVector3d, AcGeVector3d>> pairs = {
      {x, y}, {x, y}, {y, x}, {x, -y}, {x, y}, {-x, y}, {x, x}, {x, -x}, {{0, 0, 0}, x}, {{0, 0, 0}, {0, 0, 0}},
      {{1, 1, 1}, {-0.0, -0.0, -0.0}}, // a cosine of -0: pi, not the +0 of (+0, +0)
      {{-0.0, 0, 0}, {0, -0.0, 0}}, {{0, 0, 0}, {-0.0, 0, 0}}, {x, {kNaN, 0, 0}}, {x, {kInf, 1, 0}}, {x, {kInf, 1, 0}},
      {{3, 4, 0}, {-4, 3, 0}}, {{3, 4, 0}, {-4, 3, 0}}, {{1e-300, 0, 0}, {0, 1e-300, 0}}, {{1e200, 0, 0}, {1e200, 1e200, 0}},
      {x, y}, {{6000, 0, 0}, {0, 2500, 0}}, {{1, 1e-17, 0}, x}, {x, y}};
  for (const auto &[a, b] : pairs)
    for (const AcGeVector3d &ref : {z, -z, x}) {
      const double angle = std::atan2(a.crossProduct(b).length(), a.dotProduct(b));
      EXPECT_EQ(bitsOf(a.angleTo(b)), bitsOf(angle)) << a.x << "," << a.y << " " << b.x << "," << b.y;
      double turned = angle;
      // A cross product pointing away from the reference means the turn is more than pi. For
      // opposite vectors the cross is zero, so the angle stays pi whatever the reference, and a
      // NaN also fails this test and passes through.
      if (a.crossProduct(b).dotProduct(ref) < 0.0)
        turned = 2.0 * kPi - turned;
      // The range leaves out 2pi itself. For the pair (1,1e-17,0) and X seen from +Z, 2pi - 1e-17
      // rounds to 2pi and must become 0.
      turned = turned >= 2.0 * kPi ? 0.0 : turned;
      EXPECT_EQ(bitsOf(a.angleTo(b, ref)), bitsOf(turned)) << a.x << "," << a.y << " " << b.x << "," << b.y;
    }
}

TEST(GeVector3d, IsParallelToAnswersAsTheAngleDoesAtEveryTolerance) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> tolerances = {0.0, 1e-13, 1e-12, 1e-10, 1e-6, 0.01, 0.3, 0.49, 0.5, 1.0, 1.5, 2.0, kNaN, kInf};
  // Angles away from a base direction: at, below and beyond each tolerance and four times it,
  // around 0 and around pi, and across.
  std::vector<AcGeVector3d> others = {{0, 0, 0}, {kNaN, 0, 0}, {kInf, 1, 0}, {kInf, kInf, 0}, {1, kInf, 0},
                                      {0, 1, 0}, {0, 0, -1},  {1e-11, 0, 0}, {1, 1e-300, 0}};
  for (double t : tolerances)
    for (double f : {0.0, 0.5, 0.999, 1.0, 1.001, 2.0, 3.9, 3.999, 4.0, 4.001, 4.1, 10.0}) {
      const double d = f * t;
      // An infinite or NaN tolerance, including 0 * infinity, gives no usable angle to build a
      // direction from.
      if (!std::isfinite(d))
        continue;
      for (double base : {0.0, kPi})
        for (double side : {1.0, -1.0}) {
          const double angle = base + side * d;
          others.push_back({std::cos(angle), std::sin(angle), 0});
          // Lengths of 1e-150 and 1e150 are still within range when squared, but not when two such
          // squares are multiplied: 1e-600 becomes 0 and 1e600 becomes infinity. A shortcut
          // comparing squared products would go wrong here.
          others.push_back({1e-150 * std::cos(angle), 0, 1e-150 * std::sin(angle)});
          others.push_back({1e150 * std::cos(angle), 1e150 * std::sin(angle), 0});
        }
    }
  for (double d : {1e-15, 1e-9, 0.1, 1.0, kPi / 2, kPi - 1e-9, kPi - 1e-15})
    others.push_back({std::cos(d), std::sin(d), 0});
  const std::vector<AcGeVector3d> bases = {AcGeVector3d::kXAxis, {1e-150, 0, 0}, {1e150, 0, 0}, {-3, 0, 0}};
  for (double t : tolerances) {
    AcGeTol tol;
    tol.setEqualVector(t);
    for (const AcGeVector3d &a : bases)
      for (const AcGeVector3d &b : others) {
        // Both orders are checked, so the answer cannot depend on which vector is the longer or
        // the tiny one.
        EXPECT_EQ(a.isParallelTo(b, tol), parallelByTheRule(a, b, tol)) << t << " " << b.x << "," << b.y << "," << b.z;
        EXPECT_EQ(b.isParallelTo(a, tol), parallelByTheRule(b, a, tol)) << t << " " << b.x << "," << b.y << "," << b.z;
      }
  }
}

TEST(GePoint, ArithmeticDistanceAndConversion) {
  AcGePoint3d a(1, 2, 3), b(4, 6, 3);
  EXPECT_DOUBLE_EQ(a.distanceTo(b), 5.0);
  EXPECT_TRUE((b - a).isEqualTo(AcGeVector3d(3, 4, 0)));
  EXPECT_TRUE((a + AcGeVector3d(3, 4, 0)).isEqualTo(b));
  // Going to 2d drops z, so coming back gives z = 0 and not the original 3.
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
      // A plain square root of squares would fail here: 1e155 squared overflows and 1e-300 squared
      // becomes 0. With an infinity beside a NaN, std::hypot gives infinity, and length must do
      // the same.
      EXPECT_EQ(bits(AcGeVector2d(x, y).length()), bits(std::hypot(x, y))) << x << ", " << y;
      // Subtracting -0.0 is the same as adding 0.0, so a y of -0.0 becomes +0.0 on both sides.
      EXPECT_EQ(bits(AcGePoint2d(x, y).distanceTo(AcGePoint2d(1.5, -0.0))), bits(std::hypot(x - 1.5, y + 0.0)))
          << x << ", " << y;
    }
}

} // namespace
