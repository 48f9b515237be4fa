/*
 * Reads, compares, trims, extends and builds polylines. Most calls work on a copy, either a list
 * of vertices or a list of borders with one for each segment. Calls that edit a polyline change
 * the vertex list and hand it to rebuild, which empties the polyline and fills it again. Questions
 * about the enclosed area, such as its normal or the sameness of closed outlines, go to CGeArea.
 */
#include "suite/geometry/KvPoly.h"

#include "BorderTrack.h"

#include "cad/AcDbArc.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "mfc/CArray.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace KvPoly {

namespace {
// The bulge belongs to the segment from this vertex to the next, so on an open polyline the last
// one shapes nothing.
struct Vertex {
  AcGePoint2d pt;
  double bulge;
};

std::vector<Vertex> verticesOf(const AcDbPolyline &poly) {
  std::vector<Vertex> v;
  v.reserve(poly.numVerts());
  for (unsigned int i = 0; i < poly.numVerts(); ++i) {
    Vertex x{};
    poly.getPointAt(i, x.pt);
    poly.getBulgeAt(i, x.bulge);
    v.push_back(x);
  }
  return v;
}

void rebuild(AcDbPolyline &poly, const std::vector<Vertex> &v) {
  // Closedness and elevation are read before the reset and set again afterwards. The vertices must
  // likewise have been copied out beforehand.
  bool closed = poly.closed();
  double z = poly.elevation();
  poly.reset(false, 0);
  for (const Vertex &x : v)
    poly.addVertexAt(poly.numVerts(), x.pt, x.bulge);
  poly.setClosed(closed);
  poly.setElevation(z);
}

// The polyline's segments including zero-length ones, so that indices match vertices.
std::vector<CGeBorder> segmentsOf(const AcDbPolyline &poly) {
  std::vector<Vertex> v = verticesOf(poly);
  std::vector<CGeBorder> s;
  std::size_t n = v.size();
  // Four vertices give four segments when closed, the last running back to vertex 0, and three
  // when open. A single vertex gives none, even when closed.
  std::size_t count = poly.closed() ? n : (n > 0 ? n - 1 : 0);
  s.reserve(n > 1 ? count : 0);
  for (std::size_t i = 0; i < count && n > 1; ++i) {
    const Vertex &a = v[i];
    const Vertex &b = v[(i + 1) % n];
    s.emplace_back(a.pt.convert3d(), b.pt.convert3d(), a.bulge);
  }
  return s;
}
} // namespace

// Straight from the polyline: every outline read for a member comes through here.
int GetPlPtAndBugle(const AcDbPolyline &poly, AcGePoint3dArray &pts, AcGeDoubleArray &bulges) {
  // Both arrays are filled in step, so one index serves for a vertex and its bulge.
  pts.removeAll();
  bulges.removeAll();
  const double z = poly.elevation();
  // The vertices read in place, as getPointAt and getBulgeAt read them one by one.
  for (const AcDbPolyline::Vertex &v : poly.vertices()) {
    pts.append(AcGePoint3d(v.point.x, v.point.y, z));
    bulges.append(v.bulge);
  }
  return pts.length();
}

int AssignPoly(const AcDbPolyline &src, AcDbPolyline &dst) {
  if (&src == &dst)
    return 1;
  // Set first, because rebuild keeps the closedness and elevation it finds on dst.
  dst.setClosed(src.closed());
  dst.setElevation(src.elevation());
  rebuild(dst, verticesOf(src));
  return 1;
}

AcGeVector3d GetPolyDirc(const AcDbPolyline &poly) {
  CGeArea area;
  if (!area.ResignFrom(poly))
    return AcGeVector3d(0, 0, 1);
  return area.GetPlaneVct();
}

