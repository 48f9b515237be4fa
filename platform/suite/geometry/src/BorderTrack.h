#pragma once

// The carrier of a border: its line or circle, with positions measured as signed lengths from
// the begin along the direction of travel. Private to the geometry library.

#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"
#include "cad/PlanLength.h"
#include "suite/geometry/GeBorder.h"

#include <algorithm>
#include <cmath>

namespace tessarel::geo {

// CGeBorder::IsArc and IsNull, under the library's own names.
inline bool isArc(const CGeBorder &border) { return border.IsArc(); }
inline bool isNull(const CGeBorder &border) { return border.IsNull(); }

using tessarel::cad::planLength;

struct BorderTrack {
  // Straight borders, most of them, are set up inline: tracks are built by the million.
  explicit BorderTrack(const CGeBorder &border) {
    if (isArc(border)) {
      setUp(border);
      return;
    }
    const AcGePoint3d b = border.GetPointBegin(), e = border.GetPointEnd();
    begin = AcGePoint2d(b.x, b.y);
    setChord(AcGePoint2d(e.x, e.y) - begin);
  }

  bool arc = false;
  AcGePoint2d begin;
  double length = 0.0;
  // Straight: unit direction.
  AcGeVector2d dir;
  // Arc: centre, radius, angle of the begin seen from the centre, +1 counter-clockwise / -1.
  AcGePoint2d centre;
  double radius = 0.0;
  double angle0 = 0.0;
  double sense = 1.0;

  // The straight carrier's sums are inline: crossings and nearest points ask them by the million.
  AcGePoint2d pointAt(double s) const { return arc ? arcPointAt(s) : begin + dir * s; }
  AcGeVector2d tangentAt(double s) const;
  // Position of the foot of pt on the carrier. On a circle it is taken within half a turn of
  // the middle of the arc, so points just before the begin come out negative.
  double positionOf(const AcGePoint2d &pt) const { return arc ? arcPositionOf(pt) : (pt - begin).dotProduct(dir); }
  // The position clamped to the border: the nearer end when the foot lies outside.
  double positionOnBorder(const AcGePoint2d &pt) const {
    double s = positionOf(pt);
    if (s >= 0.0 && s <= length)
      return s;
    if (!arc)
      return std::clamp(s, 0.0, length);
    return arcEndNearer(pt);
  }
  // Bulge of the part of the track from s0 to s1 (negative sense when s1 < s0).
  double bulgeBetween(double s0, double s1) const;
  double fullTurn() const; // circumference of an arc's circle

private:
  void setUp(const CGeBorder &border);
  AcGePoint2d arcPointAt(double s) const;
  double arcPositionOf(const AcGePoint2d &pt) const;
  double arcEndNearer(const AcGePoint2d &pt) const;
  void setChord(const AcGeVector2d &chord) {
    length = planLength(chord.x, chord.y);
    dir = length > 0.0 ? chord / length : AcGeVector2d::kXAxis;
  }
};

// CGeBorder::GetClosestPoint and IsPtOn of border with its track t at hand (t as BorderTrack(border)
// builds it): crossings test their candidates on tracks they have built already. Inline, as the
// crossing loops ask them for every candidate.
inline AcGePoint3d closestPoint(const CGeBorder &border, const BorderTrack &t, const AcGePoint3d &pt,
                                int extended) {
  const AcGePoint3d begin = border.GetPointBegin();
  AcGePoint2d p(pt.x, pt.y);
  if (extended && t.arc) {
    AcGeVector2d v = p - t.centre;
    if (v.isZeroLength())
      return begin;
    const AcGePoint2d on = t.centre + v.normal() * t.radius;
    return {on.x, on.y, begin.z};
  }
  double s = extended ? t.positionOf(p) : t.positionOnBorder(p);
  if (!extended && s <= 0.0)
    return begin;
  if (!extended && s >= t.length)
    return border.GetPointEnd();
  const AcGePoint2d on = t.pointAt(s);
  return {on.x, on.y, begin.z};
}

// Whether pt is settled as off the border without its nearest point: no distance is below a
// negative tolerance, and a straight border lies in the box of its ends, so a point beyond that
// box by more than tol (and a margin for rounding) is off.
inline bool outOfReach(const CGeBorder &border, const AcGePoint3d &pt, double tol) {
  if (tol < 0.0)
    return true;
  if (isArc(border))
    return false;
  constexpr double kBoxSlack = 1e-6;
  const double reach = std::max(tol, 0.0) + kBoxSlack;
  const AcGePoint3d b = border.GetPointBegin(), e = border.GetPointEnd();
  return pt.x < std::min(b.x, e.x) - reach || pt.x > std::max(b.x, e.x) + reach ||
         pt.y < std::min(b.y, e.y) - reach || pt.y > std::max(b.y, e.y) + reach;
}

// std::hypot(dx, dy) <= tol, mostly without the hypot. hypot lies within an ulp of the exact
// distance and the sum of squares within a few ulps of its square, so a sum clear of tol's square
// by a relative 1e-12 settles it. Near the boundary, for a tol whose square could leave the
// normal range, and for non-finite values (a NaN sum), hypot answers.
inline bool withinTol(double dx, double dy, double tol) {
  if (tol >= 1e-100 && tol <= 1e100) {
    const double square = dx * dx + dy * dy, tolSquare = tol * tol;
    if (square <= tolSquare * (1.0 - 1e-12))
      return true;
    if (square >= tolSquare * (1.0 + 1e-12))
      return false;
  }
  return std::hypot(dx, dy) <= tol;
}

inline bool isPtOn(const CGeBorder &border, const BorderTrack &t, const AcGePoint3d &pt, double tol) {
  if (outOfReach(border, pt, tol))
    return false;
  const AcGePoint3d c = closestPoint(border, t, pt, 0);
  return withinTol(c.x - pt.x, c.y - pt.y, tol); // as GetClosestDist(pt) <= tol
}

} // namespace tessarel::geo
