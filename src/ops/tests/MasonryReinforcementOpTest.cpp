// The earlier masonry-reinforcement operation: its wall-border cache and the refit of a
// reinforcement to its wall and supports.
#include <cmath>
#include <numbers>

#include "cad/AcDbDatabase.h"
#include "ops/SteelBarOpBase.h"
#include "ops/tests/RebarOpFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"

namespace {

using tessarel::ops::QTJJZZList;
using tessarel::suite::RebarKind;

// Refits bars drawn on a 240 wide wall and checks where each begins and ends, or that it is
// erased. A test draws the wall and any columns, may put one border with its support list into the
// operation's cache, then draws a bar, refreshes it through UpDateFromDbImp and reads it back from
// the database. Where no border is cached, the refresh has to find the wall itself. Refreshing a
// single bar answers 1 when it is kept and 0 when it is erased.
class MasonryReinforcementOp : public RebarOpFloor {
protected:
    void SetUp() override
    {
        // The base set-up goes first: the components below are made on its floor, and the
        // operation comes from the module it loads.
        RebarOpFloor::SetUp();
        masonry = component(304, {{L"", L"Width", L"240"}});
        qtjj = component(312);
        zhu = component(201);
        qtjjOp = CSteelBarOpBase_QTJJOld::Instance();
    }

    struct Placed {
        AcGePoint3d at;
        double degrees = 0;
        AcGePoint3d begin, end;
        int type = 0;
        double left = 0, right = 0;
    };
    // The direction comes from the angle alone and is never checked against begin and end, so a
    // test can turn a bar while its ends stay on the wall's axis. At 6 degrees the direction is
    // about (0.995, 0.105).
    AcDbObjectId reinforcement(const Placed& p)
    {
        tessarel::suite::RebarSpec spec;
        spec.kind = RebarKind::kMasonryBar;
        spec.comId = qtjj;
        spec.at = p.at;
        const double a = p.degrees * std::numbers::pi / 180;
        spec.dirX = AcGeVector3d(std::cos(a), std::sin(a), 0);
        spec.begin = p.begin;
        spec.end = p.end;
        spec.type = p.type;
        spec.left = p.left;
        spec.right = p.right;
        return builder->addRebar(spec);
    }
    struct Line {
        AcGePoint3d begin, end;
        double width = 0;
    };
    static Line lineOf(AcDbObjectId id)
    {
        CKvAcQTJJ* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        // A failed open is recorded by the expectation above, and the zero line returned keeps the
        // test from using a null pointer.
        if (!bar)
            return {};
        Line line{bar->GetBeginPt(), bar->GetEndPt(), bar->GetWidth()};
        // Closed before returning, because a bar left open for read could not be opened for write
        // by a later refresh.
        bar->close();
        return line;
    }
    // The cache holds one border along the wall with the given supports.
    void cacheBorder(AcDbObjectId wallId, const QTJJZZList& supports)
    {
        CArray<CGeBorder> borders;
        // The border runs along the same axis as the walls the tests draw, from x 0 to 6000, and
        // carries the wall's id. The one support list passed below belongs to this one border.
        borders.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.0, wallId));
        qtjjOp->Cache().Set(database.get(), borders, {&supports}, AcDbObjectIdArray(), AcDbObjectIdArray());
    }
    // The tests use kind 0 with a null id for a free end and kind 1 with a column's id for a
    // support that the border can cross.
    static CQTJJZZ entry(int kind, AcDbObjectId id = AcDbObjectId())
    {
        CQTJJZZ e;
        e.m_nType = kind;
        e.m_id = id;
        return e;
    }

    int masonry = 0, qtjj = 0, zhu = 0;
    CSteelBarOpBase_QTJJOld* qtjjOp = nullptr;
};