namespace {
// Two straight segments, the first ending where the second begins, at an angle whose sine is at
// least this: their lines meet at that vertex alone, so they cannot cross anywhere else.
constexpr double kClearSine = 0.1;

bool meetOnlyAtJoint(const CGeBorder &first, const CGeBorder &second) {
  const AcGePoint3d joint = first.GetPointEnd(), next = second.GetPointBegin();
  // The joint must match exactly: with a gap, the lines could meet somewhere other than the shared
  // vertex.
  if (first.IsArc() || second.IsArc() || joint.x != next.x || joint.y != next.y)
    return false;
  const AcGeVector3d u = joint - first.GetPointBegin();
  const AcGeVector3d v = second.GetPointEnd() - next;
  const double lu = std::hypot(u.x, u.y), lv = std::hypot(v.x, v.y);
  // The cross product is lu * lv times the sine, so no division is needed. A right angle gives 1;
  // segments running straight on or folding back give 0 and go through the full intersection.
  return lu > 0.0 && lv > 0.0 && std::fabs(u.x * v.y - u.y * v.x) >= kClearSine * lu * lv;
}
} // namespace

bool IsSelfIntersect(const AcDbPolyline &poly) {
  std::vector<CGeBorder> s = segmentsOf(poly);
  // A repeated vertex does not separate neighbours.
  std::erase_if(s, [](const CGeBorder &b) { return b.IsNull(); });
  std::size_t n = s.size();
  const double tol = 1e-6;
  AcGePoint3dArray pts; // emptied by each intersection
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      bool next = j == i + 1;
      // On a closed polyline the last segment ends where the first begins. With only two segments
      // left the pair is both next and wrap, and both shared vertices are excused.
      bool wrap = poly.closed() && i == 0 && j == n - 1;
      if ((next && meetOnlyAtJoint(s[i], s[j])) || (wrap && meetOnlyAtJoint(s[j], s[i])))
        continue;
      int count = 0;
      s[i].IntersectWith(s[j], count, pts, tol);
      for (const AcGePoint3d &p : pts) {
        // Neighbours meet at their shared vertex; anything else is a crossing.
        if (next && p.distanceTo(s[i].GetPointEnd()) <= tol)
          continue;
        if (wrap && p.distanceTo(s[i].GetPointBegin()) <= tol)
          continue;
        return true;
      }
    }
  }
  return false;
}

// Bit 1 of mode drops repeated vertices, bit 2 drops vertices lying on the straight line between
// their neighbours, and 3 does both. The scan starts afresh after each removal, since the
// neighbours have changed, and stops at two vertices. Returns how many went.
int RemoveVertexNotNeed(AcDbPolyline &poly, const AcGeTol &tol, int mode) {
  std::vector<Vertex> v = verticesOf(poly);
  std::size_t before = v.size();
  double d = tol.equalPoint();
  bool closed = poly.closed();
  for (bool changed = true; changed && v.size() > 2;) {
    changed = false;
    std::size_t n = v.size();
    for (std::size_t i = 0; i < n && !changed; ++i) {
      // An open polyline keeps its first vertex; its last can go only as a repeat of the one
      // before.
      if (!closed && i == 0)
        continue;
      // The indices wrap, so on a closed polyline vertex 0 is compared with the last one.
      std::size_t prev = (i + n - 1) % n, next = (i + 1) % n;
      if ((mode & 1) && v[prev].pt.distanceTo(v[i].pt) <= d) {
        // The repeated vertex goes; the segment leaving it keeps its bulge.
        v[prev].bulge = v[i].bulge;
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      } else if ((mode & 2) && (closed || i + 1 < n) &&
                 std::fabs(v[prev].bulge) <= CGeBorder::kStraightBulge &&
                 std::fabs(v[i].bulge) <= CGeBorder::kStraightBulge) {
        const CGeBorder chord(v[prev].pt.convert3d(), v[next].pt.convert3d());
        if (chord.IsNull())
          continue;
        // One track of the chord gives the foot's position and the nearest point, as the
        // border's own GetDistAtExtend and GetClosestDist(pt, 1) work them out.
        const tessarel::geo::BorderTrack track(chord);
        const double s = track.positionOf(v[i].pt);
        // The foot must fall strictly inside the chord. With neighbours at 0 and 10, a vertex at
        // 12 is the tip of a spike, and dropping it would change the outline.
        if (!(s > 0.0 && s < chord.GetLength()))
          continue;
        const AcGePoint3d nearest = tessarel::geo::closestPoint(chord, track, v[i].pt.convert3d(), 1);
        if (tessarel::geo::planLength(nearest.x - v[i].pt.x, nearest.y - v[i].pt.y) <= d) {
          v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
          changed = true;
        }
      }
    }
  }
  // A polyline with nothing to remove is left untouched.
  if (v.size() != before)
    rebuild(poly, v);
  return static_cast<int>(before - v.size());
}

