/*
 * Compares per-axis scale factors and turns them into a matrix.
 */
#include "cad/AcGeScale3d.h"

#include "cad/AcGeMatrix3d.h"

#include <cmath>

bool AcGeScale3d::isEqualTo(const AcGeScale3d &s, double tol) const {
  return std::fabs(sx - s.sx) <= tol && std::fabs(sy - s.sy) <= tol && std::fabs(sz - s.sz) <= tol;
}

AcGeMatrix3d AcGeScale3d::getMatrix() const {
  // Relies on a default matrix being identity for the entries not set here.
  AcGeMatrix3d m;
  m.entry[0][0] = sx;
  m.entry[1][1] = sy;
  m.entry[2][2] = sz;
  return m;
}