TEST_F(MasonryReinforcementOp, ListRefresh_ReinforcementSixDegreesOffItsWallErased_OneAlongItKept)
{
    wall(masonry, {0, 0, 0}, {6000, 0, 0}, 240);
    const AcDbObjectId along = reinforcement({{2000, 0, 0}, 0, {1500, 0, 0}, {2500, 0, 0}});
    // Begin and end lie at y 0 like those of the first bar, so it is the 6 degree direction that
    // sets this one apart.
    const AcDbObjectId skew = reinforcement({{4000, 0, 0}, 6, {3500, 0, 0}, {4500, 0, 0}});
    AcDbObjectIdArray ids;
    ids.append(along);
    ids.append(skew);
    // No border was cached, so the list refresh must bind the walls first, which the message
    // checked below shows. Of the two bars one survives, hence 1.
    EXPECT_EQ(qtjjOp->UpDateFromDbImp(ids, 0), 1);
    EXPECT_NE(tessarel::cad::commandLine().find(L"给砌体加筋关联合适的墙"), std::wstring::npos) << "the walls were bound";
    EXPECT_TRUE(KvFun::ent::IsObjectValid(along));
    EXPECT_EQ(lineOf(along).width, 240) << "the wall's width";
    EXPECT_FALSE(KvFun::ent::IsObjectValid(skew));
    // Refreshing the bar that is already erased answers 0 again.
    EXPECT_EQ(qtjjOp->UpDateFromDbImp(skew, 0), 0);
}

TEST_F(MasonryReinforcementOp, NoLengthsAcrossAColumn_BeginsAtTheNearerCrossingAndReaches100AlongX)
{
    const AcDbObjectId wallId = wall(masonry, {0, 0, 0}, {6000, 0, 0}, 240);
    const AcDbObjectId column1 = column(zhu, 3000, 0); // 500 square: the border crosses x 2750 and 3250
    QTJJZZList supports;
    CQTJJZZ free = entry(0), held = entry(1, column1);
    supports.Add(free);
    supports.Add(held);
    cacheBorder(wallId, supports);

    struct Case {
        Placed placed;
        AcGePoint3d begin, end;
    };
    // The bar's point picks the crossing, and the direction picks the side on which the 100 is
    // laid. From x 2700 the crossing at 2750 is 50 away and the one at 3250 is 550 away, so the
    // bar runs from 2750 to 2850. From 3300 it starts at 3250 and ends at 3350, or at 3150 when
    // turned by 180 degrees. The drawn ends 2900 and 3100 play no part in the result.
    const std::vector<Case> cases = {
        {{{2700, 0, 0}, 0, {2900, 0, 0}, {3100, 0, 0}}, {2750, 0, 0}, {2850, 0, 0}},
        {{{3300, 0, 0}, 0, {2900, 0, 0}, {3100, 0, 0}}, {3250, 0, 0}, {3350, 0, 0}},
        {{{3300, 0, 0}, 180, {3100, 0, 0}, {2900, 0, 0}}, {3250, 0, 0}, {3150, 0, 0}},
    };
    for (const Case& c : cases) {
        const AcDbObjectId bar = reinforcement(c.placed);
        EXPECT_EQ(qtjjOp->UpDateFromDbImp(bar, 0), 1);
        const Line line = lineOf(bar);
        EXPECT_THAT(line.begin, NearPoint(c.begin.x, c.begin.y));
        EXPECT_THAT(line.end, NearPoint(c.end.x, c.end.y));
    }

    Placed both{{2700, 0, 0}, 0, {2900, 0, 0}, {3100, 0, 0}};
    // With both lengths set the bar spans the column from crossing to crossing, 2750 to 3250; the
    // 300 is not added to either end.
    both.left = both.right = 300;
    const AcDbObjectId spanning = reinforcement(both);
    EXPECT_EQ(qtjjOp->UpDateFromDbImp(spanning, 0), 1);
    EXPECT_THAT(lineOf(spanning).begin, NearPoint(2750, 0));
    EXPECT_THAT(lineOf(spanning).end, NearPoint(3250, 0));
}

TEST_F(MasonryReinforcementOp, SupportListOfFreeEndsOnly_KeepsBeginAndEndWhateverTheType)
{
    const AcDbObjectId wallId = wall(masonry, {0, 0, 0}, {6000, 0, 0}, 240);
    column(zhu, 3000, 0);
    QTJJZZList supports;
    // Neither entry names a column, so the one standing at x 3000 gives no crossing and the drawn
    // ends stay.
    CQTJJZZ a = entry(0), b = entry(0);
    supports.Add(a);
    supports.Add(b);
    cacheBorder(wallId, supports);
    for (int type : {0, 2}) {
        const AcDbObjectId bar = reinforcement({{2700, 0, 0}, 0, {2900, 0, 0}, {3100, 0, 0}, type});
        EXPECT_EQ(qtjjOp->UpDateFromDbImp(bar, 0), 1) << type;
        EXPECT_THAT(lineOf(bar).begin, NearPoint(2900, 0)) << type;
        EXPECT_THAT(lineOf(bar).end, NearPoint(3100, 0)) << type;
    }
}

