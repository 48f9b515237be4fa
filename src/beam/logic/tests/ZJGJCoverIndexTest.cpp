// Whether a new junction bar is covered by one filed before: the grid of lower corners answers as
// a box search of every filed box followed by the strictly-inside test does.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "beam/logic/ZJGJCoverIndex.h"
#include "common/ExtentsIndex.h"

namespace {

AcDbExtents box(double x0, double y0, double x1, double y1)
{
    AcDbExtents b;
    b.set(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    return b;
}

// Inner lies strictly inside outer in plan: each side strictly within outer's.
bool strictlyInside(const AcDbExtents& inner, const AcDbExtents& outer)
{
    return inner.minPoint().x > outer.minPoint().x && inner.minPoint().y > outer.minPoint().y &&
           inner.maxPoint().x < outer.maxPoint().x && inner.maxPoint().y < outer.maxPoint().y;
}

// A box search over every filed box, then the strictly-inside test.
bool searchThenTest(const std::vector<AcDbExtents>& filed, const AcDbExtents& outer)
{
    CommonLogic::CExtentsIndex index;
    for (std::size_t i = 0; i < filed.size(); ++i)
        index.Insert(static_cast<int>(i), filed[i]);
    for (int i : index.Meeting(outer))
        if (strictlyInside(filed[static_cast<std::size_t>(i)], outer))
            return true;
    return false;
}

TEST(ZJGJCoverIndex, AgreesWithABoxSearchThenTheStrictTest)
{
    std::vector<AcDbExtents> filed = {
        box(100, 100, 300, 300),      // inside one cell
        box(950, 950, 1050, 1050),    // across a cell corner
        box(1000, 0, 1200, 200),      // lower corner on a cell edge
        box(-1500, -700, -1300, -500), // below the origin
        box(5000, 5000, 5000, 5000),  // a point
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-3000.0, 6000.0), size(0.0, 900.0);
    for (int i = 0; i < 200; ++i) {
        const double x = at(random), y = at(random);
        filed.push_back(box(x, y, x + size(random), y + size(random)));
    }

    std::vector<AcDbExtents> outers = {
        box(99, 99, 301, 301),   // just round the first
        box(100, 100, 300, 300), // its own box: not strictly inside
        box(100, 99, 301, 301),  // touching one side
        box(99, 99, 301, 300),   // touching the top
        box(99, 99, 300, 301),   // touching the right
        box(949, 949, 1051, 1051),
        box(999, -1, 1201, 201),
        box(999.999, -1, 1201, 201),
        box(1000, -1, 1201, 201),
        box(-1501, -701, -1299, -499),
        box(4999, 4999, 5001, 5001),
        box(2300, 2300, 2600, 2600),
        box(-1e7, -1e7, 1e7, 1e7), // wider than the grid is worth: every box is looked at
        box(10, 10, 20, 20),
    };
    for (int i = 0; i < 300; ++i) {
        const double x = at(random), y = at(random), w = size(random) * 3, h = size(random) * 3;
        outers.push_back(box(x, y, x + w, y + h));
    }

    for (const AcDbExtents& inner : filed)
        for (const AcDbExtents& outer : outers)
            ASSERT_EQ(CZJGJCoverIndex::StrictlyInside(inner, outer), strictlyInside(inner, outer));

    CZJGJCoverIndex index;
    EXPECT_FALSE(index.AnyStrictlyInside(outers[0])) << "nothing filed yet";
    for (const AcDbExtents& b : filed)
        index.Add(b);
    // Filed as they come, with room made for all of them first, for the second half once the
    // first is filed, and for ten times as many.
    enum class Room { kNone, kAhead, kMidway, kTenfold };
    int covered = 0;
    for (std::size_t n = 1; n <= filed.size(); n += 13)
        for (const Room room : {Room::kNone, Room::kAhead, Room::kMidway, Room::kTenfold}) {
            CZJGJCoverIndex grown;
            const std::vector<AcDbExtents> first(filed.begin(), filed.begin() + static_cast<std::ptrdiff_t>(n));
            if (room == Room::kAhead || room == Room::kTenfold)
                grown.Reserve(room == Room::kAhead ? n : 10 * n);
            for (std::size_t i = 0; i < first.size(); ++i) {
                if (room == Room::kMidway && i == n / 2)
                    grown.Reserve(n - i);
                grown.Add(first[i]);
            }
            for (std::size_t k = 0; k < outers.size(); ++k) {
                const bool want = searchThenTest(first, outers[k]);
                EXPECT_EQ(grown.AnyStrictlyInside(outers[k]), want)
                    << n << " filed, room " << static_cast<int>(room) << ", outer " << k;
                covered += want ? 1 : 0;
            }
        }
    EXPECT_GT(covered, 100);
    EXPECT_FALSE(index.AnyStrictlyInside(AcDbExtents())) << "an empty box holds nothing";
}

} // namespace
