/*
 * Works out the plan geometry of a single border, held as two end points and a bulge that makes it
 * straight or an arc. Most methods build a track from the border and work in distances along it, 0
 * at the begin point and the track's length at the end point. Points become such distances, and
 * distances become points, tangents or the bulge of a piece. The track is flat, so heights are put
 * back from the stored ends. Code that changes an arc must keep both ends and the bulge in step,
 * since together they are its shape.
 */
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeDirections.h"

#include <algorithm>

#include "BorderTrack.h"

#include <cmath>
#include <numbers>
#include <utility>

using tessarel::geo::BorderTrack;

namespace {
AcGePoint3d at(const AcGePoint2d &p, double z) { return {p.x, p.y, z}; }
AcGeVector3d flat(const AcGeVector2d &v) { return {v.x, v.y, 0.0}; }
} // namespace

double CGeBorder::GetRadius() const {
  BorderTrack t(*this);
  return t.arc ? t.radius : 0.0;
}

AcGePoint3d CGeBorder::GetPointCent() const {
  BorderTrack t(*this);
  return t.arc ? at(t.centre, begin_.z) : GetPointLCent();
}

double CGeBorder::GetLength() const {
  // A straight border's length is its chord's, as its track has it.
  if (!IsArc())
    return (end_.convert2d() - begin_.convert2d()).length();
  return BorderTrack(*this).length;
}

// Halfway along the track, so on an arc this is a point of the curve and not the middle of its
// chord.
AcGePoint3d CGeBorder::GetPointLCent() const {
  BorderTrack t(*this);
  return at(t.pointAt(t.length / 2.0), begin_.z);
}

AcGeVector3d CGeBorder::GetVectorLCent() const {
  BorderTrack t(*this);
  return flat(t.tangentAt(t.length / 2.0));
}

AcGeVector3d CGeBorder::GetVectorBegin() const { return flat(BorderTrack(*this).tangentAt(0.0)); }

AcGeVector3d CGeBorder::GetVectorEnd() const {
  BorderTrack t(*this);
  return flat(t.tangentAt(t.length));
}

AcGeVector3d CGeBorder::GetTanVct(const AcGePoint3d &pt) const {
  BorderTrack t(*this);
  return flat(t.tangentAt(t.positionOf(pt.convert2d())));
}

AcGeVector3d CGeBorder::GetLeftVector() const {
  BorderTrack t(*this);
  return flat(t.tangentAt(t.length / 2.0).perpVector());
}

AcGePoint3d CGeBorder::GetClosestPoint(const AcGePoint3d &pt, int extended) const {
  return tessarel::geo::closestPoint(*this, BorderTrack(*this), pt, extended);
}

// The point is written even for a null border; only the return value tells the two cases apart.
int CGeBorder::GetClosestPoint(const AcGePoint3d &pt, AcGePoint3d &out) const {
  out = GetClosestPoint(pt, 0);
  return IsNull() ? 0 : 1;
}

double CGeBorder::GetClosestDist(const AcGePoint3d &pt, int extended) const {
  const AcGePoint3d c = GetClosestPoint(pt, extended);
  return tessarel::geo::planLength(c.x - pt.x, c.y - pt.y); // the plan distance, as AcGePoint2d::distanceTo
}

// 1 for the half at the begin point, 2 for the half at the end point; the exact middle counts as
// 1.
int CGeBorder::GetClosestSide(const AcGePoint3d &pt) const {
  if (IsNull())
    return 0;
  BorderTrack t(*this);
  return t.positionOf(pt.convert2d()) <= t.length / 2.0 ? 1 : 2;
}

double CGeBorder::GetDistAtPoint(const AcGePoint3d &pt) const {
  return BorderTrack(*this).positionOnBorder(pt.convert2d());
}

double CGeBorder::GetDistAtExtend(const AcGePoint3d &pt) const {
  return BorderTrack(*this).positionOf(pt.convert2d());
}

bool CGeBorder::IsLeft(const AcGePoint3d &pt) const {
  BorderTrack t(*this);
  AcGePoint2d p = pt.convert2d();
  double s = t.positionOf(p);
  AcGeVector2d tan = t.tangentAt(s), off = p - t.pointAt(s);
  // The cross product's sign gives the side: tangent (1, 0) and offset (0, 2) give 2, so left. A
  // point on the track gives no offset and is not left.
  return tan.x * off.y - tan.y * off.x > 0.0;
}

