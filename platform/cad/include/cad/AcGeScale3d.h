/*
 * Combines scale factors axis by axis, starting from 1 on each axis, and offers them as a matrix.
 */
#pragma once

class AcGeMatrix3d;

// Scale factors along X, Y and Z.
class AcGeScale3d {
public:
  constexpr AcGeScale3d() = default;
  // Explicit, so a bare number does not silently turn into a uniform scale.
  constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  constexpr AcGeScale3d(double xx, double yy, double zz) : sx(xx), sy(yy), sz(zz) {}

  static const AcGeScale3d kIdentity;

  AcGeScale3d operator*(const AcGeScale3d &s) const { return {sx * s.sx, sy * s.sy, sz * s.sz}; }
  AcGeScale3d operator*(double f) const { return {sx * f, sy * f, sz * f}; }
  // The default here is fixed and does not follow AcGeContext::gTol.
  bool isEqualTo(const AcGeScale3d &s, double tol = 1e-10) const;
  AcGeMatrix3d getMatrix() const;

  double sx = 1.0;
  double sy = 1.0;
  double sz = 1.0;
};

inline constexpr AcGeScale3d AcGeScale3d::kIdentity{1.0, 1.0, 1.0};
