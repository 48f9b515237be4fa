/*
 * Carries the circle side of a track, turning plan points into signed lengths along an arc and
 * back. setUp must run first, since the other arc methods read the centre, radius, start angle and
 * sense it stores.
 */
#include "BorderTrack.h"

#include "cad/AcGeCircArc2d.h"
#include "suite/geometry/GeBorder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessarel::geo {

namespace {
constexpr double kPi = std::numbers::pi;

// Result lies in [-π, π). fmod keeps the sign of its input, hence the added turn: -3π/2 gives
// -π/2, then 3π/2, then π/2.
double wrapToHalfTurn(double a) {
  a = std::fmod(a + kPi, 2.0 * kPi);
  if (a < 0.0)
    a += 2.0 * kPi;
  return a - kPi;
}
} // namespace

void BorderTrack::setUp(const CGeBorder &border) {
  begin = border.GetPointBegin().convert2d();
  AcGePoint2d end = border.GetPointEnd().convert2d();
  AcGeVector2d chord = end - begin;
  // Ends that coincide in plan fix no circle, so such a border becomes a straight track of length
  // zero.
  arc = isArc(border) && !chord.isZeroLength();
  if (!arc) {
    setChord(chord);
    return;
  }
  double bulge = border.GetBulge();
  AcGeCircArc2d circ(begin, end, bulge);
  centre = circ.center();
  radius = circ.radius();
  sense = bulge > 0.0 ? 1.0 : -1.0;
  angle0 = (begin - centre).angle();
  length = radius * 4.0 * std::atan(std::fabs(bulge));
}

double BorderTrack::fullTurn() const { return 2.0 * kPi * radius; }

AcGePoint2d BorderTrack::arcPointAt(double s) const {
  double a = angle0 + sense * s / radius;
  return centre + AcGeVector2d(std::cos(a), std::sin(a)) * radius;
}

AcGeVector2d BorderTrack::tangentAt(double s) const {
  if (!arc)
    return dir;
  double a = angle0 + sense * s / radius;
  return AcGeVector2d(-std::sin(a), std::cos(a)) * sense;
}

double BorderTrack::arcPositionOf(const AcGePoint2d &pt) const {
  AcGeVector2d v = pt - centre;
  if (v.isZeroLength())
    return 0.0;
  double mid = length / 2.0;
  double fromBegin = sense * (v.angle() - angle0);
  // Wrapping about the middle puts the jump opposite the arc: on a half circle of radius 1, a
  // point 0.1 before the begin gives -0.1, not 2π - 0.1.
  double fromMid = wrapToHalfTurn(fromBegin - mid / radius);
  return mid + fromMid * radius;
}

double BorderTrack::arcEndNearer(const AcGePoint2d &pt) const {
  return pt.distanceTo(pointAt(0.0)) <= pt.distanceTo(pointAt(length)) ? 0.0 : length;
}

double BorderTrack::bulgeBetween(double s0, double s1) const {
  if (!arc)
    return 0.0;
  double sweep = (s1 - s0) / radius;
  return sense * std::tan(sweep / 4.0);
}

} // namespace tessarel::geo
