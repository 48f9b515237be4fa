/*
 * Represents a circular arc in the plane by centre, radius, reference direction and a range of
 * angles, and answers point, nearest-point and intersection queries on it. The three-point and
 * bulge forms of set() end in the angle form, which keeps startAng_ within the first turn and
 * endAng_ at most one turn beyond it. paramOf() maps a point into the turn that begins at
 * startAng_, so one comparison with endAng_ tells whether it lies in the sweep. Clockwise arcs
 * also have rising parameters; evalPoint() and paramOf() flip the sign.
 */
#include "cad/AcGeCircArc2d.h"

#include "cad/AcGeLinearEnt2d.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Shifts a by whole turns into the turn that starts at from: toRange(pi / 4, 3 pi / 2) gives 9 pi
// / 4. fmod keeps the sign of its first argument, hence the added turn.
double toRange(double a, double from) {
  a = std::fmod(a - from, kTwoPi);
  if (a < 0.0)
    a += kTwoPi;
  return from + a;
}
} // namespace

AcGeCircArc2d::AcGeCircArc2d() = default;

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d &cent, double radius)
    : center_(cent), radius_(radius) {}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d &cent, double radius, double startAng, double endAng,
                             const AcGeVector2d &refVec, bool isClockWise) {
  set(cent, radius, startAng, endAng, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d &startPoint, const AcGePoint2d &pnt,
                             const AcGePoint2d &endPoint) {
  set(startPoint, pnt, endPoint);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d &startPoint, const AcGePoint2d &endPoint,
                             double bulge) {
  set(startPoint, endPoint, bulge);
}

AcGeCircArc2d &AcGeCircArc2d::set(const AcGePoint2d &cent, double radius, double startAng,
                                  double endAng, const AcGeVector2d &refVec, bool isClockWise) {
  center_ = cent;
  radius_ = radius;
  refVec_ = refVec.normal();
  clockwise_ = isClockWise;
  startAng_ = toRange(startAng, 0.0);
  double sweep = endAng - startAng;
  // A sweep of exactly one turn is kept, so 0 to 2 pi stays a full circle and does not wrap to
  // nothing. From 3 pi / 2 to pi / 2 the sweep of -pi becomes pi, and endAng_ becomes 5 pi / 2.
  if (sweep < 0.0 || sweep > kTwoPi)
    sweep = toRange(sweep, 0.0);
  endAng_ = startAng_ + sweep;
  return *this;
}

AcGeCircArc2d &AcGeCircArc2d::set(const AcGePoint2d &startPoint, const AcGePoint2d &pnt,
                                  const AcGePoint2d &endPoint) {
  // Circumcentre of the three points.
  double ax = startPoint.x, ay = startPoint.y, bx = pnt.x, by = pnt.y, cx = endPoint.x,
         cy = endPoint.y;
  double d = 2.0 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
  // Collinear or coincident points have no circumcentre; they give an arc of radius zero at
  // startPoint and never reach the division by d.
  if (std::fabs(d) < 1e-300) {
    return set(startPoint, 0.0, 0.0, 0.0);
  }
  double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  AcGePoint2d cent((a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d,
                   (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d);
  // d > 0: the points turn counter-clockwise.
  bool cw = d < 0.0;
  // A clockwise arc turns by -param, so plane angles are negated to become parameters. For (1,0),
  // (0,-1), (-1,0), d is -4, s is 0 and e is pi; parameter pi / 2 then evaluates to (0,-1).
  double sign = cw ? -1.0 : 1.0;
  double s = toRange(sign * (startPoint - cent).angle(), 0.0);
  double e = toRange(sign * (endPoint - cent).angle(), s);
  return set(cent, cent.distanceTo(startPoint), s, e, AcGeVector2d::kXAxis, cw);
}

AcGeCircArc2d &AcGeCircArc2d::set(const AcGePoint2d &startPoint, const AcGePoint2d &endPoint,
                                  double bulge) {
  AcGeVector2d chord = endPoint - startPoint;
  double c = chord.length();
  AcGePoint2d mid = startPoint + chord * 0.5;
  // Either zero would end in a division by zero below, so a radius-zero arc at the chord's middle
  // stands in.
  if (bulge == 0.0 || c == 0.0)
    return set(mid, 0.0, 0.0, 0.0);
  // Centre on the chord's perpendicular bisector, left of the chord for a positive bulge
  // smaller than one: offset c (1 - b^2) / (4 b).
  AcGeVector2d left = chord.perpVector() / c;
  // A chord from (0,0) to (2,0) with bulge 0.5 gives offset 0.75, radius 1.25 and a sweep of about
  // 1.85. For a bulge above one the offset turns negative and the centre lies across the chord.
  AcGePoint2d cent = mid + left * (c * (1.0 - bulge * bulge) / (4.0 * bulge));
  double radius = c * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
  double sweep = 4.0 * std::atan(std::fabs(bulge));
  bool cw = bulge < 0.0;
  double sign = cw ? -1.0 : 1.0;
  double s = toRange(sign * (startPoint - cent).angle(), 0.0);
  return set(cent, radius, s, s + sweep, AcGeVector2d::kXAxis, cw);
}

// The margin absorbs the rounding of startAng_ + sweep.
bool AcGeCircArc2d::isClosed() const { return endAng_ - startAng_ >= kTwoPi - 1e-12; }

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const {
  AcGeVector2d dir = refVec_;
  dir.rotateBy(clockwise_ ? -param : param);
  return center_ + dir * radius_;
}

double AcGeCircArc2d::paramOf(const AcGePoint2d &pt) const {
  AcGeVector2d v = pt - center_;
  // Cross and dot product together give the signed angle from refVec_, positive counter-clockwise.
  double a = std::atan2(refVec_.x * v.y - refVec_.y * v.x, refVec_.dotProduct(v));
  return toRange(clockwise_ ? -a : a, startAng_);
}

bool AcGeCircArc2d::isOn(const AcGePoint2d &pt, const AcGeTol &tol) const {
  double d = pt.distanceTo(center_);
  if (std::fabs(d - radius_) > tol.equalPoint())
    return false;
  if (isClosed() || radius_ == 0.0)
    return true;
  // The ends are compared by distance first: a point a hair before the start gets a parameter
  // almost a full turn later and would fail the last test.
  if (pt.isEqualTo(startPoint(), tol) || pt.isEqualTo(endPoint(), tol))
    return true;
  return paramOf(pt) <= endAng_;
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d &pt, const AcGeTol &tol) const {
  // All points of the arc are equally far from its centre, and no direction leads out of it, so
  // the start is as good as any.
  if (pt.isEqualTo(center_, tol))
    return startPoint();
  double a = paramOf(pt);
  if (isClosed() || a <= endAng_)
    return center_ + (pt - center_).normal() * radius_;
  AcGePoint2d s = startPoint(), e = endPoint();
  return pt.distanceTo(s) <= pt.distanceTo(e) ? s : e;
}

namespace {
// Keeps the candidates on both curves, merging coincident ones.
template <class OnBoth>
bool keep(const AcGePoint2d *cand, int n, OnBoth onBoth, int &intn, AcGePoint2d &p1,
          AcGePoint2d &p2, const AcGeTol &tol) {
  // n must be at most 2, as a third kept point would overwrite p2. Points beyond intn are left as
  // the caller had them.
  intn = 0;
  for (int i = 0; i < n; ++i) {
    if (!onBoth(cand[i]))
      continue;
    if (intn == 1 && cand[i].isEqualTo(p1, tol))
      continue;
    (intn == 0 ? p1 : p2) = cand[i];
    ++intn;
  }
  return intn > 0;
}
} // namespace

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d &line, int &intn, AcGePoint2d &p1,
                                  AcGePoint2d &p2, const AcGeTol &tol) const {
  intn = 0;
  AcGeVector2d d = line.direction();
  if (d.isZeroLength())
    return false;
  AcGePoint2d base = line.pointOnLine();
  // The projection and the half-chord steps below need d to be of unit length.
  AcGePoint2d foot = base + d * (center_ - base).dotProduct(d);
  double h = foot.distanceTo(center_);
  AcGePoint2d cand[2];
  int n = 0;
  // A line within the tolerance of touching gives one point, not two nearly equal ones or none.
  if (std::fabs(h - radius_) <= tol.equalPoint()) {
    cand[n++] = foot;
  } else if (h < radius_) {
    double half = std::sqrt(radius_ * radius_ - h * h);
    cand[n++] = foot - d * half;
    cand[n++] = foot + d * half;
  }
  auto onBoth = [&](const AcGePoint2d &p) { return isOn(p, tol) && line.isOn(p, tol); };
  return keep(cand, n, onBoth, intn, p1, p2, tol);
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d &arc, int &intn, AcGePoint2d &p1,
                                  AcGePoint2d &p2, const AcGeTol &tol) const {
  intn = 0;
  AcGeVector2d cc = arc.center_ - center_;
  double d = cc.length();
  if (d <= tol.equalPoint())
    return false; // concentric: no isolated crossing
  double r1 = radius_, r2 = arc.radius_;
  if (d > r1 + r2 + tol.equalPoint() || d < std::fabs(r1 - r2) - tol.equalPoint())
    return false;
  // Signed distance from this centre to the common chord: radii 5 and 5 with d = 6 give a = 3, h2
  // = 16 and h = 4.
  double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
  double h2 = r1 * r1 - a * a;
  AcGeVector2d u = cc / d;
  AcGePoint2d foot = center_ + u * a;
  AcGePoint2d cand[2];
  int n = 0;
  // For circles that barely touch, h2 can come out slightly negative.
  double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
  if (h <= tol.equalPoint()) {
    cand[n++] = foot;
  } else {
    cand[n++] = foot + u.perpVector() * h;
    cand[n++] = foot - u.perpVector() * h;
  }
  auto onBoth = [&](const AcGePoint2d &p) { return isOn(p, tol) && arc.isOn(p, tol); };
  return keep(cand, n, onBoth, intn, p1, p2, tol);
}
