// A pass of the hanger build pairs each beam of one set with the beams of another near it, and
// meets a pair of beams standing in both sets once: it tells them by each id's first place in
// the main set, which must be the place the sorted list of (id, place) finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "beam/commands/AutoBuildDiaoJin.h"

namespace {

// The rule: each id's first place, found by its value in one sorted list of (value, place).
std::vector<int> FirstPlacesBySortedList(const AcDbObjectIdArray& mainSet, const AcDbObjectIdArray& otherSet)
{
    std::vector<std::pair<std::int64_t, int>> sorted;
    for (int a = 0; a < mainSet.length(); ++a)
        sorted.emplace_back(mainSet[a].asOldId(), a);
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> places;
    for (int b = 0; b < otherSet.length(); ++b) {
        const std::int64_t id = otherSet[b].asOldId();
        auto at = std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(id, -1));
        places.push_back(at != sorted.end() && at->first == id ? at->second : -1);
    }
    return places;
}

// Ids by value alone: the places read no object. 0 is the null id, -1 the value of all ones.
AcDbObjectId Id(std::int64_t n)
{
    AcDbObjectId id;
    return id.setFromOldId(n < 0 ? n : n * 64);
}

AcDbObjectIdArray Ids(const std::vector<std::int64_t>& values)
{
    AcDbObjectIdArray ids;
    for (std::int64_t n : values)
        ids.append(Id(n));
    return ids;
}

} // namespace

TEST(HangerPassPlaces, FirstPlacesInTheMainSet_AsTheSortedListFindsThem)
{
    const struct {
        const char* name;
        std::vector<std::int64_t> main, other;
        std::vector<int> places;
    } cases[] = {
        {"both empty", {}, {}, {}},
        {"no main set", {}, {1, 2}, {-1, -1}},
        {"no other set", {1, 2}, {}, {}},
        {"sets sharing no beam", {1, 2, 3}, {4, 5}, {-1, -1}},
        {"one set", {3, 1, 2}, {3, 1, 2}, {0, 1, 2}},
        {"a beam twice in the main set", {5, 7, 5, 7}, {7, 5, 9}, {1, 0, -1}},
        {"a beam twice in the other set", {4, 6}, {6, 6, 4}, {1, 1, 0}},
        {"null ids", {0, 2, 0}, {0, 2, 3}, {0, 1, -1}},
        {"a null id in the other set only", {1, 2}, {0}, {-1}},
        {"the value of all ones", {2, -1, -1}, {-1, 2, 0}, {1, 0, -1}},
        {"ids colliding in the table's home slots", {1 << 20, 2 << 20, 3 << 20, 1}, {3 << 20, 1, 4 << 20}, {2, 3, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectIdArray mainSet = Ids(c.main), otherSet = Ids(c.other);
        EXPECT_EQ(CAutoBuildDiaoJin::FirstPlacesIn(mainSet, otherSet), c.places);
        EXPECT_EQ(FirstPlacesBySortedList(mainSet, otherSet), c.places);
    }
}

TEST(HangerPassPlaces, RandomSets_AsTheSortedListFindsThem)
{
    std::mt19937 random(51);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Values from a pool small enough to repeat, the null id and all ones among them.
        const std::int64_t pool = 1 + static_cast<std::int64_t>(random() % 60);
        auto draw = [&](int count) {
            std::vector<std::int64_t> values;
            for (int i = 0; i < count; ++i)
                values.push_back(static_cast<std::int64_t>(random() % static_cast<unsigned>(pool + 1)) - 1);
            return Ids(values);
        };
        const AcDbObjectIdArray mainSet = draw(static_cast<int>(random() % 80));
        const bool oneSet = random() % 3 == 0;
        const AcDbObjectIdArray otherSet = oneSet ? mainSet : draw(static_cast<int>(random() % 80));
        ASSERT_EQ(CAutoBuildDiaoJin::FirstPlacesIn(mainSet, otherSet), FirstPlacesBySortedList(mainSet, otherSet));
    }
}
