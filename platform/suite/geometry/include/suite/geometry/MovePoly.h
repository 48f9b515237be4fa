#pragma once

#include "cad/AcGeDoubleArray.h"

class AcDbPolyline;

// Offsetting closed outlines edge by edge.
class CMovePoly {
public:
  // Moves every edge of the closed outline outwards by its own distance (negative: inwards;
  // arcs stay concentric) and joins neighbours where their moved lines or circles meet; two
  // neighbours parallel within angTol (radians) are joined by a straight piece. offsets holds
  // one distance per edge, in order (one value serves all). Fails (0, result untouched) when an
  // edge would shrink below distTol or turn round, or neighbours no longer meet. flag is
  // reserved (1).
  static int MovePolyClosed(const AcDbPolyline &poly, const AcGeDoubleArray &offsets,
                            AcDbPolyline &result, int flag = 1, double angTol = 0.087,
                            double distTol = 1.0);
  static int MovePolyClosed(const AcDbPolyline &poly, double offset, AcDbPolyline &result,
                            int flag = 1, double angTol = 0.087, double distTol = 1.0);
};
