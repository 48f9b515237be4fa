#pragma once

#include "cad/AcArray.h"
#include "mfc/CArray.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"

#include <span>

class AcDbPolyline;

// Operations on the centre-line borders of line members (one instance).
class CGeLineOpr {
public:
  static CGeLineOpr *Instance();

  // A line member's centre-line border in its drawn direction, carrying the member's id (its
  // first border when it has several); a plain line or arc gives its own border, a
  // polyline its first segment; the null border for anything else. The borders come from
  // the provider the entity library registers (GeLineOprBorders.h).
  CGeBorder CreateBorder(AcDbObjectId id) const;
  // One border per segment of the member's centre line, or of a plain line, arc or polyline
  // (borders emptied first); answers their number.
  int CreateBorder(AcDbObjectId id, CArray<CGeBorder> &borders) const;
  // Crossing points of the line member's centre line with the other member's outline (pts
  // emptied first, each point once); answers their number.
  int IntersectWith(AcDbObjectId lineId, AcDbObjectId memberId, AcGePoint3dArray &pts,
                    double tol = 1e-6) const;
  // The same for centre-line borders and an outline's area already read.
  int IntersectWith(const CArray<CGeBorder> &borders, const CGeArea &area, AcGePoint3dArray &pts,
                    double tol = 1e-6) const;
  int IntersectWith(std::span<const CGeBorder> borders, const CGeArea &area, AcGePoint3dArray &pts,
                    double tol = 1e-6) const;
  // The centre lines of the walls, touching collinear ones merged (AreaOpr::MergeBorder), each
  // carrying the first wall it came from (borders emptied first); answers their number.
  int JoinQiang(const AcDbObjectIdArray &walls, CArray<CGeBorder> &borders) const;

  // Straight borders: directions parallel within angTol (radians); arcs: concentric within
  // distTol. Null borders are never parallel.
  bool IsParallel(const CGeBorder &a, const CGeBorder &b, double angTol = 0.087,
                  double distTol = 1.0) const;
  // The tangents of both borders at their points closest to pt are parallel within angTol.
  bool IsParallelAt(const CGeBorder &a, const CGeBorder &b, const AcGePoint3d &pt,
                    double angTol = 0.087) const;
  // What is left of border after removing the stretches that run along any cutter (parallel by
  // IsParallel(angTol 0.087, tol) and within tol of the border); pieces is emptied first and gets
  // the leftover pieces in order, none shorter than tol. Answers 1 when some cutter removed a
  // stretch, 0 when none did (pieces then stay empty).
  int Subtract(const CGeBorder &border, const CArray<CGeBorder> &cutters, CArray<CGeBorder> &pieces,
               double tol = 1.0) const;
  // Removes the member's needless vertices (KvPoly::RemoveVertexNotNeed within tol, mode 3) and
  // writes the member back: mode 1 tidies a line member's course, mode 2 an area member's
  // outline; other members and modes are left alone. Which shape each mode tidies is this
  // stand-in's guess. Answers the number of vertices removed.
  int RemoveVertexNotNeed(AcDbObjectId id, double tol, int mode) const;
  // Splits the members into runs whose outlines touch or overlap within tol (one member
  // reaching another joins their runs), each run in the members' order, the runs in the order of
  // their first member; a member without an outline is a run of its own. Candidates come from an
  // R-tree of the outlines' extents. Appends the runs; answers their number.
  int GroupByIntersect(const AcDbObjectIdArray &ids, CArray<AcDbObjectIdArray> &groups,
                       double tol = 1e-6) const;
  // The candidates joined with the member, directly or through other candidates (their
  // centre-line borders IsJoinWith within 1.0), in candidate order into joined (emptied first);
  // border is the member's own centre line. Answers the number joined.
  int JoinEntOfSametype(AcDbObjectId id, const AcDbObjectIdArray &candidates, CGeBorder &border,
                        AcDbObjectIdArray &joined) const;
  // The areas that lie inside the outline (outlines may touch within tol), in order, into inside
  // (emptied first); answers their number.
  int GetAreaIn(const AcDbPolyline &outline, const CArray<CGeArea> &areas, CArray<CGeArea> &inside,
                double tol = 1e-6) const;
  // Elevation spans [a1, a2] and [b1, b2] overlap (kvcommon::IsRangeInsect).
  bool IsRangeInsect(double a1, double a2, double b1, double b2, int flag = 0,
                     double tol = 1.0) const;

private:
  CGeLineOpr() = default;
};
