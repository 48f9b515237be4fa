#pragma once
// Geometry of drawing objects and the command-line printer of the suite.
#include "cad/AcDbObjectId.h"
#include "cad/AcedCommandLine.h"
#include "mfc/CArray.h"

class AcDbPolyline;
class CGeArea;
class CGeBorder;

namespace KvFun {

namespace geo {
// The tolerance of geometric comparisons: the equal-point distance of AcGeContext::gTol.
double CalTol();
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
