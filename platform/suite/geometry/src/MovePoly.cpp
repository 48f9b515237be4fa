#include "suite/geometry/MovePoly.h"

#include "cad/AcDbPolyline.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/KvPoly.h"

#include <vector>

int CMovePoly::MovePolyClosed(const AcDbPolyline &poly, const AcGeDoubleArray &offsets,
                              AcDbPolyline &result, int, double angTol, double distTol) {
  CGeArea area;
  if (!area.ResignFrom(poly))
    return 0;
  int n = area.GetBorderCount();
  if (offsets.length() != n && offsets.length() != 1)
    return 0;
  // Outwards is right of the direction of travel on a counter-clockwise outline.
  double outwards = -area.GetPlaneVct().z;
  std::vector<CGeBorder> moved;
  moved.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    CGeBorder b = area.GetBorder(i);
    double d = offsets[offsets.length() == 1 ? 0 : i];
    if (!b.MoveByZoom(b.GetLeftVector() * outwards, d))
      return 0;
    moved.push_back(b);
  }
  // Vertex i joins moved edge i - 1 to moved edge i; a parallel pair gets a bridging vertex.
  // A join has one or two points: kept in place, as outlines are moved by the thousand.
  struct Join {
    AcGePoint3d at[2];
    std::size_t count = 0;
    void push_back(const AcGePoint3d &p) { at[count++] = p; }
    const AcGePoint3d &front() const { return at[0]; }
    const AcGePoint3d &back() const { return at[count - 1]; }
    std::size_t size() const { return count; }
    const AcGePoint3d &operator[](std::size_t k) const { return at[k]; }
  };
  std::vector<Join> joins(static_cast<std::size_t>(n));
  AcGePoint3dArray pts; // emptied by each crossing
  for (int i = 0; i < n; ++i) {
    const CGeBorder &prev = moved[static_cast<std::size_t>((i + n - 1) % n)];
    const CGeBorder &next = moved[static_cast<std::size_t>(i)];
    auto &join = joins[static_cast<std::size_t>(i)];
    if (!prev.IsArc() && !next.IsArc() && prev.IsParallelTo(next, angTol, distTol)) {
      join.push_back(prev.GetPointEnd());
      if (!prev.GetPointEnd().isEqualTo(next.GetPointBegin()))
        join.push_back(next.GetPointBegin());
      continue;
    }
    if (next.IntersectWith(prev, 3, 3, 1e-6, pts) == 0)
      return 0;
    AcGePoint3d best = pts[0];
    for (const AcGePoint3d &p : pts)
      if (p.distanceTo(next.GetPointBegin()) < best.distanceTo(next.GetPointBegin()))
        best = p;
    join.push_back(best);
  }
  // Edge i runs from the last point of join i to the first point of join i + 1.
  AcDbPolyline out;
  for (int i = 0; i < n; ++i) {
    const auto &join = joins[static_cast<std::size_t>(i)];
    const CGeBorder &edge = moved[static_cast<std::size_t>(i)];
    AcGePoint3d from = join.back();
    AcGePoint3d to = joins[static_cast<std::size_t>((i + 1) % n)].front();
    CGeBorder piece(from, to, edge.GetBulgeBetween(from, to));
    if (piece.GetLength() < distTol || !piece.IsSameDirc(edge))
      return 0;
    for (std::size_t k = 0; k + 1 < join.size(); ++k)
      out.addVertexAt(out.numVerts(), join[k].convert2d(), 0.0);
    out.addVertexAt(out.numVerts(), from.convert2d(), piece.GetBulge());
  }
  out.setClosed(true);
  out.setElevation(poly.elevation());
  return KvPoly::AssignPoly(out, result);
}

int CMovePoly::MovePolyClosed(const AcDbPolyline &poly, double offset, AcDbPolyline &result,
                              int flag, double angTol, double distTol) {
  AcGeDoubleArray offsets;
  offsets.append(offset);
  return MovePolyClosed(poly, offsets, result, flag, angTol, distTol);
}
