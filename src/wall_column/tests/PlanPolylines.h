#pragma once
// Polylines in the plan for the tests of the wall and column geometry: vertices with their
// bulges, open or closed, raised, or seen from below.
#include <memory>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"

struct PlanVertex {
    double x, y, bulge = 0.0;
};

// A named polyline of a table of cases.
struct PlanShape {
    const char* name;
    std::vector<PlanVertex> vertices;
    bool closed = false;
    double elevation = 0.0;
    bool flipped = false; // its normal -z
};

inline std::unique_ptr<AcDbPolyline> planPolyline(const std::vector<PlanVertex>& vertices, bool closed,
                                                  double elevation = 0.0, bool flipped = false)
{
    auto poly = std::make_unique<AcDbPolyline>();
    for (std::size_t i = 0; i < vertices.size(); ++i)
        poly->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(vertices[i].x, vertices[i].y), vertices[i].bulge);
    poly->setClosed(closed);
    poly->setElevation(elevation);
    if (flipped)
        poly->setNormal(AcGeVector3d(0, 0, -1));
    return poly;
}

inline std::unique_ptr<AcDbPolyline> planPolyline(const PlanShape& shape)
{
    return planPolyline(shape.vertices, shape.closed, shape.elevation, shape.flipped);
}
