// The tables of a floor's support objects, each handed over after its build: a support that does
// not build gets a table with no rows, whatever the support before it had.
#include <vector>

#include "DataFloor.h"
#include "beam/data/FloorNotation.h"

namespace {

class FloorNotationTest : public DataFloor {};

TEST_F(FloorNotationTest, ASupportThatDoesNotBuild_GetsAnEmptyTableAfterOneThatDid)
{
    const Recognised first = twoSpans();
    for (double x : {0.0, 6000.0})
        column(zhu, x, 5000, 100);
    const AcDbObjectIdArray second = beam(kjl, {AcGePoint3d(0, 5000, 0), AcGePoint3d(6000, 5000, 0)});
    const Recognised broken = recognise(second);
    ASSERT_EQ(RTNORM, broken.result);
    // The second support's beams are gone: its build finds no line.
    for (int i = 0; i < second.length(); ++i) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, second[i], AcDb::kForWrite));
        entity->erase();
        entity->close();
    }

    struct Seen {
        AcDbObjectId zzId;
        int built = 0, rows = 0, values = 0;
    };
    std::vector<Seen> seen;
    const int supports = BuildFloorNotation(database.get(), [&seen](AcDbObjectId zzId, int built, const NDataModelDataSet& table,
                                                          const AcDbObjectIdArray&) {
        Seen s{zzId, built, table.GetRowCount(), 0};
        for (int row = 1; row <= table.GetRowCount(); ++row)
            for (int col = 0; col < table.GetFieldCount(); ++col)
                s.values += table.GetAsString(col, row).IsEmpty() ? 0 : 1;
        seen.push_back(s);
    });
    ASSERT_EQ(2, supports);
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ(first.zzId, seen[0].zzId);
    EXPECT_EQ(1, seen[0].built);
    EXPECT_EQ(2, seen[0].rows);
    EXPECT_GT(seen[0].values, 0);
    EXPECT_EQ(broken.zzId, seen[1].zzId);
    EXPECT_EQ(0, seen[1].built);
    EXPECT_EQ(0, seen[1].rows);
}

} // namespace
