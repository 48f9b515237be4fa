#pragma once

#include "cad/AcDbPolyline.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcadErrorStatus.h"
#include "cad/AcGeVector3d.h"
#include "suite/geometry/GeBorder.h"

#include <span>
#include <vector>

class AcDbExtents;

// A closed area bounded by a chain of borders (lines and exact arcs), in the XY plane. The chain
// is closed: the last border's end joins the first border's begin.
class CGeArea {
public:
  CGeArea() = default;

  // Borders of the closed polyline's segments in order (an open polyline is closed by a
  // straight segment; zero-length segments are dropped). Answers 0, leaving the area empty,
  // for fewer than two vertices or a degenerate outline.
  int ResignFrom(const AcDbPolyline &poly);
  // The same for a polyline's vertices at height z, closed or not, without the polyline.
  int ResignFrom(std::span<const AcDbPolyline::Vertex> vertices, double z, bool closed);
  // The same for the closed polyline of the points (at the first one's elevation) with their
  // bulges (0 where none is given), without making it.
  int ResignFrom(const AcGePoint3dArray &pts, const AcGeDoubleArray &bulges);
  // The borders as they are, in order.
  void Set(const CArray<CGeBorder, const CGeBorder &> &borders);
  void Set(std::span<const CGeBorder> borders);
  // A closed polyline of the borders' begin points and bulges.
  int GetPoly(AcDbPolyline &poly) const;

  bool IsEmpty() const { return borders_.empty(); }
  int GetBorderCount() const { return static_cast<int>(borders_.size()); }
  CGeBorder GetBorder(int i) const;
  // The border GetBorder answers, read in place: a null border when i is out of range.
  const CGeBorder &BorderAt(int i) const {
    static const CGeBorder none;
    return i < 0 || i >= GetBorderCount() ? none : borders_[static_cast<std::size_t>(i)];
  }
  // Border i given the object it is attached to and its first tag, as SetAttachObj and SetTag1
  // on it would; nothing for i out of range. Neither is part of the outline.
  void MarkBorder(int i, AcDbObjectId attached, int tag1);
  // The begin points of the borders, in order.
  void GetVertexs(AcGePoint3dArray &pts) const;
  // (0, 0, 1) when the outline runs counter-clockwise, (0, 0, -1) when clockwise.
  AcGeVector3d GetPlaneVct() const;
  // Enclosed area, arcs exact.
  double GetArea() const;
  // The plan extents of the outline, arcs exact; eInvalidExtents for an empty area.
  Acad::ErrorStatus getGeomExtents(AcDbExtents &extents) const;

  // Crossing points of the outlines (emptied first); answers their number.
  int IntersectWith(const CGeArea &other, AcGePoint3dArray &pts, double tol = 1e-6) const;
  int IntersectWith(const CGeBorder &border, int &count, AcGePoint3dArray &pts,
                    double tol = 1e-6) const;
  // The crossings IntersectWith(other, pts, tol) finds, in its order, less some that lie nearer
  // from than another crossing by more than a few tol: the farthest from it, the last of those as
  // far, is the same. Crossings of border pairs that cannot reach so far are not worked out.
  int CrossingsFarthestFrom(const CGeArea &other, const AcGePoint3d &from, AcGePoint3dArray &pts,
                            double tol = 1e-6) const;

  // Nonzero when pt lies outside the area and farther than tol from its outline.
  int IsPtOut(const AcGePoint3d &pt, double tol = 1e-6) const;
  // Nonzero when pt lies within tol of the outline; index is the first border it lies on.
  int GetPtOn(const AcGePoint3d &pt, int &index, double tol = 1e-6) const;
  bool IsPtOn(const AcGePoint3d &pt, double tol = 1e-6) const;
  // Index of the border nearest to pt and the nearest point on it; -1 when empty.
  int GetClosestPoint(const AcGePoint3d &pt, AcGePoint3d &closest) const;
  // The same as a result: 1 with index and closest set, 0 (both untouched) when empty.
  int GetClosestPoint(const AcGePoint3d &pt, int &index, AcGePoint3d &closest) const;
  // The border lies inside the area or on its outline (within tol).
  bool IsBorderIn(const CGeBorder &border, double tol = 1e-6) const;
  // This area contains the other (outlines may touch within tol).
  bool IsCover(const CGeArea &other, double tol = 1e-6) const;
  // Each covers the other.
  bool IsSame(const CGeArea &other, double tol = 1e-6) const;
  // 1 when the outlines have a point in common (cross, touch or share a stretch).
  int IsJoin(const CGeArea &other, double tol = 1e-6) const;
  // The outlines cross or touch, or one covers the other.
  bool IsIntersectOrCover(const CGeArea &other, double tol = 1e-6) const;

protected:
  // Winding number of the outline about pt (nonzero inside).
  int Winding(const AcGePoint3d &pt) const;

private:
  std::vector<CGeBorder> borders_;
};
