#pragma once
// Borders (segments) of line members and directions along them.
#include <span>

#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "mfc/CArray.h"

class CGeBorder;

namespace CommonLogic {

// The begin, end and bulge of the entity's border (those of the empty border when it has none).
void GetBorderPtsAndBulge(AcDbObjectId id, AcGePoint3d& begin, AcGePoint3d& end, double& bulge);
// Tangent of the entity's border at the border point closest to pt.
AcGeVector3d GetBorderTanVctAt(AcDbObjectId id, const AcGePoint3d& pt);
// The same of a border read before (CGeBorder of GetBorderPtsAndBulge's points and bulge).
AcGeVector3d GetBorderTanVctAt(const CGeBorder& border, const AcGePoint3d& pt);
// Left-hand vector of the segment a-b with the bulge.
AcGeVector3d GetSegLeftVct(const AcGePoint3d& a, const AcGePoint3d& b, double bulge);
// The point of the entity's segments nearest to pt; 1 when it has a non-null segment, else 0
// (out untouched).
int GetClosestPtOnEnt(const AcGePoint3d& pt, AcDbObjectId id, AcGePoint3d& out);
// The same over a member's segments read before, as for GetClosestPtAndTanVct below.
int GetClosestPtOnEnt(const AcGePoint3d& pt, std::span<const CGeBorder> segments, AcGePoint3d& out);
// GetClosestPtOnEnt, and the tangent of the first segment the point lies on; 0 (tangent
// untouched) when there is none.
int GetClosestPtAndTanVct(const AcGePoint3d& pt, AcDbObjectId id, AcGePoint3d& out,
                          AcGeVector3d& tangent);
// The same over a member's segments read before (CGeLineOpr::CreateBorder's, which the entity's
// segments are whenever it answers any).
int GetClosestPtAndTanVct(const AcGePoint3d& pt, std::span<const CGeBorder> segments, AcGePoint3d& out,
                          AcGeVector3d& tangent);

} // namespace CommonLogic
