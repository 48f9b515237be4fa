// A reinforcement's border is the first one along its direction that meets the square about its
// point, within the crossing's tolerance: a border just short of the square's side by less than
// that is found, one farther off is not, whatever the index of borders asks first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/AcDbObjectId.h"
#include "cad/AcGeVector3d.h"
#include "ops/QTJJWallCache.h"

namespace {

using tessarel::ops::CQTJJWallCache;

TEST(QTJJWallCacheTest, FindBorder_MeetsTheSquareWithinTheCrossingTolerance)
{
    struct Case {
        const char* what;
        double gap; // how far the border lies beyond the square's right side
        int found;
    };
    const Case cases[] = {
        {"across the square", -15.0, 0},
        {"on the side", 0.0, 0},
        {"within the tolerance beyond it", 5e-7, 0},
        {"beyond the tolerance", 1e-3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A border along y at x = 10 + gap: the square about the origin has its right side at x = 10.
        CArray<CGeBorder> borders;
        const double x = 10.0 + c.gap;
        borders.Add(CGeBorder(AcGePoint3d(x, -50, 0), AcGePoint3d(x, 50, 0), 0.0));
        CQTJJWallCache cache;
        const AcDbObjectIdArray none;
        cache.Set(nullptr, borders, {}, none, none);
        EXPECT_EQ(cache.FindBorder(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0)), c.found);
    }
}

} // namespace
