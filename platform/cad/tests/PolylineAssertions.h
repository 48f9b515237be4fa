#pragma once
// A polyline check that reads its vertices through the getters, one by one, and says the first
// one that differs from the wanted vertices (compared to the bit).
#include <gtest/gtest.h>

#include <span>

#include "cad/AcDbPolyline.h"

inline ::testing::AssertionResult hasVertices(const AcDbPolyline& poly, std::span<const AcDbPolyline::Vertex> want)
{
    if (poly.numVerts() != want.size())
        return ::testing::AssertionFailure() << poly.numVerts() << " vertices, not " << want.size();
    for (unsigned i = 0; i < want.size(); ++i) {
        AcGePoint2d p;
        double bulge = 0, w0 = 0, w1 = 0;
        poly.getPointAt(i, p);
        poly.getBulgeAt(i, bulge);
        poly.getWidthsAt(i, w0, w1);
        const AcDbPolyline::Vertex& v = want[i];
        if (p.x != v.point.x || p.y != v.point.y || bulge != v.bulge || w0 != v.startWidth || w1 != v.endWidth)
            return ::testing::AssertionFailure() << "vertex " << i << " is (" << p.x << ", " << p.y << ") bulge " << bulge
                                                 << " widths " << w0 << ", " << w1 << ", not (" << v.point.x << ", "
                                                 << v.point.y << ") bulge " << v.bulge << " widths " << v.startWidth
                                                 << ", " << v.endWidth;
    }
    return ::testing::AssertionSuccess();
}
