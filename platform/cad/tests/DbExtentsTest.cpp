#include "cad/AcDbExtents.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kBig = std::numeric_limits<double>::max();

std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }

// The rule of a box, per coordinate: a value replaces the bound only when it is strictly beyond
// it, so of equal values (+0 and -0) and of unordered ones (NaN) the bound already held stays.
double lower(double bound, double v) { return v < bound ? v : bound; }
double upper(double bound, double v) { return bound < v ? v : bound; }

double coordinate(const AcGePoint3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// Boxes grown point by point, made of two corners, set, and joined answer the rule to the bit,
// wherever the compiler places their code.
TEST(DbExtents, GrowsByTheStrictlyBeyondRuleToTheBit)
{
    const std::vector<double> values = {0.0,  -0.0,  1.0, -1.0,  1e-310, -1e-310, 3.5e300, -3.5e300,
                                        kBig, -kBig, kInf, -kInf, kNaN,   -kNaN};
    for (double a : values)
        for (double b : values)
            for (double c : values) {
                const AcGePoint3d first(a, b, c);
                const AcGePoint3d second(c, a, b);
                AcDbExtents grown;
                grown.addPoint(first);
                grown.addPoint(second);
                const AcDbExtents made(first, second);
                AcDbExtents joined;
                joined.addExt(AcDbExtents());
                joined.addExt(made);
                double lo[3], hi[3];
                bool empty = false;
                for (int axis = 0; axis < 3; ++axis) {
                    lo[axis] = lower(lower(kBig, coordinate(first, axis)), coordinate(second, axis));
                    hi[axis] = upper(upper(-kBig, coordinate(first, axis)), coordinate(second, axis));
                    empty = empty || lo[axis] > hi[axis];
                }
                for (const AcDbExtents* box : std::initializer_list<const AcDbExtents*>{&grown, &made, &joined}) {
                    // An empty box joins nothing: the joined box stays as new.
                    const bool untouched = box == &joined && empty;
                    for (int axis = 0; axis < 3; ++axis) {
                        ASSERT_EQ(bitsOf(coordinate(box->minPoint(), axis)), bitsOf(untouched ? kBig : lo[axis]))
                            << a << " " << b << " " << c << " axis " << axis;
                        ASSERT_EQ(bitsOf(coordinate(box->maxPoint(), axis)), bitsOf(untouched ? -kBig : hi[axis]))
                            << a << " " << b << " " << c << " axis " << axis;
                    }
                    ASSERT_EQ(box->isEmpty(), empty);
                }
                // set takes the corners as given unless one is above the other on an axis.
                AcDbExtents set;
                const bool above = first.x > second.x || first.y > second.y || first.z > second.z;
                ASSERT_EQ(set.set(first, second), above ? Acad::eInvalidExtents : Acad::eOk);
                if (!above) {
                    for (int axis = 0; axis < 3; ++axis) {
                        ASSERT_EQ(bitsOf(coordinate(set.minPoint(), axis)), bitsOf(coordinate(first, axis)));
                        ASSERT_EQ(bitsOf(coordinate(set.maxPoint(), axis)), bitsOf(coordinate(second, axis)));
                    }
                }
            }
    EXPECT_TRUE(AcDbExtents().isEmpty());
}

} // namespace
