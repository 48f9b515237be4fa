#pragma once
// Outlines in the calculation tests: a rectangle for the floor builder, and the box an outline
// spans checked against the expected one.
#include <vector>

#include <gtest/gtest.h>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "suite/builder/FloorBuilder.h"

namespace calc_test {

inline std::vector<tessarel::suite::BuilderVertex> rectangle(double x0, double y0, double x1, double y1)
{
    return {{{x0, y0, 0}}, {{x1, y0, 0}}, {{x1, y1, 0}}, {{x0, y1, 0}}};
}

inline AcDbExtents extentsOf(const AcDbPolyline& poly)
{
    AcDbExtents e;
    poly.getGeomExtents(e);
    return e;
}

inline void expectBox(const AcDbPolyline& poly, double x0, double y0, double x1, double y1, const char* what,
                      double tolerance = 1e-6)
{
    ASSERT_GT(poly.numVerts(), 0u) << what;
    const AcDbExtents e = extentsOf(poly);
    EXPECT_NEAR(e.minPoint().x, x0, tolerance) << what;
    EXPECT_NEAR(e.minPoint().y, y0, tolerance) << what;
    EXPECT_NEAR(e.maxPoint().x, x1, tolerance) << what;
    EXPECT_NEAR(e.maxPoint().y, y1, tolerance) << what;
}

} // namespace calc_test
