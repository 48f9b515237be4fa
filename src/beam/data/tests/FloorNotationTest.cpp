// The tables of a floor's support objects, each handed over after its build: a support that does
// not build gets a table with no rows, whatever the support before it had.
#include <algorithm>
#include <vector>

#include "DataFloor.h"
#include "beam/data/FloorNotation.h"
#include "suite/base/CParms.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/kernel/SLPubFun.h"

namespace {

class FloorNotationTest : public DataFloor {
protected:
    // The members within the tolerance of any of the support's beams, each once, in the order its
    // beams meet them first, each beam asked of the floor's members alone.
    AcDbObjectIdArray aroundByRule(AcDbObjectId zzId)
    {
        AcDbObjectIdArray own, members, around;
        CLiangLogic::Instance()->GetLiang(zzId, own);
        SLPubFun::GetObjsOfKey(database.get(), CKvAcEntity::desc(), members);
        for (int b = 0; b < own.length(); ++b) {
            AcDbObjectIdArray near;
            SLPubFun::GetObjIn(own[b], members, near, kFloorNotationTol);
            for (int k = 0; k < near.length(); ++k)
                if (!around.contains(near[k]))
                    around.append(near[k]);
        }
        return around;
    }
};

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

// The members around a support are those within the tolerance of any of its beams, each once,
// in the order its beams meet them first: also for a line with more of them than a short list.
TEST_F(FloorNotationTest, MembersAroundALongLine_EachOnceInTheOrderFirstMet)
{
    std::vector<AcGePoint3d> course;
    for (int i = 0; i <= 24; ++i) {
        column(zhu, 1000.0 * i, 0, 100);
        course.emplace_back(1000.0 * i, 0, 0);
    }
    const AcDbObjectIdArray line = beam(kjl, course);
    const Recognised r = recognise(line);
    ASSERT_EQ(RTNORM, r.result);

    const AcDbObjectIdArray want = aroundByRule(r.zzId);
    // Each inner column is met by the two beams it joins.
    ASSERT_GT(want.length(), 40);

    AcDbObjectIdArray got;
    BuildFloorNotation(database.get(), [&](AcDbObjectId zzId, int, const NDataModelDataSet&,
                                           const AcDbObjectIdArray& related) {
        if (zzId == r.zzId)
            got = related;
    });
    EXPECT_EQ(want, got);
}

// Supports whose beams meet the same members (a line across another, a column at their crossing
// and others beside both) each get every member around their own beams, whatever a support
// before them took.
TEST_F(FloorNotationTest, SupportsSharingMembers_EachGetsAllOfItsOwn)
{
    for (int i = 0; i <= 4; ++i) {
        column(zhu, 3000.0 * i, 0, 100);
        column(zhu, 6000.0, 3000.0 * i - 6000.0, 100);
    }
    std::vector<AcDbObjectId> zzIds;
    for (const auto& course : {std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 0), AcGePoint3d(12000, 0, 0)},
                               std::vector<AcGePoint3d>{AcGePoint3d(6000, -6000, 0), AcGePoint3d(6000, 6000, 0)},
                               std::vector<AcGePoint3d>{AcGePoint3d(0, 3000, 0), AcGePoint3d(12000, 3000, 0)}}) {
        const Recognised r = recognise(beam(kjl, course));
        ASSERT_EQ(RTNORM, r.result);
        zzIds.push_back(r.zzId);
    }

    int asked = 0, shared = 0;
    AcDbObjectIdArray before;
    BuildFloorNotation(database.get(), [&](AcDbObjectId zzId, int, const NDataModelDataSet&,
                                           const AcDbObjectIdArray& related) {
        EXPECT_EQ(aroundByRule(zzId), related);
        for (int k = 0; k < related.length(); ++k)
            shared += before.contains(related[k]) ? 1 : 0;
        before.append(related);
        ++asked;
    });
    EXPECT_EQ(static_cast<int>(zzIds.size()), asked);
    // The supports do share members, so a member taken once is met again.
    EXPECT_GT(shared, 2);
}

// A support's table after the builds of others (supports on walls, on columns, across other
// beams) holds what its build gives when it is the first one made.
TEST_F(FloorNotationTest, EachSupportsTable_IsWhatItsBuildGivesAlone)
{
    const int q = component(302);
    wall(q, {-2000, 0, 0}, {1000, 0, 0});
    for (double x : {6000.0, 12000.0})
        column(zhu, x, 0, 100);
    column(zhu, 6000, 6000, 100);
    std::vector<AcDbObjectId> zzIds;
    for (const auto& course : {std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 0), AcGePoint3d(12000, 0, 0)},
                               std::vector<AcGePoint3d>{AcGePoint3d(6000, 0, 0), AcGePoint3d(6000, 6000, 0)},
                               std::vector<AcGePoint3d>{AcGePoint3d(3000, -3000, 0), AcGePoint3d(3000, 3000, 0)}}) {
        const Recognised r = recognise(beam(kjl, course));
        ASSERT_EQ(RTNORM, r.result);
        zzIds.push_back(r.zzId);
    }
    auto cellsOf = [](const NDataModelDataSet& table) {
        std::vector<CString> cells;
        for (int row = 1; row <= table.GetRowCount(); ++row)
            for (int col = 0; col < table.GetFieldCount(); ++col)
                cells.push_back(table.GetAsString(col, row));
        return cells;
    };
    struct Built {
        AcDbObjectId zzId;
        int built = 0;
        AcDbObjectIdArray related;
        std::vector<CString> cells;
    };
    std::vector<Built> inTurn;
    BuildFloorNotation(database.get(), [&](AcDbObjectId zzId, int built, const NDataModelDataSet& table,
                                           const AcDbObjectIdArray& related) {
        inTurn.push_back({zzId, built, related, cellsOf(table)});
    });
    ASSERT_EQ(zzIds.size(), inTurn.size());
    for (const Built& b : inTurn) {
        // The builder made afresh, as for the first support it builds.
        CLiangDatasetImp::Release();
        AcDbObjectIdArray own;
        CLiangLogic::Instance()->GetLiang(b.zzId, own);
        std::unique_ptr<NDataModelDataSet> table(CKvSpecialDataSet::GetPfliangDataSet());
        CParms parms;
        EXPECT_EQ(b.built, CLiangDatasetImp::Instance()->GetPFDataFromZZOfLiangs(
                               b.zzId, SLPubFun::GetComIdFromObjId(b.zzId), own, b.related, table.get(), parms, 1));
        EXPECT_EQ(b.cells, cellsOf(*table));
    }
}

} // namespace
