// The first-occurrence test of id lists: the same answers as a hash set of the ids met, over
// lists short and long, with repeats before and after the switch to the set.
#include "calc/FirstMetIds.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

namespace {

AcDbObjectId idOf(int n)
{
    AcDbObjectId id;
    id.setFromOldId(n);
    return id;
}

} // namespace

TEST(FirstMetIds, AsAHashSetOfTheIdsMet)
{
    struct Case {
        const char* name;
        std::vector<int> ids;
    };
    std::vector<Case> cases = {{"empty", {}}, {"one", {7}}, {"repeat", {7, 7, 7}}, {"null twice", {0, 0, 3}}};
    for (int length : {31, 32, 33, 40, 100}) {
        Case distinct{"distinct", {}}, repeats{"repeats", {}}, lateRepeats{"late repeats", {}};
        for (int i = 0; i < length; ++i) {
            distinct.ids.push_back(i + 1);
            repeats.ids.push_back(i % 9 + 1);
            lateRepeats.ids.push_back(i < 34 ? i + 1 : (i * 7) % 40 + 1);
        }
        // The first ids met again right after the scan gives way to the set.
        Case aroundSwitch{"around the switch", distinct.ids};
        for (int i : {1, 32, 33, 2, 31, 34})
            aroundSwitch.ids.push_back(i);
        for (Case* c : {&distinct, &repeats, &lateRepeats, &aroundSwitch})
            cases.push_back(*c);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.ids.size() << " ids");
        FirstMetIds firstMet;
        std::unordered_set<AcDbObjectId> seen;
        for (int n : c.ids)
            EXPECT_EQ(seen.insert(idOf(n)).second, firstMet(idOf(n))) << n;
    }
}