int RemoveVertexNotNeed(AcDbPolyline &poly, double tol, int mode) {
  AcGeTol t;
  t.setEqualPoint(tol);
  return RemoveVertexNotNeed(poly, t, mode);
}

int ExtendPoly(AcDbPolyline &poly, double dist, int atBegin) {
  std::vector<Vertex> v = verticesOf(poly);
  // A closed polyline has no free end to extend.
  if (v.size() < 2 || poly.closed())
    return 0;
  // The segment at the chosen end: of five vertices, 0 and 1 at the beginning or 3 and 4 at the
  // end.
  std::size_t a = atBegin ? 0 : v.size() - 2;
  CGeBorder seg(v[a].pt.convert3d(), v[a + 1].pt.convert3d(), v[a].bulge);
  if (!seg.ExtendDist(dist, atBegin))
    return 0;
  v[a].pt = seg.GetPointBegin().convert2d();
  v[a + 1].pt = seg.GetPointEnd().convert2d();
  // An arc made longer on its circle has a larger sweep, so its bulge goes back with its ends.
  v[a].bulge = seg.GetBulge();
  rebuild(poly, v);
  return 1;
}

namespace {
// Position along the chain of the point on it closest to pt.
double chainPosition(const CArray<CGeBorder> &borders, const AcGePoint3d &pt) {
  AcGePoint3d closest;
  int k = AreaOpr::GetClosestBorder(pt, borders, closest);
  double s = 0.0;
  // Whole segments before the closest one count in full: with segments of 10 each, a point 4 into
  // the second is at 14.
  for (int i = 0; i < k; ++i)
    s += borders[i].GetLength();
  // Having no closest border counts as the chain's start.
  return k < 0 ? 0.0 : s + borders[k].GetDistAtPoint(closest);
}
} // namespace

int GetSubPoly(const AcDbPolyline &poly, const AcGePoint3d &from, const AcGePoint3d &to,
               AcDbPolyline &part) {
  CArray<CGeBorder> borders;
  if (AreaOpr::GetBorderFrom(poly, borders) == 0)
    return 0;
  double s0 = chainPosition(borders, from), s1 = chainPosition(borders, to);
  // Positions run from the first vertex, and the part never passes over it, even on a closed
  // polyline: on a square of side 10, from 35 to 5 gives the stretch between 5 and 35 reversed,
  // not the short way round.
  bool backwards = s1 < s0;
  double lo = backwards ? s1 : s0, hi = backwards ? s0 : s1;
  if (hi - lo < CGeBorder::kNullLength)
    return 0;
  CArray<CGeBorder> pieces;
  double start = 0.0;
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    double len = borders[i].GetLength();
    // The wanted range in this segment's own measure: for a segment from 10 to 20 and a range from
    // 14 to 30, a is 4 and b is 10. A segment outside the range gives b below a and is skipped.
    double a = std::max(lo, start) - start, b = std::min(hi, start + len) - start;
    if (b - a >= CGeBorder::kNullLength)
      pieces.Add(borders[i].SubBorder(a, b));
    start += len;
  }
  // Both the order of the pieces and each piece are turned round, so that the part runs from the
  // first point to the second.
  if (backwards) {
    CArray<CGeBorder> reversed;
    for (INT_PTR i = pieces.GetSize() - 1; i >= 0; --i) {
      CGeBorder b = pieces[i];
      b.Reverse();
      reversed.Add(b);
    }
    pieces.Copy(reversed);
  }
  AreaOpr::GetPlFromBorder(pieces, part);
  if (part.closed()) {
    // The part ends where it began: keep it open with its last vertex.
    part.setClosed(false);
    part.addVertexAt(part.numVerts(), pieces[pieces.GetSize() - 1].GetPointEnd().convert2d());
  }
  return 1;
}

