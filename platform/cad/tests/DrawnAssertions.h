#pragma once
// Checks of what a drawing recorder recorded, against what another drawing of the same thing
// recorded.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "cad/AcGiDrawRecorder.h"

// A run's values as their bits, so that a zero keeps its sign when runs are compared.
inline std::vector<std::uint64_t> bitsOf(const tessarel::cad::DrawnRun<double>& values)
{
    std::vector<std::uint64_t> bits;
    bits.reserve(values.size());
    for (double v : values)
        bits.push_back(std::bit_cast<std::uint64_t>(v));
    return bits;
}

// The same values to the bit (points compared by coordinate, not within a tolerance).
inline void expectSameDrawn(const tessarel::cad::DrawnPrimitive& got, const tessarel::cad::DrawnPrimitive& want,
                            const std::string& what)
{
    EXPECT_EQ(got.kind, want.kind) << what;
    EXPECT_EQ(got.closed, want.closed) << what;
    EXPECT_EQ(got.normal.x, want.normal.x) << what;
    EXPECT_EQ(got.normal.y, want.normal.y) << what;
    EXPECT_EQ(got.normal.z, want.normal.z) << what;
    ASSERT_EQ(got.points.size(), want.points.size()) << what;
    for (size_t i = 0; i < want.points.size(); ++i) {
        EXPECT_EQ(got.points[i].x, want.points[i].x) << what << " point " << i;
        EXPECT_EQ(got.points[i].y, want.points[i].y) << what << " point " << i;
        EXPECT_EQ(got.points[i].z, want.points[i].z) << what << " point " << i;
    }
    EXPECT_EQ(bitsOf(got.bulges), bitsOf(want.bulges)) << what;
    EXPECT_EQ(bitsOf(got.startWidths), bitsOf(want.startWidths)) << what;
    EXPECT_EQ(bitsOf(got.endWidths), bitsOf(want.endWidths)) << what;
}

// The points' coordinates are the same bits (a zero keeps its sign).
inline ::testing::AssertionResult hasSamePointBits(const tessarel::cad::DrawnPrimitive& got,
                                                   const tessarel::cad::DrawnPrimitive& want)
{
    if (got.points.size() != want.points.size())
        return ::testing::AssertionFailure() << got.points.size() << " points, not " << want.points.size();
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (size_t i = 0; i < want.points.size(); ++i) {
        const AcGePoint3d &g = got.points[i], &w = want.points[i];
        if (bits(g.x) != bits(w.x) || bits(g.y) != bits(w.y) || bits(g.z) != bits(w.z))
            return ::testing::AssertionFailure() << "point " << i << " is (" << g.x << ", " << g.y << ", " << g.z
                                                 << "), not (" << w.x << ", " << w.y << ", " << w.z << ")";
    }
    return ::testing::AssertionSuccess();
}
