#pragma once
// Geometry of drawing objects and the command-line printer of the suite.
#include "cad/AcDbObjectId.h"
#include "cad/AcedCommandLine.h"
#include "mfc/CArray.h"

class AcDbPolyline;
class AcGePoint3d;
class AcGeVector3d;
class CGeArea;
class CGeBorder;

namespace KvFun {

namespace geo {
// The tolerance of geometric comparisons: the equal-point distance of AcGeContext::gTol.
double CalTol();
// Length of the border from p1 to p2 with the bulge (an exact arc when it is not 0), in plan.
double GetLenth(const AcGePoint3d& p1, const AcGePoint3d& p2, double bulge);
// Centre of that arc in plan (at p1's z); the middle of p1 and p2 when the bulge is 0.
AcGePoint3d GetOrigin(const AcGePoint3d& p1, const AcGePoint3d& p2, double bulge);
// Bulge of the arc about centre from p1 to p2, turning counter-clockwise about normal (clockwise
// seen from below): tan of a quarter of the angle swept, in (0, infinity); 0 when p1 or p2 lies
// at the centre or they coincide.
double GetBulge(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& centre, const AcGeVector3d& normal);
// Signed distance in plan from base to the projection of pt on the line through base along dir:
// positive in dir's sense. 0 for a direction without plan length.
double GetProjectionDist(const AcGePoint3d& base, const AcGeVector3d& dir, const AcGePoint3d& pt);
} // namespace geo

namespace oth {
// acutPrintf under the suite's name.
template <class... Args>
int KvAcutPrintf(const ACHAR* format, const Args&... args)
{
    return acutPrintf(format, args...);
}
} // namespace oth

// The outline of the object: a polyline's own copy, or a suite entity's bound. 1 when there is
// one (poly replaced), else 0.
int GetPoly(AcDbObjectId id, AcDbPolyline& poly);
// The outline's segments as borders, each with the object attached; answers their number.
int GetBorderFrom(AcDbObjectId id, CArray<CGeBorder>& borders);
// The outline as an area: 1 when there is one, else 0.
int GetArea(AcDbObjectId id, CGeArea& area);

} // namespace KvFun
