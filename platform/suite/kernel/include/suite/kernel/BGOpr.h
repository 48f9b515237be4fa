#pragma once
// Elevations of members, in mm, from the entities' elevation readings (CEntBG: kind 1 the
// bottom, kind 2 the top, each at the member's start and end).
#include <boost/shared_ptr.hpp>

#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"

class CEntBG;

namespace BGOpr {

// The member's readings; null when the object is no suite entity.
boost::shared_ptr<CEntBG> GetEntBG(AcDbObjectId id);
// The elevations the member takes from its component's default (KvFun::GetBGDefault): 1 with
// the default's mode, bottom and top; 0, the outputs untouched, when the member has no
// component or the project does not know it.
int GetBGDefault(AcDbObjectId id, int& mode, double& lower, double& upper);
// The lowest bottom and the highest top: nonzero with the range; the outputs untouched
// otherwise. mode is the member's elevation mode.
int GetBGMost(AcDbObjectId id, int& mode, double& lowest, double& highest, int flag = 0);
int GetBGMost(AcDbObjectId id, double& lowest, double& highest);
// The lowest bottom alone; nonzero with it, the output untouched otherwise.
int GetBGBottomMost(AcDbObjectId id, double& lowest, int flag = 0);
// The same range as bottom and top, the outputs untouched when it cannot be read.
int GetBG(AcDbObjectId id, double& bottom, double& top, int flag = 0);
// Bottom and top at the point of the member's axis closest to pt (reference mode 0: absolute),
// linear from start to end along the axis; a member without an axis gives its start value.
// 0 when the object is no suite entity.
// The member's highest top and lowest bottom (reference mode 0: absolute); 0 when the object
// is no suite entity.
double GetDingBG(AcDbObjectId id, int referenceMode = 0);
double GetDiBG(AcDbObjectId id, int referenceMode = 0);
double GetDiBGAtPoint(AcDbObjectId id, const AcGePoint3d& pt, int referenceMode = 0);
double GetDingBGAtPoint(AcDbObjectId id, const AcGePoint3d& pt, int referenceMode = 0);

} // namespace BGOpr
