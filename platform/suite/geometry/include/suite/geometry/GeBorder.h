#pragma once

#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcGeVector3d.h"

#include <algorithm>
#include <cmath>

template <class TYPE, class ARG_TYPE> class CArray;

// A plane border segment: a straight line or a circular arc from its begin point to its end
// point, the arc given by its bulge (tan of a quarter of the included angle; positive turns
// counter-clockwise). Arcs are exact: every query works on the circle, never on a polygon.
// Geometry is in the XY plane; results carry the begin point's z.
// A border carries the id of the object it came from and two integer tags.
class CGeBorder {
public:
  // A bulge whose absolute value is at most this is a straight border.
  static constexpr double kStraightBulge = 1e-10;
  // A border shorter than this is null; Split drops cut points this close to an end or to each
  // other, so that no piece is shorter.
  static constexpr double kNullLength = 1e-6;

  CGeBorder() = default;
  // Inline, as are the tests below: borders are made by the thousand.
  CGeBorder(const AcGePoint3d &begin, const AcGePoint3d &end, double bulge = 0.0,
            AcDbObjectId attached = AcDbObjectId())
      : begin_(begin), end_(end), bulge_(bulge), attached_(attached) {}

  void Set(const AcGePoint3d &begin, const AcGePoint3d &end, double bulge = 0.0) {
    begin_ = begin;
    end_ = end;
    bulge_ = bulge;
  }
  AcGePoint3d GetPointBegin() const { return begin_; }
  AcGePoint3d GetPointEnd() const { return end_; }
  double GetBulge() const { return bulge_; }
  void SetPointBegin(const AcGePoint3d &pt) { begin_ = pt; }
  void SetPointEnd(const AcGePoint3d &pt) { end_ = pt; }
  void SetBulge(double bulge) { bulge_ = bulge; }
  AcDbObjectId GetAttachObj() const { return attached_; }
  void SetAttachObj(AcDbObjectId id) { attached_ = id; }
  int GetTag1() const { return tag1_; }
  void SetTag1(int tag) { tag1_ = tag; }
  int GetTag2() const { return tag2_; }
  void SetTag2(int tag) { tag2_ = tag; }

  // True when begin and end coincide (shorter than kNullLength).
  bool IsNull() const {
    // A straight border is at least as long as its longer side along an axis: most borders are
    // settled without their length.
    if (!IsArc() && std::max(std::fabs(end_.x - begin_.x), std::fabs(end_.y - begin_.y)) >= kNullLength)
      return false;
    return GetLength() < kNullLength;
  }
  bool IsArc() const { return std::fabs(bulge_) > kStraightBulge; }
  // Two straight borders whose end boxes lie farther apart than twice tol (and a margin for
  // rounding) have no point within tol of both. a0, a1 may also be the corners of a box holding
  // several straight borders: a border apart from it is apart from each of them.
  static bool StraightBoxesApart(const AcGePoint3d &a0, const AcGePoint3d &a1, const AcGePoint3d &b0,
                                 const AcGePoint3d &b1, double tol) {
    const double gap = 2.0 * std::max(tol, 0.0) + 1e-6;
    return std::min(a0.x, a1.x) > std::max(b0.x, b1.x) + gap || std::min(b0.x, b1.x) > std::max(a0.x, a1.x) + gap ||
           std::min(a0.y, a1.y) > std::max(b0.y, b1.y) + gap || std::min(b0.y, b1.y) > std::max(a0.y, a1.y) + gap;
  }
  // Both straight and apart so: IntersectWith finds them no crossing, which this settles inline
  // (a caller crossing a border with several may skip those first).
  bool IsApartFrom(const CGeBorder &other, double tol) const {
    return !IsArc() && !other.IsArc() && StraightBoxesApart(begin_, end_, other.begin_, other.end_, tol);
  }
  double GetRadius() const;         // 0 for a straight border
  AcGePoint3d GetPointCent() const; // centre of the arc; the middle point when straight

  double GetLength() const;
  // Middle point along the length, and the unit direction there.
  AcGePoint3d GetPointLCent() const;
  AcGeVector3d GetVectorLCent() const;
  AcGeVector3d GetVectorBegin() const;
  AcGeVector3d GetVectorEnd() const;
  // Unit direction at the point of the extended border closest to pt.
  AcGeVector3d GetTanVct(const AcGePoint3d &pt) const;
  // Unit vector a quarter turn to the left of the direction at the middle.
  AcGeVector3d GetLeftVector() const;