int CGeBorder::Extend(int atBegin, const AcGePoint3d &pt) {
  BorderTrack t(*this);
  double s = t.positionOf(pt.convert2d());
  if (!t.arc) {
    AcGePoint3d moved = at(t.pointAt(s), atBegin ? begin_.z : end_.z);
    (atBegin ? begin_ : end_) = moved;
    // The end has already moved when 0 is returned.
    return IsNull() ? 0 : 1;
  }
  // An arc keeps its circle and its sense of turning.
  double newLength = atBegin ? t.length - s : s;
  // The point lies at or behind the end that stays, so the arc goes on round its circle to reach
  // it: a length of -2 on a circle of 20 becomes 18.
  if (newLength <= 0.0)
    newLength += t.fullTurn();
  // On a full turn both ends coincide and a bulge cannot describe the circle, so the arc collapses
  // to nothing.
  if (newLength >= t.fullTurn() - kNullLength)
    newLength = 0.0;
  if (atBegin) {
    begin_ = at(t.pointAt(t.length - newLength), begin_.z);
  } else {
    end_ = at(t.pointAt(newLength), end_.z);
  }
  bulge_ = newLength > 0.0 ? t.bulgeBetween(0.0, newLength) : 0.0;
  return IsNull() ? 0 : 1;
}

int CGeBorder::ExtendDist(double dist, int atBegin) {
  BorderTrack t(*this);
  double newLength = t.length + dist;
  // Tested before anything is written, so a refused change leaves the border as it was.
  if (newLength < kNullLength || (t.arc && newLength >= t.fullTurn() - kNullLength))
    return 0;
  if (atBegin)
    begin_ = at(t.pointAt(-dist), begin_.z);
  else
    end_ = at(t.pointAt(newLength), end_.z);
  // Only the length of the stretch matters for the bulge, so measuring from 0 also serves when the
  // begin point moved back to -dist.
  bulge_ = t.bulgeBetween(0.0, newLength);
  return 1;
}

int CGeBorder::MoveByZoom(const AcGeVector3d &dir, double dist) {
  AcGeVector3d move = dir.normal() * dist;
  // A straight border moves as it is: its track (length, direction) is worked out for arcs only.
  if (IsArc()) {
    BorderTrack t(*this);
    if (t.arc) {
      // The left of an arc turning counter-clockwise points to its centre.
      double across = flat(t.tangentAt(t.length / 2.0).perpVector()).dotProduct(move);
      // Only the part of the move across the arc's middle counts in plan. With radius 10 and 2 to
      // the left, a counter-clockwise arc shrinks to 8 and a clockwise one grows to 12.
      double radius = t.radius - t.sense * across;
      if (radius < kNullLength)
        return 0;
      double k = radius / t.radius;
      // Scaling both ends about the centre keeps the angle swept, so the bulge stays valid
      // untouched.
      begin_ = at(t.centre + (begin_.convert2d() - t.centre) * k, begin_.z + move.z);
      end_ = at(t.centre + (end_.convert2d() - t.centre) * k, end_.z + move.z);
      return 1;
    }
  }
  begin_ += move;
  end_ += move;
  return 1;
}

void CGeBorder::Reverse() {
  std::swap(begin_, end_);
  // The bulge's sign is read from begin to end; without the flip the arc would jump to the other
  // side of its chord.
  bulge_ = -bulge_;
}

double CGeBorder::GetBulgeBetween(const AcGePoint3d &p1, const AcGePoint3d &p2) const {
  BorderTrack t(*this);
  if (!t.arc)
    return 0.0;
  return t.bulgeBetween(t.positionOf(p1.convert2d()), t.positionOf(p2.convert2d()));
}

int CGeBorder::GetPtAtDist(const AcGePoint3d &from, double dist, AcGePoint3d &pt, double &bulge) const {
  if (IsNull())
    return 0;
  // The start point counts only by its position along the track, and a negative distance runs
  // backwards from it.
  const double s0 = GetDistAtExtend(from);
  const CGeBorder part = SubBorder(s0, s0 + dist);
  pt = part.GetPointEnd();
  bulge = part.GetBulge();
  return 1;
}

int CGeBorder::ResignInTrack(const AcGePoint3d &a, const AcGePoint3d &b) {
  BorderTrack t(*this);
  CGeBorder cut = SubBorder(t.positionOf(a.convert2d()), t.positionOf(b.convert2d()));
  // The cut is made apart, so a null result leaves this border unchanged.
  if (cut.IsNull())
    return 0;
  *this = cut;
  return 1;
}

