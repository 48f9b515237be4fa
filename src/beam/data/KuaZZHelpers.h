#pragma once
// Small helpers of the support-end analysis.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"
#include "suite/geometry/GeBorder.h"

struct KuaBorderGroup;

// The group's last border; an empty border for an empty group.
CGeBorder GetGroupLastBorder(const KuaBorderGroup& group);
// A wall's centre line, carrying the wall: the line itself for an arc wall, else the longest
// one it had before other members cut it; an empty border when it cannot be opened.
CGeBorder GetWallCenterBorder(AcDbObjectId wallId);
// The beam under the group's longest border; null for an empty group.
AcDbObjectId GetKuaMainLiang(const KuaBorderGroup& group);
// Mode 0 the first point, 1 the nearest to ref, 2 the farthest; with skipNear, points within
// 0.001 of ref are passed over. The origin when none is left.
AcGePoint3d PickPointByDist(const AcGePoint3d& ref, const AcGePoint3dArray& pts, int skipNear, int mode);
