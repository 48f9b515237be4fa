#pragma once
// The index rectangle of a polyline, which the line and the area steps of the column-type
// recognition both index by.
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "suite/kernel/RegionIntersect.h"

namespace zhulx {

// False when the polyline has no extents.
inline bool ExtentsRect(const AcDbPolyline& poly, CRegionIntersect::Rect& rect)
{
    AcDbExtents extents;
    if (poly.getGeomExtents(extents) != Acad::eOk)
        return false;
    rect = CRegionIntersect::FromExtents(extents);
    return true;
}

} // namespace zhulx