CGeBorder CGeBorder::SubBorder(double s0, double s1) const {
  BorderTrack t(*this);
  // Copying first carries over whatever else the border holds, such as its attached object and
  // tag.
  CGeBorder piece = *this;
  // The exact comparisons hand back a stored end untouched, without rounding and, for the end
  // point, with its own height. Other points take the begin point's height.
  piece.begin_ = s0 == 0.0 ? begin_ : at(t.pointAt(s0), begin_.z);
  piece.end_ = s1 == t.length ? end_ : at(t.pointAt(s1), begin_.z);
  piece.bulge_ = t.bulgeBetween(s0, s1);
  return piece;
}

bool CGeBorder::IsPtOn(const AcGePoint3d &pt, double tol) const {
  // Turns down far points before the costlier closest point is worked out.
  if (tessarel::geo::outOfReach(*this, pt, tol))
    return false;
  const AcGePoint3d c = GetClosestPoint(pt, 0);
  return tessarel::geo::withinTol(c.x - pt.x, c.y - pt.y, tol); // as GetClosestDist(pt) <= tol
}

bool CGeBorder::IsParallelTo(const CGeBorder &other, double angTol, double distTol) const {
  if (IsNull() || other.IsNull() || IsArc() != other.IsArc())
    return false;
  // Arcs count as parallel when they share a centre, whatever their radii; the angle tolerance
  // plays no part.
  if (IsArc())
    return GetPointCent().convert2d().distanceTo(other.GetPointCent().convert2d()) <= distTol;
  return tessarel::geo::isParallel(GetVectorBegin(), other.GetVectorBegin(), angTol);
}

bool CGeBorder::IsPerpTo(const CGeBorder &other, double angTol) const {
  if (IsNull() || other.IsNull())
    return false;
  return tessarel::geo::isPerpendicular(GetVectorLCent(), other.GetVectorLCent(), angTol);
}

bool tessarel::geo::isPerpendicular(const AcGeVector3d &a, const AcGeVector3d &b, double angTol) {
  // Compare the angle itself: a tolerance of an AcGeTol would also count a unit direction as
  // zero-length once the angle allowed reaches 1.
  return std::fabs(a.angleTo(b) - std::numbers::pi / 2.0) <= angTol;
}

bool CGeBorder::IsSameDirc(const CGeBorder &other) const {
  return GetVectorLCent().dotProduct(other.GetVectorLCent()) > 0.0;
}

bool CGeBorder::IsJoinWith(const CGeBorder &other, double tol) const {
  if (IsNull() || other.IsNull())
    return false;
  // One end lying anywhere along the other border is enough, but two borders that merely cross
  // mid-way do not join.
  return GetClosestDist(other.begin_) <= tol || GetClosestDist(other.end_) <= tol ||
         other.GetClosestDist(begin_) <= tol || other.GetClosestDist(end_) <= tol;
}

int CGeBorder::GetGeomExtents(AcGePoint3d &min, AcGePoint3d &max, double tol) const {
  if (IsNull())
    return 0;
  double x0 = std::min(begin_.x, end_.x), x1 = std::max(begin_.x, end_.x);
  double y0 = std::min(begin_.y, end_.y), y1 = std::max(begin_.y, end_.y);
  if (IsArc()) {
    // The quadrant points of the circle that lie on the arc widen the box.
    const AcGePoint3d c = GetPointCent();
    const double r = GetRadius();
    for (const AcGePoint3d &q : {AcGePoint3d(c.x + r, c.y, begin_.z), AcGePoint3d(c.x - r, c.y, begin_.z),
                                 AcGePoint3d(c.x, c.y + r, begin_.z), AcGePoint3d(c.x, c.y - r, begin_.z)}) {
      // Skips quadrant points off the arc. The upper half of a unit circle at the origin keeps (0,
      // 1), raising the box to 1, and drops (0, -1), about 1.41 from its nearest end. The slack
      // grows with the radius, as rounding does.
      if (GetClosestDist(q) > 1e-9 * std::max(1.0, r))
        continue;
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
  }
  min = AcGePoint3d(x0 - tol, y0 - tol, begin_.z);
  max = AcGePoint3d(x1 + tol, y1 + tol, begin_.z);
  return 1;
}

bool CGeBorder::IsEqual(const CGeBorder &other, double tol) const {
  AcGeTol t;
  t.setEqualPoint(tol);
  // Direction matters: the same line run the other way is not equal. The tolerance serves both as
  // a distance and for the bulge.
  return begin_.isEqualTo(other.begin_, t) && end_.isEqualTo(other.end_, t) &&
         std::fabs(bulge_ - other.bulge_) <= tol;
}
