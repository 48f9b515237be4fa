#pragma once
// Comparisons of the suite's geometry library.
class AcGePlane;

namespace KvGeFun {

// The two planes are one: their normals are parallel (the sine of the angle between them at
// most normalTol, either sense) and a point of q lies within distTol of p. Invalid planes never.
int IsSamePlane(const AcGePlane& p, const AcGePlane& q, double normalTol, double distTol);

} // namespace KvGeFun
