// The plan length and the tolerance test the crossings and nearest points use are std::hypot's
// answers to the bit: along the axes, around the tolerance by a few ulps, at the ends of the
// double range, and for infinities and NaNs.
#include "../src/BorderTrack.h"

#include "BitsOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();
constexpr double kMinNormal = std::numeric_limits<double>::min();

std::vector<double> componentsOfNote() {
  return {0.0,  -0.0,  3.0,   -3.0,       1e-6,  0.1,   300.0, 6000.0, 1e17,  -2.5e9, kTiny,
          -kTiny, kMinNormal, 1e-300, 1e-160, 1e154, 1e155, 1e300, kMax,  -kMax, kInf,  -kInf,
          kNaN, -kNaN};
}

TEST(PlanLength, IsHypotToTheBit) {
  const std::vector<double> values = componentsOfNote();
  for (double x : values)
    for (double y : values)
      EXPECT_EQ(bitsOf(tessarel::geo::planLength(x, y)), bitsOf(std::hypot(x, y))) << x << ", " << y;
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> any(-1e4, 1e4);
  for (int i = 0; i < 2000; ++i) {
    const double x = any(random), y = any(random);
    for (auto [a, b] : {std::pair{x, y}, std::pair{x, 0.0}, std::pair{-0.0, y}})
      EXPECT_EQ(bitsOf(tessarel::geo::planLength(a, b)), bitsOf(std::hypot(a, b))) << a << ", " << b;
  }
}

// Whether (dx, dy) lies within tol, as hypot(dx, dy) <= tol answers it: points at tol's distance
// and a few ulps either side in several directions, for tolerances across the range.
TEST(PlanLength, WithinTolAnswersAsHypotDoes) {
  auto check = [](double dx, double dy, double tol) {
    EXPECT_EQ(tessarel::geo::withinTol(dx, dy, tol), std::hypot(dx, dy) <= tol)
        << dx << ", " << dy << " tol " << tol;
  };
  const double tols[] = {0.0,   -0.0,  -1.0,   1e-300, 1e-101, 1e-100, 1e-6, 1.0,
                         300.0, 1e100, 1e101,  1e300,  kMax,   kInf,   kNaN, kTiny};
  const std::vector<double> values = componentsOfNote();
  for (double tol : tols) {
    for (double x : values)
      for (double y : values)
        check(x, y, tol);
    if (!std::isfinite(tol) || tol <= 0.0)
      continue;
    for (double angle : {0.0, 0.3, 0.6435011087932844 /* 3-4-5 */, 0.7853981633974483, 1.2, 1.5707963267948966})
      for (int ulps = -6; ulps <= 6; ++ulps) {
        const double d = tol * (1.0 + ulps * std::numeric_limits<double>::epsilon());
        check(d * std::cos(angle), d * std::sin(angle), tol);
        check(-d * std::sin(angle), d * std::cos(angle), tol);
      }
    for (double factor : {1 - 1e-11, 1 - 1e-12, 1 - 9e-13, 1 + 9e-13, 1 + 1e-12, 1 + 1e-11})
      check(0.6 * tol * factor, 0.8 * tol * factor, tol);
    check(tol, 0.0, tol);
    check(0.0, -tol, tol);
    check(std::nextafter(tol, kInf), 0.0, tol);
    check(std::nextafter(tol, 0.0), 0.0, tol);
    check(0.6 * tol, 0.8 * tol, tol);
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> around(0.5, 2.0), turn(0.0, 6.283185307179586);
    for (int i = 0; i < 500; ++i) {
      const double d = tol * around(random), a = turn(random);
      check(d * std::cos(a), d * std::sin(a), tol);
    }
  }
}

} // namespace