int GenByBorderMove(const CGeBorder &border, double left, double right, AcDbPolyline &poly) {
  if (border.IsNull())
    return 0;
  AcGeVector3d side = border.GetLeftVector();
  CGeBorder l = border, r = border;
  if (!l.MoveByZoom(side, left) || !r.MoveByZoom(-side, right))
    return 0;
  poly.reset(false, 0);
  poly.addVertexAt(0, l.GetPointBegin().convert2d(), l.GetBulge());
  poly.addVertexAt(1, l.GetPointEnd().convert2d(), 0.0);
  // The outline goes out along one copy and back along the other, so the second copy's bulge
  // changes sign. The two closing sides are straight.
  poly.addVertexAt(2, r.GetPointEnd().convert2d(), -r.GetBulge());
  poly.addVertexAt(3, r.GetPointBegin().convert2d(), 0.0);
  poly.setElevation(border.GetPointBegin().z);
  poly.setClosed(true);
  return 1;
}

int IsFullSame(const AcDbPolyline &a, const AcDbPolyline &b, double tol) {
  if (a.closed() != b.closed() || a.numVerts() != b.numVerts())
    return 0;
  // Vertex by vertex in place: the outlines of a floor are compared by the thousand.
  for (unsigned int i = 0; i < a.numVerts(); ++i) {
    Vertex va{}, vb{};
    a.getPointAt(i, va.pt);
    a.getBulgeAt(i, va.bulge);
    b.getPointAt(i, vb.pt);
    b.getBulgeAt(i, vb.bulge);
    // Vertices are matched by index, so the same ring begun at another corner differs here. One
    // tolerance serves for both distances and bulges, and elevations are not compared.
    if (va.pt.distanceTo(vb.pt) > tol || std::fabs(va.bulge - vb.bulge) > tol)
      return 0;
  }
  return 1;
}

bool IsSame(const AcDbPolyline &a, const AcDbPolyline &b, double tol) {
  // Closed outlines are compared as areas, open ones as vertex lists in either direction.
  if (a.closed() && b.closed()) {
    CGeArea x, y;
    return x.ResignFrom(a) && y.ResignFrom(b) && x.IsSame(y, tol);
  }
  if (a.closed() != b.closed())
    return false;
  if (IsFullSame(a, b, tol))
    return true;
  AcDbPolyline reversed;
  AssignPoly(b, reversed);
  reversed.reverseCurve();
  return IsFullSame(a, reversed, tol) != 0;
}

} // namespace KvPoly

namespace KvPoly {

int GetFarPoint(const AcDbPolyline &poly, const AcGeVector3d &direction, AcGePoint3d &point) {
  // Only the plan part of the direction counts, so a vertical one has no length and is refused.
  AcGeVector3d dir(direction.x, direction.y, 0.0);
  if (poly.numVerts() == 0 || dir.length() <= 0.0)
    return 0;
  dir.normalize();
  bool found = false;
  AcGePoint3d best;
  double bestReach = 0.0;
  auto consider = [&](const AcGePoint3d &p) {
    // The reach is the projection on the unit direction: towards (1, 0), the point (7, 3) reaches
    // 7.
    const double reach = dir.dotProduct(p - AcGePoint3d::kOrigin);
    // A point must be clearly further to win, so among equals the first considered stays.
    if (!found || reach > bestReach + 1e-9) {
      found = true;
      best = p;
      bestReach = reach;
    }
  };
  for (const Vertex &v : verticesOf(poly))
    consider(v.pt.convert3d());
  // An arc may bulge beyond its ends: its circle's extreme point counts when it lies on the arc.
  for (const CGeBorder &segment : segmentsOf(poly)) {
    if (!segment.IsArc())
      continue;
    // For the half circle below (0, 0) to (10, 0) and a downward direction, this gives (5, -5),
    // beyond both ends. Upwards it gives (5, 5), which is not on the arc and is left out.
    const AcGePoint3d extreme = segment.GetPointCent() + dir * segment.GetRadius();
    if (segment.IsPtOn(extreme, 1e-6))
      consider(extreme);
  }
  point = AcGePoint3d(best.x, best.y, poly.elevation());
  return 1;
}

double GetFarPoint(const AcDbPolyline &poly, const AcGeVector3d &direction) {
  AcGePoint3d far;
  if (!GetFarPoint(poly, direction, far))
    return 0.0;
  AcGeVector3d dir(direction.x, direction.y, 0.0);
  dir.normalize();
  return dir.dotProduct(AcGeVector3d(far.x, far.y, 0.0));
}

int IsConterClock(const AcDbPolyline &poly) {
  CGeArea area;
  // An outline without a usable area gives 0, as a clockwise one does.
  if (!area.ResignFrom(poly) || area.GetArea() <= 0.0)
    return 0;
  return area.GetPlaneVct().z > 0.0 ? 1 : 0;
}

AcDbPolyline *CreatePoly(const AcGePoint3dArray &pts, const AcGeDoubleArray &bulges, int closed) {
  // Each point needs its own bulge, and fewer than two points make no polyline.
  if (pts.length() < 2 || bulges.length() != pts.length())
    return nullptr;
  // The caller owns the new polyline, which is in no database yet.
  auto *poly = new AcDbPolyline;
  for (int i = 0; i < pts.length(); ++i)
    poly->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(pts[i].x, pts[i].y), bulges[i]);
  poly->setClosed(closed != 0);
  // The first point sets the level; the z of the others is ignored.
  poly->setElevation(pts[0].z);
  return poly;
}

} // namespace KvPoly

