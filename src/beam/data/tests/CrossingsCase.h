#pragma once
// What the crossing tests share: outlines from their vertices, and the check that crossings a
// quick path found are the general intersection's.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3dArray.h"

namespace crossings_case {

struct Vertex {
    double x, y, bulge = 0.0;
};

inline void outlineOf(AcDbPolyline& poly, const std::vector<Vertex>& vertices, bool closed, double elevation,
                      const AcGeVector3d& normal = AcGeVector3d::kZAxis)
{
    for (unsigned i = 0; i < vertices.size(); ++i)
        poly.addVertexAt(i, AcGePoint2d(vertices[i].x, vertices[i].y), vertices[i].bulge);
    poly.setClosed(closed);
    poly.setElevation(elevation);
    poly.setNormal(normal);
}

inline std::vector<Vertex> box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// found holds one marker point and then, when decided, the quick path's crossings: they are the
// general ones to the bit and in their order; when not decided the marker stands alone.
inline void expectSameCrossings(std::size_t c, bool wanted, bool decided, const AcGePoint3dArray& general,
                                const AcGePoint3dArray& found)
{
    EXPECT_EQ(wanted, decided) << "case " << c;
    if (!decided) {
        EXPECT_EQ(1, found.length()) << "case " << c << ": touched crossings it left to the general one";
        return;
    }
    ASSERT_EQ(general.length() + 1, found.length()) << "case " << c;
    for (int i = 0; i < general.length(); ++i)
        EXPECT_EQ(0, std::memcmp(&general[i], &found[i + 1], sizeof general[i]))
            << "case " << c << " crossing " << i << ": " << general[i].x << "," << general[i].y << ","
            << general[i].z << " vs " << found[i + 1].x << "," << found[i + 1].y << "," << found[i + 1].z;
}

} // namespace crossings_case
