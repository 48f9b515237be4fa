#pragma once
// The suite's in-memory polyline, handed to the border operations and to the spans' outlines.
// The platform's polyline does everything asked of it, so it is that class under the suite's
// name.
#include "cad/AcDbPolyline.h"

using KvDbPLine = AcDbPolyline;
