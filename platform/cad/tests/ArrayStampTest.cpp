// The content stamp of an array: the same while the contents cannot have changed, new after
// anything that could change them.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "cad/AcArray.h"

// A filled array gives the reference stamp, and what follows compares stamps against it: first
// reads and a plain copy, then a table of changes, and last a move.
TEST(ArrayStamp, CopiesShareItReadsKeepItChangesRenewIt)
{
    AcDbIntArray a;
    a.append(1);
    a.append(2);
    a.append(3);
    const std::uint64_t stamp = a.contentStamp();
    EXPECT_EQ(a.contentStamp(), stamp);
    // Reading through a const reference picks the const overloads. The same subscript or iterator
    // on the array itself counts as mutable access and would renew the stamp.
    const AcDbIntArray& view = a;
    int sum = 0;
    for (int v : view)
        sum += v;
    // With 1, 2, 3 in the array this adds 2 + 1 + 3, the index 2 where 3 is found, and the sum 6,
    // which makes 14.
    EXPECT_EQ(view[1] + view.first() + view.last() + view.find(3) + sum, 14);
    EXPECT_EQ(a.contentStamp(), stamp) << "const reads";
    const AcDbIntArray copy = a;
    EXPECT_EQ(copy.contentStamp(), stamp);

    const std::pair<const char*, std::function<void(AcDbIntArray&)>> changes[] = {
        {"append", [](AcDbIntArray& x) { x.append(4); }},
        {"insertAt", [](AcDbIntArray& x) { x.insertAt(0, 4); }},
        {"setAt", [](AcDbIntArray& x) { x.setAt(0, 4); }},
        {"mutable element", [](AcDbIntArray& x) { x[0] = 4; }},
        {"mutable pointer", [](AcDbIntArray& x) { x.asArrayPtr()[0] = 4; }},
        {"mutable iterator", [](AcDbIntArray& x) { *x.begin() = 4; }},
        {"removeAt", [](AcDbIntArray& x) { x.removeAt(0); }},
        {"remove", [](AcDbIntArray& x) { x.remove(2); }},
        {"removeAll", [](AcDbIntArray& x) { x.removeAll(); }},
        {"removeSubArray", [](AcDbIntArray& x) { x.removeSubArray(0, 1); }},
        {"setLogicalLength", [](AcDbIntArray& x) { x.setLogicalLength(1); }},
        {"reverse", [](AcDbIntArray& x) { x.reverse(); }},
        {"swap", [](AcDbIntArray& x) { x.swap(0, 2); }},
        {"setAll", [](AcDbIntArray& x) { x.setAll(7); }},
        {"assigned", [](AcDbIntArray& x) { x = AcDbIntArray(); }},
    };
    for (const auto& [what, change] : changes) {
        // Each change starts from its own copy of 1, 2, 3 with the shared stamp, so earlier
        // entries cannot affect it and remove(2) still finds its value.
        AcDbIntArray changed = copy;
        ASSERT_EQ(changed.contentStamp(), stamp);
        change(changed);
        EXPECT_NE(changed.contentStamp(), stamp) << what;
        EXPECT_EQ(copy.contentStamp(), stamp) << what << " changed the copy's stamp";
    }

    // The move comes last because it empties the array. The stamp goes along with the contents, so
    // the source, now empty, has to show another one.
    AcDbIntArray moved = std::move(a);
    EXPECT_EQ(moved.contentStamp(), stamp);
    EXPECT_TRUE(a.isEmpty());
    EXPECT_NE(a.contentStamp(), stamp) << "the emptied source";
}
