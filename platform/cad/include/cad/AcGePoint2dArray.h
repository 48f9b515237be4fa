#pragma once

#include "cad/AcArray.h"
#include "cad/AcGePoint2d.h"

using AcGePoint2dArray = AcArray<AcGePoint2d>;