TEST_F(MasonryReinforcementOp, ToTheEndSupport_BeginsAndEndsAtTheCrossingsOfBothSupports)
{
    const AcDbObjectId wallId = wall(masonry, {0, 0, 0}, {6000, 0, 0}, 240);
    // The columns are 500 square, so the border crosses the first at x 750 and 1250 and the second
    // at 4750 and 5250.
    const AcDbObjectId first = column(zhu, 1000, 0), second = column(zhu, 5000, 0);
    QTJJZZList supports;
    CQTJJZZ a = entry(1, first), b = entry(1, second);
    supports.Add(a);
    supports.Add(b);
    cacheBorder(wallId, supports);
    struct Case {
        double left, right;
        double begin, end;
    };
    // Zero lengths stop the bar at the facing sides, 1250 and 4750. Lengths of 200 carry it
    // through to the far sides, 750 and 5250, and not merely 200 past the near ones.
    for (const Case& c : {Case{0, 0, 1250, 4750}, Case{200, 200, 750, 5250}}) {
        Placed placed{{3000, 0, 0}, 0, {1100, 0, 0}, {4900, 0, 0}, 2, c.left, c.right};
        const AcDbObjectId bar = reinforcement(placed);
        EXPECT_EQ(qtjjOp->UpDateFromDbImp(bar, 0), 1);
        EXPECT_THAT(lineOf(bar).begin, NearPoint(c.begin, 0)) << c.left;
        EXPECT_THAT(lineOf(bar).end, NearPoint(c.end, 0)) << c.left;
    }
}

TEST_F(MasonryReinforcementOp, OneCrossingWithBothLengthsSet_Erased)
{
    const AcDbObjectId wallId = wall(masonry, {0, 0, 0}, {6000, 0, 0}, 240);
    const AcDbObjectId edge = column(zhu, 0, 0); // the border starts inside it: one crossing at x 250
    QTJJZZList supports;
    CQTJJZZ a = entry(1, edge);
    supports.Add(a);
    cacheBorder(wallId, supports);
    Placed placed{{300, 0, 0}, 0, {100, 0, 0}, {600, 0, 0}};
    // Both lengths are still zero here, so one crossing is enough: the bar starts at 250 and
    // reaches 100 along x, to 350.
    const AcDbObjectId free = reinforcement(placed);
    EXPECT_EQ(qtjjOp->UpDateFromDbImp(free, 0), 1);
    EXPECT_THAT(lineOf(free).begin, NearPoint(250, 0));
    EXPECT_THAT(lineOf(free).end, NearPoint(350, 0));
    // Same place, but both lengths are now set. Such a bar runs between two crossings and the
    // border has just one, so it is erased.
    placed.left = placed.right = 100;
    const AcDbObjectId both = reinforcement(placed);
    EXPECT_EQ(qtjjOp->UpDateFromDbImp(both, 0), 0);
    EXPECT_FALSE(KvFun::ent::IsObjectValid(both));
}

TEST_F(MasonryReinforcementOp, SingleRefreshRightAfterLoadAndAfterItsWallMoved_KeepsReinforcementOnItsWall)
{
    const AcDbObjectId wallId = wall(masonry, {0, 0, 0}, {6000, 0, 0}, 240);
    const AcDbObjectId bar = reinforcement({{2000, 0, 0}, 0, {1500, 0, 0}, {2500, 0, 0}});
    // Nothing has been cached by this test, so a refresh of one bar alone must also find the wall
    // and take its width.
    EXPECT_EQ(qtjjOp->UpDateFromDbImp(bar, 0), 1);
    EXPECT_TRUE(KvFun::ent::IsObjectValid(bar));
    EXPECT_EQ(lineOf(bar).width, 240);

    // The entity is closed before the lambda returns, so that the refresh can open it again. A
    // failed assertion leaves only the lambda, not the test.
    auto moveBy = [](AcDbObjectId id, double dy) {
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
        AcGeMatrix3d shift;
        shift.setToTranslation(AcGeVector3d(0, dy, 0));
        ent->transformBy(shift);
        ent->close();
    };
    // Wall and bar move together to y 1000, so the bar still lies on its wall. A border remembered
    // at y 0 would be 1000 away from it.
    moveBy(wallId, 1000);
    moveBy(bar, 1000);
    EXPECT_EQ(qtjjOp->UpDateFromDbImp(bar, 0), 1);
    EXPECT_TRUE(KvFun::ent::IsObjectValid(bar));
}

} // namespace
