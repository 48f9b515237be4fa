// Growing an array: whatever the grow length, appends and inserts give the items a plain vector
// would hold, and appending one at a time or a whole array grows the storage a logarithmic number
// of times.
#include <gtest/gtest.h>

#include <vector>

#include "cad/AcArray.h"

namespace {

std::vector<int> itemsOf(const AcDbIntArray& a) { return {a.begin(), a.end()}; }

} // namespace

TEST(ArrayGrowth, AppendsAndInsertsKeepTheItemsInOrderPastThePhysicalLength)
{
    struct Case {
        const char* name;
        int physical, grow, items;
    };
    const Case cases[] = {
        {"default", 0, 8, 100},         {"reserved, filled exactly", 16, 8, 16},
        {"one past the reserve", 16, 8, 17}, {"grow length one", 0, 1, 1000},
        {"large grow length", 0, 4096, 10}, {"bad grow length", 0, -3, 50},
    };
    for (const Case& c : cases) {
        AcDbIntArray a(c.physical, c.grow);
        std::vector<int> expected;
        int reallocations = 0;
        for (int i = 0; i < c.items; ++i) {
            const int before = a.physicalLength();
            EXPECT_EQ(a.append(i), i) << c.name;
            expected.push_back(i);
            reallocations += a.physicalLength() != before ? 1 : 0;
            ASSERT_GE(a.physicalLength(), a.length()) << c.name;
        }
        EXPECT_EQ(itemsOf(a), expected) << c.name;
        EXPECT_LE(reallocations, 12) << c.name << ": growth must not be by a fixed step";
        EXPECT_EQ(a.growLength(), c.grow > 0 ? c.grow : 8) << c.name;

        // An insert at the very end, at the front and in the middle of a full array.
        a.setPhysicalLength(a.length());
        a.insertAt(a.length(), -1);
        expected.push_back(-1);
        a.insertAt(0, -2);
        expected.insert(expected.begin(), -2);
        a.insertAt(a.length() / 2, -3);
        expected.insert(expected.begin() + static_cast<long>(expected.size() / 2), -3);
        EXPECT_EQ(itemsOf(a), expected) << c.name;
    }
}

TEST(ArrayGrowth, BulkAppendMatchesItemByItemAppendIncludingItself)
{
    const std::vector<int> lengths = {0, 1, 7, 8, 9, 64, 1000};
    for (int head : lengths) {
        for (int tail : lengths) {
            AcDbIntArray a, b, one;
            for (int i = 0; i < head; ++i) {
                a.append(i);
                one.append(i);
            }
            for (int i = 0; i < tail; ++i)
                b.append(1000 + i);
            for (int v : b)
                one.append(v);
            const int before = a.physicalLength();
            a.append(b);
            EXPECT_EQ(itemsOf(a), itemsOf(one)) << head << " + " << tail;
            EXPECT_TRUE(a.physicalLength() == before || tail > 0) << "an empty append keeps the storage";
        }
        AcDbIntArray self;
        for (int i = 0; i < head; ++i)
            self.append(i);
        std::vector<int> twice = itemsOf(self);
        const std::vector<int> once = twice;
        twice.insert(twice.end(), once.begin(), once.end());
        self.append(self);
        EXPECT_EQ(itemsOf(self), twice) << "itself, " << head;
    }
}
