#pragma once
// Tests a wall or column pass asks of a polyline before it takes a shortcut that holds only for
// one straight side lying in the plan.
#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"

namespace tessarel::wall_column {

// Whether a normal is the plan's own: +z exactly, so that the polyline's points are its plan points.
inline bool IsPlanNormal(const AcGeVector3d& normal)
{
    return normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0;
}

// Whether the polyline is one straight open side in the plan.
inline bool IsStraightPlanLine(const AcDbPolyline& line)
{
    double bulge = 1.0;
    return line.numVerts() == 2 && !line.isClosed() && IsPlanNormal(line.normal()) &&
           line.getBulgeAt(0, bulge) == Acad::eOk && bulge == 0.0;
}

} // namespace tessarel::wall_column
