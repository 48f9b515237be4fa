#pragma once

#include "cad/AcArray.h"
#include "cad/AcGeVector3d.h"

using AcGeVector3dArray = AcArray<AcGeVector3d>;
