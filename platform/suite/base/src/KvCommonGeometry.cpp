#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "suite/base/KvCommon.h"

#include <cmath>
#include <numbers>

namespace kvcommon {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

int Compare(const AcGePoint3d &a, const AcGePoint3d &b, double tol) {
  if (int c = CompareDbl(a.x, b.x, tol))
    return c;
  if (int c = CompareDbl(a.y, b.y, tol))
    return c;
  return CompareDbl(a.z, b.z, tol);
}

bool IsSamePt(const AcGePoint3d &p, const AcGePoint3d &q, double tol) {
  return p.distanceTo(q) <= tol;
}

double GetRationalAngle(double a) {
  a = std::fmod(a, kTwoPi);
  if (a < 0.0)
    a += kTwoPi;
  return a >= kTwoPi ? 0.0 : a;
}

double GetAngleOnXY(const AcGeVector3d &v) {
  if (v.x == 0.0 && v.y == 0.0)
    return 0.0;
  return GetRationalAngle(std::atan2(v.y, v.x));
}

bool IsParallel(const AcGeVector3d &v, const AcGeVector3d &w, double tol) {
  AcGeTol t;
  t.setEqualVector(tol);
  return v.isParallelTo(w, t);
}

bool IsSameDirc(const AcGeVector3d &v, const AcGeVector3d &w, double tol) {
  AcGeTol t;
  t.setEqualVector(tol);
  return v.isCodirectionalTo(w, t);
}

AcGeVector3d GetPositiveVector(const AcGeVector3d &v, double tol) {
  return GetPositiveVector(v, tol, AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0));
}

AcGeVector3d GetPositiveVector(const AcGeVector3d &v, double tol, const AcGeVector3d &negX,
                               const AcGeVector3d &negY) {
  AcGeVector3d u = v.normal(AcGeContext::gTol);
  if (u.isZeroLength())
    return u;
  constexpr double kPi = std::numbers::pi;
  // The plan angle from negY's sense, in [0, 2*pi): near 0 or pi lies on its axis.
  double a = std::fmod(GetAngleOnXY(u) - GetAngleOnXY(negY) + 2 * kPi, 2 * kPi);
  bool nearAxis = a <= tol || a >= 2 * kPi - tol || std::abs(a - kPi) <= tol;
  if ((nearAxis ? u.dotProduct(negY) : u.dotProduct(negX)) > 0.0)
    u.negate();
  return u;
}

} // namespace kvcommon