  // Closest point to pt: on the extended line or full circle when extended is 1, on the border
  // itself when 0.
  AcGePoint3d GetClosestPoint(const AcGePoint3d &pt, int extended) const;
  // Closest point on the border itself; 0 for a null border.
  int GetClosestPoint(const AcGePoint3d &pt, AcGePoint3d &out) const;
  double GetClosestDist(const AcGePoint3d &pt, int extended = 0) const;
  // 1 when pt lies towards the begin (before the middle along the extended border), 2 towards
  // the end; 0 for a null border.
  int GetClosestSide(const AcGePoint3d &pt) const;
  // Length along the border from its begin to the closest point on it.
  double GetDistAtPoint(const AcGePoint3d &pt) const;
  // Signed length along the extended border from its begin to the closest point on it
  // (negative before the begin).
  double GetDistAtExtend(const AcGePoint3d &pt) const;
  // True when pt lies left of the direction at its closest point.
  bool IsLeft(const AcGePoint3d &pt) const;

  // Moves the begin (atBegin 1) or the end (atBegin 0) to the point of the extended border
  // closest to pt; an arc keeps its circle and sense. A straight border may turn round when pt
  // lies beyond the other end. Answers 0 when the result is null.
  int Extend(int atBegin, const AcGePoint3d &pt);
  // Lengthens (negative: shortens) the border by dist at its begin (atBegin 1) or end (0).
  // Answers 0 and changes nothing when the result would be null or an arc a full turn.
  int ExtendDist(double dist, int atBegin);
  // Moves the border by dist along dir. A straight border is translated; an arc is offset
  // concentrically by the part of the move across its middle (so a band built from two moved
  // copies stays parallel). Answers 0 and changes nothing when the arc's radius would vanish.
  int MoveByZoom(const AcGeVector3d &dir, double dist);
  int MoveByZoom(double dist, const AcGeVector3d &dir) { return MoveByZoom(dir, dist); }
  void Reverse();
  // Bulge of the part of this border's track from the point closest to p1 to the point closest
  // to p2 (negative sense when p2 comes before p1); 0 when straight.
  double GetBulgeBetween(const AcGePoint3d &p1, const AcGePoint3d &p2) const;
  // The point dist along the track (towards the end; negative towards the begin) from the
  // point of the track closest to from, into pt, with the bulge of the part between them (0 when
  // straight). Answers 0, the outputs untouched, for a null border.
  int GetPtAtDist(const AcGePoint3d &from, double dist, AcGePoint3d &pt, double &bulge) const;
  // Re-limits the border to the part of its track between the points closest to a and b.
  // Answers 0 and changes nothing when that part is null.
  int ResignInTrack(const AcGePoint3d &a, const AcGePoint3d &b);

  bool IsPtOn(const AcGePoint3d &pt, double tol = 1e-6) const;
  // Straight borders: directions parallel within angTol (radians). Arcs: centres within
  // distTol. A straight border is never parallel to an arc.
  bool IsParallelTo(const CGeBorder &other, double angTol = 0.001, double distTol = 1.0) const;
  // Directions at the middles perpendicular within angTol (radians).
  bool IsPerpTo(const CGeBorder &other, double angTol = 0.001) const;
  // Directions at the middles point the same way (positive dot product).
  bool IsSameDirc(const CGeBorder &other) const;
  // Same begin and end within tol and bulges within tol.
  bool IsEqual(const CGeBorder &other, double tol = 1e-5) const;
  // The borders join: an end of one lies within tol of the other (end to end, one ending on the
  // other, or a collinear overlap). Borders that only cross do not join; a null border joins
  // nothing.
  bool IsJoinWith(const CGeBorder &other, double tol = 1.0) const;
  // The plan extents (arcs exact), grown by tol on every side; 0 for a null border.
  int GetGeomExtents(AcGePoint3d &min, AcGePoint3d &max, double tol = 0.0) const;

  // Crossing points of the two borders within tol, into pts (emptied first); count is their
  // number, also answered. Collinear or co-circular borders give the ends of their overlap.
  int IntersectWith(const CGeBorder &other, int &count, AcGePoint3dArray &pts,
                    double tol = 1e-6) const;
  // As above with extension modes: bit 1 extends a border beyond its begin, bit 2 beyond its
  // end (3: the whole line; an arc with any bit set is its full circle).
  int IntersectWith(const CGeBorder &other, int modeThis, int modeOther, double tol,
                    AcGePoint3dArray &pts) const;
  // Both extended fully when their flag is nonzero.
  int IntersectExtend(const CGeBorder &other, int extendThis, int extendOther,
                      AcGePoint3dArray &pts, double tol = 1e-6) const;

  // Pieces (into pieces, emptied first) between consecutive cut points in order from the
  // begin; each point cuts at its closest point on the border. Points within kNullLength of an
  // end or of another cut do not cut, so no piece is null. Pieces keep the attached object and
  // tags. Answers their number.
  int Split(const AcGePoint3dArray &pts, CArray<CGeBorder, const CGeBorder &> &pieces) const;

  // The part of the track between lengths s0 and s1 from the begin (s0 < s1; either may lie
  // outside [0, GetLength()] on the extended track).
  CGeBorder SubBorder(double s0, double s1) const;

private:
  AcGePoint3d begin_;
  AcGePoint3d end_;
  double bulge_ = 0.0;
  AcDbObjectId attached_;
  int tag1_ = 0;
  int tag2_ = 0;
};
