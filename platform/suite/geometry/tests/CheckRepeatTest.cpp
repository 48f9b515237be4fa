// Regions lying over one another, and planes that are one.
#include "suite/geometry/CheckRepeat.h"

#include <gtest/gtest.h>

#include "cad/AcGePlane.h"
#include "mfc/CArray.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/KvGeFun.h"

namespace {

// Builds a flat region at z = 0 from two opposite corners. The corners run counterclockwise when
// x0 < x1 and y0 < y1.
CGeArea rect(double x0, double y0, double x1, double y1)
{
    CArray<CGeBorder, const CGeBorder&> borders;
    const AcGePoint3d p[] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    // The modulo joins the last corner back to the first, so the four borders form a closed chain.
    for (int i = 0; i < 4; ++i)
        borders.Add(CGeBorder(p[i], p[(i + 1) % 4]));
    CGeArea area;
    area.Set(borders);
    return area;
}

TEST(CheckRepeat, RegionsRepeatFromTheirCommonArea)
{
    struct Case {
        const char* what;
        CGeArea b;
        // With 0, areaTol is an area in square units; with 1, it is a fraction of a region's area.
        int areaTolStyle;
        double areaTol;
        int repeat;
    };
    const CGeArea slab = rect(0, 0, 3000, 3000);
    // The slab holds 9e6. A strip 100 wide shares 100 * 3000 = 300000, which meets the tolerance,
    // so the limit is inclusive; 99 wide gives 297000 and fails. In the relative rows both regions
    // hold 9e6: 4.5e6 shared is 0.5, 3e6 is a third.
    const Case cases[] = {
        {"inside", rect(100, 100, 2900, 2900), 0, 300000.0, 1},
        {"common area exactly the tolerance", rect(2900, 0, 6000, 3000), 0, 300000.0, 1},
        {"common area just below", rect(2901, 0, 6000, 3000), 0, 300000.0, 0},
        {"touching only", rect(3000, 0, 6000, 3000), 0, 300000.0, 0},
        {"half of the smaller, relative", rect(1500, 0, 4500, 3000), 1, 0.5, 1},
        {"a third of the smaller, relative", rect(2000, 0, 5000, 3000), 1, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CCheckRepeat::IsAreaRepeat(slab, c.b, 1, 1.0, c.areaTolStyle, c.areaTol), c.repeat);
    }
    // A triangle takes the boolean route: half of the square's 9e6.
    CArray<CGeBorder, const CGeBorder&> sides;
    sides.Add(CGeBorder({0, 0, 0}, {3000, 0, 0}));
    sides.Add(CGeBorder({3000, 0, 0}, {3000, 3000, 0}));
    sides.Add(CGeBorder({3000, 3000, 0}, {0, 0, 0}));
    CGeArea triangle;
    triangle.Set(sides);
    // The shared 4.5e6 is bracketed by tolerances just under and just over it.
    EXPECT_EQ(CCheckRepeat::IsAreaRepeat(slab, triangle, 1, 1.0, 0, 4.49e6), 1);
    EXPECT_EQ(CCheckRepeat::IsAreaRepeat(slab, triangle, 1, 1.0, 0, 4.51e6), 0);
    // An empty region repeats nothing, even at zero tolerance.
    EXPECT_EQ(CCheckRepeat::IsAreaRepeat(slab, CGeArea(), 1, 1.0, 0, 0.0), 0);
    // With the third argument 0, overlap alone is not enough: outlines 0.5 apart match within 1.0,
    // but those 10 apart do not, though they share the whole slab.
    EXPECT_EQ(CCheckRepeat::IsAreaRepeat(slab, rect(0, 0, 3000, 3000.5), 0, 1.0, 0, 0.0), 1) << "same outline";
    EXPECT_EQ(CCheckRepeat::IsAreaRepeat(slab, rect(0, 0, 3000, 3010), 0, 1.0, 0, 0.0), 0);
}

TEST(KvGeFun, IsSamePlane_NormalAndDistanceWithinTheirTolerances)
{
    struct Case {
        const char* what;
        AcGePlane q;
        int same;
    };
    const AcGePlane p(AcGePoint3d(0, 0, 3000), AcGeVector3d::kZAxis);
    // The first row's origins lie thousands of units apart within one plane, so only the offset
    // along the normal may count. An offset of exactly 1.0 still passes. Tilts of about 0.01 and
    // 0.0005 fall either side of the 0.001 normal tolerance.
    const Case cases[] = {
        {"same plane elsewhere", AcGePlane(AcGePoint3d(5000, 7000, 3000), AcGeVector3d::kZAxis), 1},
        {"opposite normal", AcGePlane(AcGePoint3d(0, 0, 3000), -AcGeVector3d::kZAxis), 1},
        {"one unit apart", AcGePlane(AcGePoint3d(0, 0, 3001), AcGeVector3d::kZAxis), 1},
        {"farther", AcGePlane(AcGePoint3d(0, 0, 3001.5), AcGeVector3d::kZAxis), 0},
        {"tilted past the normal tolerance", AcGePlane(AcGePoint3d(0, 0, 3000), AcGeVector3d(0.01, 0, 1)), 0},
        {"tilted within it", AcGePlane(AcGePoint3d(0, 0, 3000), AcGeVector3d(0.0005, 0, 1)), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KvGeFun::IsSamePlane(p, c.q, 0.001, 1.0), c.same);
    }
}

} // namespace
