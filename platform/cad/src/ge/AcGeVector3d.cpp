#include "cad/AcGeVector3d.h"

#include "cad/AcGeMatrix3d.h"
#include "cad/AcGeVector2d.h"
#include "cad/CosSinOf.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace {

// atan2 of a sine and cosine, the last finite pair's answer kept: the angles between a floor's
// directions come in runs of one pair (every right-angled corner), and atan2 is the most of an
// angle's work. A pair with a non-finite part is worked out each time.
double angleOfKept(double sine, double cosine) {
  struct Kept {
    std::uint64_t sineBits = 0, cosineBits = 0; // (+0, +0), whose angle is exactly +0
    double angle = 0.0;
  };
  thread_local Kept kept;
  if (!std::isfinite(sine) || !std::isfinite(cosine))
    return std::atan2(sine, cosine);
  const auto sineBits = std::bit_cast<std::uint64_t>(sine);
  const auto cosineBits = std::bit_cast<std::uint64_t>(cosine);
  if (sineBits != kept.sineBits || cosineBits != kept.cosineBits) {
    kept.angle = std::atan2(sine, cosine);
    kept.sineBits = sineBits;
    kept.cosineBits = cosineBits;
  }
  return kept.angle;
}

} // namespace

std::pair<double, double> tessarel::cad::cosSinOf(double angle) {
  // A non-finite angle is worked out each time, as it sets errno.
  struct Kept {
    std::uint64_t angleBits = 0; // +0.0, whose cosine and sine are exactly 1 and +0
    double c = 1.0, s = 0.0;
  };
  thread_local Kept kept;
  if (!std::isfinite(angle))
    return {std::cos(angle), std::sin(angle)};
  const auto bits = std::bit_cast<std::uint64_t>(angle);
  if (bits != kept.angleBits) {
    kept.c = std::cos(angle);
    kept.s = std::sin(angle);
    kept.angleBits = bits;
  }
  return {kept.c, kept.s};
}

double AcGeVector3d::angleTo(const AcGeVector3d &v) const {
  // atan2 of |cross| and dot stays accurate near 0 and pi, unlike acos.
  return angleOfKept(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d &v, const AcGeVector3d &refVec) const {
  double a = angleTo(v);
  if (crossProduct(v).dotProduct(refVec) < 0.0)
    a = 2.0 * std::numbers::pi - a;
  return a >= 2.0 * std::numbers::pi ? 0.0 : a;
}

double AcGeVector3d::angleOnPlane(const AcGeVector3d &refVec) const {
  AcGeVector3d n = refVec.normal();
  AcGeVector3d ref = n.perpVector();
  return ref.angleTo(orthoProject(n), n);
}

AcGeVector3d &AcGeVector3d::negate() {
  *this = -*this;
  return *this;
}

AcGeVector3d &AcGeVector3d::rotateBy(double angle, const AcGeVector3d &axis) {
  // Rodrigues' formula. A unit axis (the z axis, mostly) is its own normal: its length is
  // exactly 1, and each part divided by it is itself.
  const AcGeVector3d k = axis.lengthSqrd() == 1.0 ? axis : axis.normal();
  if (k.isZeroLength())
    return *this;
  const auto [c, s] = tessarel::cad::cosSinOf(angle);
  *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
  return *this;
}

AcGeVector3d &AcGeVector3d::transformBy(const AcGeMatrix3d &m) { return setToProduct(m, *this); }

AcGeVector3d &AcGeVector3d::setToProduct(const AcGeMatrix3d &m, const AcGeVector3d &v) {
  AcGeVector3d r;
  r.x = m.entry[0][0] * v.x + m.entry[0][1] * v.y + m.entry[0][2] * v.z;
  r.y = m.entry[1][0] * v.x + m.entry[1][1] * v.y + m.entry[1][2] * v.z;
  r.z = m.entry[2][0] * v.x + m.entry[2][1] * v.y + m.entry[2][2] * v.z;
  *this = r;
  return *this;
}

AcGeVector3d AcGeVector3d::perpVector() const {
  // Cross with the axis least aligned with this vector.
  double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  AcGeVector3d other = (ax <= ay && ax <= az) ? kXAxis : (ay <= az ? kYAxis : kZAxis);
  return crossProduct(other).normal();
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d &planeNormal) const {
  AcGeVector3d n = planeNormal.normal();
  return *this - n * dotProduct(n);
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d &v, const AcGeTol &tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector3d::isUnitLength(const AcGeTol &tol) const {
  return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  // The angle is atan2(sine, cosine) of these. Where the sine is more than four times the
  // tolerance against the cosine, the angle stands over the tolerance away from both 0 and pi
  // (for tolerances from 1e-12, above the rounding of pi - angle, and under 0.5, where
  // atan(4 t) > t), so most pairs asked, far from parallel, need no atan2.
  const double sine = crossProduct(v).length(), cosine = dotProduct(v);
  const double t = tol.equalVector();
  if (t >= 1e-12 && t < 0.5 && sine > 4.0 * t * std::fabs(cosine))
    return false;
  const double a = angleOfKept(sine, cosine);
  return a <= t || std::numbers::pi - a <= t;
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  return angleTo(v) <= tol.equalVector();
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  return std::fabs(angleTo(v) - std::numbers::pi / 2.0) <= tol.equalVector();
}

AcGeVector2d AcGeVector3d::convert2d() const { return {x, y}; }
