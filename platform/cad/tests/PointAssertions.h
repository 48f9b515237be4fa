#pragma once
// A point check that says both points when they differ.
#include <gtest/gtest.h>

#include "cad/AcGePoint3d.h"

inline ::testing::AssertionResult near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9)
{
    if (a.distanceTo(b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}