namespace KvPoly {

int IsPointPoly(const AcDbPolyline &poly, double tol) {
  AcDbExtents extents;
  // A polyline that is empty or has no extents counts as a point.
  if (poly.numVerts() == 0 || poly.getGeomExtents(extents) != Acad::eOk)
    return 1;
  const AcGeVector3d size = extents.maxPoint() - extents.minPoint();
  // Each side of the box is measured by itself, so with a tol of 1 a box of 1 by 1 still passes
  // although its diagonal is longer.
  return size.x <= tol && size.y <= tol ? 1 : 0;
}

int SetClose(AcDbObjectId id, int close) {
  AcDbPolyline *poly = nullptr;
  if (acdbOpenObject(poly, id, AcDb::kForWrite) != Acad::eOk)
    return 0;
  poly->setClosed(close != 0);
  // Ends the write access begun above; without it the polyline would stay open and later opens
  // could fail.
  poly->close();
  return 1;
}

// Returns the index of the nearest segment, which is also that of its starting vertex, since
// zero-length segments are kept. Without segments it returns -1 and leaves nearest as it was.
int GetPtIndex(const AcDbPolyline &poly, const AcGePoint3d &pt, AcGePoint3d &nearest) {
  const std::vector<CGeBorder> segments = segmentsOf(poly);
  int best = -1;
  double bestDist = 0.0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    AcGePoint3d on;
    // A segment that gives no closest point is represented by its begin.
    if (!segments[i].GetClosestPoint(pt, on))
      on = segments[i].GetPointBegin();
    const double dist = on.distanceTo(pt);
    // The comparison is strict, so a point equally near to two segments, as at their shared
    // vertex, gets the earlier one.
    if (best < 0 || dist < bestDist) {
      best = static_cast<int>(i);
      bestDist = dist;
      nearest = on;
    }
  }
  return best;
}

namespace {
// The caller owns the entity returned until a database takes it.
AcDbEntity *entityOf(const CGeBorder &border) {
  if (!border.IsArc())
    return new AcDbLine(border.GetPointBegin(), border.GetPointEnd());
  const AcGePoint3d centre = border.GetPointCent();
  auto angleOf = [&](const AcGePoint3d &p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
  double from = angleOf(border.GetPointBegin()), to = angleOf(border.GetPointEnd());
  // An arc entity runs counter-clockwise: a clockwise segment is the same arc from its end.
  if (border.GetBulge() < 0)
    std::swap(from, to);
  return new AcDbArc(centre, border.GetRadius(), from, to);
}
} // namespace

int ExplorePoly(const AcDbPolyline &poly, AcDbObjectIdArray &ids) {
  AcDbDatabase *db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTableRecord *space = nullptr;
  if (!db || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk)
    return 0;
  int added = 0;
  for (const CGeBorder &segment : segmentsOf(poly)) {
    if (segment.IsNull())
      continue;
    AcDbEntity *entity = entityOf(segment);
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, entity) != Acad::eOk) {
      // An entity the space refused still belongs to this function. One it accepted belongs to the
      // database and is only closed.
      delete entity;
      continue;
    }
    entity->close();
    // Added to whatever ids already holds; the result counts only the new entities.
    ids.append(id);
    ++added;
  }
  space->close();
  return added;
}

} // namespace KvPoly
