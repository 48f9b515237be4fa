/*
 * Represents an elliptical arc in space and measures its length numerically. set() makes the axes
 * perpendicular unit vectors and limits the range to one turn. evalPoint() builds points on those
 * axes, and length() relies on them too, taking the speed from the two radii alone.
 */
#include "cad/AcGeEllipArc3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Gauss-Legendre nodes and weights of order 8 on [-1, 1].
constexpr double kNodes[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                              -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                              0.7966664774136267,  0.9602898564975363};
constexpr double kWeights[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                0.2223810344533745, 0.1012285362903763};
} // namespace

AcGeEllipArc3d::AcGeEllipArc3d() = default;

AcGeEllipArc3d::AcGeEllipArc3d(const AcGePoint3d &cent, const AcGeVector3d &majorAxis,
                               const AcGeVector3d &minorAxis, double majorRadius, double minorRadius,
                               double startAng, double endAng) {
  set(cent, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

void AcGeEllipArc3d::set(const AcGePoint3d &cent, const AcGeVector3d &majorAxis,
                         const AcGeVector3d &minorAxis, double majorRadius, double minorRadius,
                         double startAng, double endAng) {
  center_ = cent;
  majorAxis_ = majorAxis.normal();
  // Removes the part along the major axis, so a slanted minor axis is straightened; one parallel
  // to the major axis has no direction left.
  minorAxis_ = (minorAxis - majorAxis_ * minorAxis.dotProduct(majorAxis_)).normal();
  majorRadius_ = majorRadius;
  minorRadius_ = minorRadius;
  startAng_ = startAng;
  endAng_ = endAng;
  while (endAng_ < startAng_)
    endAng_ += kTwoPi;
  // A longer range is cut, not wrapped: 0 to 3 pi becomes 0 to 2 pi.
  if (endAng_ - startAng_ > kTwoPi)
    endAng_ = startAng_ + kTwoPi;
}

AcGePoint3d AcGeEllipArc3d::evalPoint(double param) const {
  // The parameter is not the angle seen from the centre: with radii 2 and 1, pi / 4 gives about
  // (1.41, 0.71), seen at about 27 degrees.
  return center_ + majorAxis_ * (majorRadius_ * std::cos(param)) +
         minorAxis_ * (minorRadius_ * std::sin(param));
}

double AcGeEllipArc3d::length(double fromParam, double toParam) const {
  if (toParam < fromParam)
    return -length(toParam, fromParam);
  // The speed |d point / dt| is smooth: Gauss-Legendre over pieces of at most 1/64 turn.
  const double span = toParam - fromParam;
  // A span of 0.5 takes 6 pieces; an empty one still takes one, of width zero.
  const int pieces = std::max(1, static_cast<int>(std::ceil(span / (kTwoPi / 64.0))));
  const double h = span / pieces;
  double total = 0.0;
  for (int k = 0; k < pieces; ++k) {
    const double mid = fromParam + (k + 0.5) * h;
    for (int i = 0; i < 8; ++i) {
      const double t = mid + 0.5 * h * kNodes[i];
      const double a = majorRadius_ * std::sin(t), b = minorRadius_ * std::cos(t);
      total += kWeights[i] * std::sqrt(a * a + b * b);
    }
  }
  // The weights add up to 2, the width of [-1, 1], so half of h scales the sum to each piece.
  return total * 0.5 * h;
}
