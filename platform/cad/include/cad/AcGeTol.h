#pragma once

// Tolerances of geometric comparisons: points are equal within equalPoint (a distance), vectors
// within equalVector (a length of their difference, or an angle for parallelism).
class AcGeTol {
public:
  constexpr AcGeTol() = default;

  constexpr double equalPoint() const { return equalPoint_; }
  constexpr double equalVector() const { return equalVector_; }
  void setEqualPoint(double val) { equalPoint_ = val; }
  void setEqualVector(double val) { equalVector_ = val; }

private:
  double equalPoint_ = 1e-10;
  double equalVector_ = 1e-10;
};

// The global tolerance every AcGe call uses when none is passed.
struct AcGeContext {
  static AcGeTol gTol;
};
