#pragma once
// Rules on border directions for callers that keep a border's direction instead of asking the
// border again (CGeBorder::GetVectorLCent is a walk along the border).
#include "cad/AcGeVector3d.h"

namespace tessarel::geo {

// Whether the two directions stand at a right angle within angTol radians: the rule of
// CGeBorder::IsPerpTo on the directions of two borders that are not null.
bool isPerpendicular(const AcGeVector3d& a, const AcGeVector3d& b, double angTol);

// Whether straight borders that are not null, of these begin directions, count as parallel within
// angTol radians: the rule of CGeBorder::IsParallelTo for them.
bool isParallel(const AcGeVector3d& a, const AcGeVector3d& b, double angTol);

// Whether a.angleTo(b) lies outside [lo, hi]. Where the range holds the right angle and 45 degrees
// either side, directions within those are told without the angle.
bool angleOutside(const AcGeVector3d& a, const AcGeVector3d& b, double lo, double hi);

// v turned a quarter turn about axis: AcGeVector3d(v).rotateBy(pi / 2, axis) to the bit, with the
// quarter turn's cosine and sine worked out once instead of at every turn.
AcGeVector3d quarterTurned(const AcGeVector3d& v, const AcGeVector3d& axis);

// The cosine and sine of an angle, as std::cos and std::sin answer them (tessarel::cad::cosSinOf:
// the bars of a floor share a few angles, each asked several times).
struct CosSin {
    double c = 1.0, s = 0.0;
};
CosSin cosSinOf(double angle);

// v turned about axis by the angle of that cosine and sine (cosSinOf(angle)):
// AcGeVector3d(v).rotateBy(angle, axis) to the bit, without working them out again.
AcGeVector3d turnedBy(const AcGeVector3d& v, const CosSin& turn, const AcGeVector3d& axis);

} // namespace tessarel::geo
