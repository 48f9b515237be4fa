#pragma once

#include "cad/AcArray.h"
#include "cad/AcGePoint3d.h"

using AcGePoint3dArray = AcArray<AcGePoint3d>;
