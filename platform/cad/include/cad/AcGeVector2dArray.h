#pragma once

#include "cad/AcArray.h"
#include "cad/AcGeVector2d.h"

using AcGeVector2dArray = AcArray<AcGeVector2d>;
