// The distinct ids of a change log, against what a std::set of the same ids holds.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLine.h"
#include "common/DistinctIds.h"

namespace {

AcDbObjectId appendLine(AcDbDatabase& db, bool erased = false)
{
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(Acad::eOk, acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite));
    AcDbObjectId id;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(Acad::eOk, space->appendAcDbEntity(id, line));
    // Erasing needs the line open for write, which it still is after the append. Its id stays
    // usable as a value.
    if (erased)
        line->erase();
    line->close();
    space->close();
    return id;
}

TEST(DistinctIds, KeepDistinctInIdOrder_HoldsWhatASetOfTheIdsHolds)
{
    // The later drawing's objects made first: ids order by drawing before anything of their own.
    AcDbDatabase first(true), second(true);
    std::vector<AcDbObjectId> a, b;
    for (int i = 0; i < 3; ++i)
        b.push_back(appendLine(second));
    for (int i = 0; i < 6; ++i)
        a.push_back(appendLine(first, i == 2));
    const AcDbObjectId null;
    // Ids of a drawing closed since, which order alike though their values differ.
    std::vector<AcDbObjectId> gone;
    {
        // The database is destroyed at the end of this block, so the ids in gone outlive the
        // objects they named.
        AcDbDatabase closed(true);
        for (int i = 0; i < 3; ++i)
            gone.push_back(appendLine(closed));
    }
    struct Case {
        const char* name;
        std::vector<AcDbObjectId> ids;
    };
    // The sixteen entries hold ten distinct ids: a[0] to a[5], b[0] to b[2] and null. The
    // seventeenth repeats b[2], so both lengths must give the same result.
    const Case cases[] = {
        {"none", {}},
        {"one", {a[0]}},
        {"one many times", {a[1], a[1], a[1], a[1]}},
        {"in handle order", {a[0], a[1], a[2], a[3]}},
        {"against handle order, repeats between", {a[5], a[4], a[5], a[3], a[1], a[4], a[0], a[5]}},
        {"an erased one among them", {a[3], a[2], a[1], a[2]}},
        {"the null id among them", {a[4], null, a[0], null, a[4]}},
        {"two drawings", {b[2], a[3], b[0], a[1], b[2], a[3], b[1]}},
        {"long", {a[5], b[0], a[4], a[5], b[2], a[3], a[2], a[1], null, a[0], b[1], a[5], b[0], a[1]}},
        {"of a closed drawing", {gone[2], a[1], gone[0], a[0], gone[1], gone[2]}},
        {"of a closed drawing, long",
         {gone[1], a[5], gone[0], b[1], a[4], gone[2], a[3], a[2], a[1], null, a[0], b[0], gone[1], a[5], b[2], a[1],
          gone[0], a[4]}},
        {"sixteen", {a[5], b[0], a[4], a[5], b[2], a[3], a[2], a[1], null, a[0], b[1], a[5], b[0], a[1], a[4], null}},
        {"seventeen", {a[5], b[0], a[4], a[5], b[2], a[3], a[2], a[1], null, a[0], b[1], a[5], b[0], a[1], a[4], null, b[2]}},
        {"forty",
         {a[3], a[1], b[1], a[5], a[0], b[0], a[2], a[4], a[3], null, b[2], a[1], a[5], a[0], b[1], a[2], a[4], a[3], b[0], a[1],
          a[5], null, a[0], a[2], b[2], a[4], a[3], a[1], b[1], a[5], a[0], a[2], b[0], a[4], null, a[3], a[1], a[5], b[2], a[0]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<AcDbObjectId> set(c.ids.begin(), c.ids.end());
        // The call rewrites its argument in place, so each case works on a copy.
        std::vector<AcDbObjectId> kept = c.ids;
        CommonLogic::KeepDistinctInIdOrder(kept);
        // A set iterates in ascending order without repeats, so comparing whole vectors checks
        // order, duplicates and losses at once. The eight ids against handle order, for instance,
        // must shrink to five.
        EXPECT_EQ(std::vector<AcDbObjectId>(set.begin(), set.end()), kept);
    }
}

} // namespace
