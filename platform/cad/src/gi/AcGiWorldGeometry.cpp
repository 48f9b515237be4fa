#include "cad/AcGiWorldGeometry.h"

#include <vector>

#include "cad/AcDbPolyline.h"

AcGiWorldGeometry::~AcGiWorldGeometry() = default;

Adesk::Boolean AcGiWorldGeometry::plineVertices(Adesk::UInt32 numVertices, const AcGePoint2d* points,
                                                const double* bulges, double elevation, bool closed)
{
    std::vector<AcDbPolyline::Vertex> row(numVertices);
    for (Adesk::UInt32 i = 0; i < numVertices; ++i)
        row[i] = {points[i], bulges[i], -1.0, -1.0};
    AcDbPolyline poly;
    poly.setVertices(row);
    poly.setClosed(closed);
    poly.setElevation(elevation);
    return pline(poly);
}
