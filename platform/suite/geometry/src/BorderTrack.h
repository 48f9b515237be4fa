#pragma once

// The carrier of a border: its line or circle, with positions measured as signed lengths from
// the begin along the direction of travel. Private to the geometry library.

#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"

class CGeBorder;

namespace tessarel::geo {

struct BorderTrack {
  explicit BorderTrack(const CGeBorder &border);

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

  AcGePoint2d pointAt(double s) const;
  AcGeVector2d tangentAt(double s) const;
  // Position of the foot of pt on the carrier. On a circle it is taken within half a turn of
  // the middle of the arc, so points just before the begin come out negative.
  double positionOf(const AcGePoint2d &pt) const;
  // The position clamped to the border: the nearer end when the foot lies outside.
  double positionOnBorder(const AcGePoint2d &pt) const;
  // Bulge of the part of the track from s0 to s1 (negative sense when s1 < s0).
  double bulgeBetween(double s0, double s1) const;
  double fullTurn() const; // circumference of an arc's circle
};

} // namespace tessarel::geo
