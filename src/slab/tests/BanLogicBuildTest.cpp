// Straight bars in one slab or across touching slabs, the links they write, re-attachment and
// the exported slab query.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "cad/AcDbExtents.h"
#include "cad/AcGeMatrix3d.h"
#include "common/OperationKeys.h"
#include "export/TessarelOpExport.h"
#include "slab/tests/SlabFloor.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/kernel/SLPubFun_Bounds.h"
#include "win32/MessageBox.h"

namespace {

// Fixture for straight bars built from a point and a direction. Its helpers fix the point at (500,
// 500) and the direction to +X, so a test that uses them varies just the hosts and reads the
// expected bar straight off the slab rectangles: in a slab from x 0 to 1000 the bar runs along y
// 500.
class SlabBars : public SlabFloor {
protected:
    // A bottom bar along X through (500, 500), in the slab or across the slabs; the build's answer.
    int bottomBarAlongX(AcDbObjectId host, AcDbObjectId& id)
    {
        // The point and direction are named locals because a build may write back to them. The
        // helper drops what comes back, so a test that needs the changed point has to call the
        // build itself.
        AcGePoint3d pt(500, 500, 0);
        AcGeVector3d dir(1, 0, 0);
        return logic().BuildSLGJ(component(1101), host, pt, 1, dir, id);
    }
    int bottomBarAlongX(const AcDbObjectIdArray& slabs, AcDbObjectId& id, int message)
    {
        AcGePoint3d pt(500, 500, 0);
        AcGeVector3d dir(1, 0, 0);
        return logic().BuildSLGJ_MultiBan(component(1101), slabs, pt, 1, dir, id, message);
    }
    // Three live slabs and one whose id outlives it. The erased id is not null, so it exercises
    // the validity test of the link lists and not just a null test.
    struct FourSlabs {
        AcDbObjectId a, b, c, erased;
    };
    // Four slabs in a row along X, the last one erased: ids for link lists.
    FourSlabs slabsInARowTheLastErased(int slabCom)
    {
        // A braced list is evaluated left to right, so the slabs are created in the order a, b, c,
        // erased. Neighbours share a full side, at x 1000, 2000 and 3000.
        FourSlabs row{slab(slabCom, rect(0, 0, 1000, 1000)), slab(slabCom, rect(1000, 0, 2000, 1000)),
                      slab(slabCom, rect(2000, 0, 3000, 1000)), slab(slabCom, rect(3000, 0, 4000, 1000))};
        KvFun::ent::Erase(row.erased);
        return row;
    }
};

// The point lies outside the slab, so the build chooses the position itself. For a slab 900 high,
// two thirds gives y 600 for kind 1101 and one third gives y 300 for kind 1102. The direction is
// neither of unit length nor positive, yet the bar must still begin at x 0 and end at x 9000.
TEST_F(SlabBars, PointOutsideTheSlab_PlacesBottomAtTwoThirdsTopAtOneThird_AndWritesThePointBack)
{
    const AcDbObjectId s = slab(component(401), rect(0, 0, 9000, 900));
    for (const auto& [kind, y] : {std::pair{1101, 600.0}, std::pair{1102, 300.0}}) {
        AcGePoint3d pt(-100, -100, 0);
        AcGeVector3d dir(-2, 0, 0);
        AcDbObjectId id;
        ASSERT_EQ(logic().BuildSLGJ(component(kind), s, pt, 1, dir, id), 1);
        EXPECT_NEAR(pt.y, y, 1e-6);
        const Bar bar = readBar(id);
        EXPECT_NEAR(bar.begin.x, 0, 1e-6) << "crossings in either order begin at the smaller X";
        EXPECT_NEAR(bar.end.x, 9000, 1e-6);
        EXPECT_NEAR(bar.begin.y, y, 1e-6);
        AcDbObjectIdArray slabs, bars;
        // An answer of 0 means that at least one valid link was read. The same query answers 11
        // when there is none, as the link list tests below check.
        EXPECT_EQ(logic().GetBanOnBanJin(id, slabs), 0);
        EXPECT_EQ(slabs, ids({s}));
        logic().GetBanJinOnBan(s, bars);
        // Both kinds are built in the same slab, so on the second pass the slab already lists the
        // first bar. Hence a membership check and not a comparison of the whole list.
        EXPECT_TRUE(bars.contains(id));
    }
}

// Bars along several directions in one host, the host read once, are those one build per
// direction gives in a twin of the host: the same bars, bounds, links, point and directions.
TEST_F(SlabBars, EachDirection_BuildsWhatOneBuildPerDirectionBuilds)
{
    using V = std::vector<tessarel::suite::BuilderVertex>;
    const V square = rect(0, 0, 1000, 1000);
    // The recess is at the upper right, so a line can be shorter than the outline's box: at x 1500
    // the slab reaches only from y 0 to 1000, and at y 1500 only from x 0 to 1000.
    const V lShape = {{{0, 0, 0}}, {{2000, 0, 0}}, {{2000, 1000, 0}}, {{1000, 1000, 0}}, {{1000, 2000, 0}}, {{0, 2000, 0}}};
    // The same square with an extra vertex at (500, 0), in the middle of the bottom side. A line
    // along Y through x 500 passes exactly through that vertex.
    const V needless = {{{0, 0, 0}}, {{500, 0, 0}}, {{1000, 0, 0}}, {{1000, 1000, 0}}, {{0, 1000, 0}}};
    const V speck = rect(0, 0, 0.5, 0.5);
    const AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis;
    struct Case {
        const V* outline;
        int ptGiven;
        AcGePoint3d pt;
        std::vector<AcGeVector3d> dirs;
    };
    // Order matters within a case, because the point one direction leaves behind is handed to the
    // next. From (-100, -100) the first build moves the point and the second starts from the moved
    // one. From (0, 1000) the direction (1, 1) only touches the corner and gives no bar, and X
    // must still be handled after it. The last case has no directions, so both hosts must end with
    // empty lists.
    const Case cases[] = {
        {&square, 1, {500, 500, 0}, {x, y}},
        {&square, 1, {500, 500, 0}, {y, x}},
        {&square, 0, {500, 500, 0}, {x, y}},
        {&square, 1, {-100, -100, 0}, {x, y}},
        {&square, 1, {500, 500, 0}, {AcGeVector3d(), x}},
        {&square, 1, {500, 500, 0}, {AcGeVector3d(3, 3, 0), -y, x}},
        {&square, 1, {0, 1000, 0}, {AcGeVector3d(1, 1, 0), x}},
        {&lShape, 1, {1500, 500, 0}, {x, y}},
        {&lShape, 1, {500, 1500, 0}, {x, y}},
        {&lShape, 0, {0, 0, 0}, {x, y}},
        {&needless, 1, {500, 500, 0}, {x, y}},
        {&speck, 1, {0.25, 0.25, 0}, {x, y}},
        {&square, 1, {500, 500, 0}, {}},
    };
    const int slabCom = component(401);
    const int barCom = component(1101);
    // Exactly equal: both builds do the same arithmetic.
    const auto same = [](const auto& p, const auto& q) { return p.x == q.x && p.y == q.y; };
    int at = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(at++);
        // The twins lie exactly on top of each other. A bar that linked itself by position and not
        // to the host passed in could pick up the wrong twin, which the host checks further down
        // would show.
        const AcDbObjectId once = slab(slabCom, *test.outline), each = slab(slabCom, *test.outline);
        // Each side works on its own copies, since the builds write to the point and directions.
        // Starting both from the same values makes the values written back comparable afterwards.
        AcGePoint3d ptOnce = test.pt, ptEach = test.pt;
        std::vector<AcGeVector3d> dirsOnce = test.dirs, dirsEach = test.dirs;
        // The ids start null, so a direction that yields no bar can be told by its id staying
        // null.
        std::vector<AcDbObjectId> idsOnce(test.dirs.size()), idsEach(test.dirs.size());
        std::vector<int> answers;
        for (std::size_t d = 0; d < dirsOnce.size(); ++d)
            answers.push_back(logic().BuildSLGJ(barCom, once, ptOnce, test.ptGiven, dirsOnce[d], idsOnce[d]));
        logic().BuildSLGJ_EachDir(barCom, each, ptEach, test.ptGiven, dirsEach, idsEach);
        // The comparison helper looks at x and y only, so z is compared on its own.
        EXPECT_TRUE(same(ptEach, ptOnce) && ptEach.z == ptOnce.z);
        for (std::size_t d = 0; d < dirsOnce.size(); ++d) {
            EXPECT_TRUE(same(dirsEach[d], dirsOnce[d])) << d;
            // This has to stop the test on a mismatch, because the code below reads both bars once
            // it has seen that the first id is set.
            ASSERT_EQ(idsEach[d].isNull(), idsOnce[d].isNull()) << d;
            // The single build's answer and its id must agree: a nonzero answer exactly when a bar
            // was made. The call for several directions is judged by its ids alone.
            EXPECT_EQ(answers[d] != 0, !idsOnce[d].isNull()) << d;
            if (idsOnce[d].isNull())
                continue;
            const Bar a = readBar(idsOnce[d]), b = readBar(idsEach[d]);
            EXPECT_TRUE(a.found && b.found && a.cls == b.cls) << d;
            EXPECT_TRUE(same(a.begin, b.begin) && same(a.end, b.end) &&
                        same(a.text, b.text))
                << d;
            EXPECT_EQ(a.bulge, b.bulge) << d;
            AcDbPolyline boundOnce, boundEach;
            // Besides begin, end and text point, the bound of each bar is compared vertex by
            // vertex. The vertex counts are asserted equal first, so the loop can index both
            // polylines with one counter.
            ASSERT_TRUE(SLPubFun::GetBound(idsOnce[d], boundOnce) && SLPubFun::GetBound(idsEach[d], boundEach));
            ASSERT_EQ(boundEach.numVerts(), boundOnce.numVerts()) << d;
            for (unsigned v = 0; v < boundOnce.numVerts(); ++v) {
                AcGePoint2d p, q;
                boundOnce.getPointAt(v, p);
                boundEach.getPointAt(v, q);
                EXPECT_TRUE(same(p, q)) << d << " vertex " << v;
            }
            AcDbObjectIdArray hostsOnce, hostsEach;
            logic().GetBanOnBanJin(idsOnce[d], hostsOnce);
            logic().GetBanOnBanJin(idsEach[d], hostsEach);
            EXPECT_EQ(hostsOnce, ids({once})) << d;
            EXPECT_EQ(hostsEach, ids({each})) << d;
        }
        AcDbObjectIdArray listedOnce, listedEach;
        logic().GetBanJinOnBan(once, listedOnce);
        logic().GetBanJinOnBan(each, listedEach);
        ASSERT_EQ(listedEach.length(), listedOnce.length());
        // The two lists hold different ids, so they are compared through the direction each bar
        // came from. If the first host lists the bar of direction 1 in first place, its twin must
        // list its own bar of direction 1 there. The lookup relies on the host being new in this
        // case, so that its list holds only bars found in the first id vector.
        for (int i = 0; i < listedOnce.length(); ++i) {
            const auto d = std::find(idsOnce.begin(), idsOnce.end(), listedOnce[i]) - idsOnce.begin();
            EXPECT_EQ(listedEach[i], idsEach[static_cast<std::size_t>(d)]) << i;
        }
    }
}

TEST_F(SlabBars, LineTouchingACorner_NoBar_LShape_OneBarOverTheRecess)
{
    const int comId = component(1101);
    const AcDbObjectId square = slab(component(401), rect(0, 0, 1000, 1000));
    // The line through (0, 1000) along (1, 1) meets the square in that one corner and has no
    // length inside it, so the build answers 0.
    AcGePoint3d pt(0, 1000, 0);
    AcGeVector3d dir(1, 1, 0);
    AcDbObjectId id;
    EXPECT_EQ(logic().BuildSLGJ(comId, square, pt, 1, dir, id), 0);

    // The outline is open at the top, with a recess from x 1000 to 2000 above y 3000. The line at
    // y 3500 crosses it at x 0, 1000, 2000 and 3000. The expected result is one bar from the first
    // crossing to the last, not one bar for each stretch inside.
    const AcDbObjectId l = slab(component(401), {{{0, 2000, 0}}, {{3000, 2000, 0}}, {{3000, 4000, 0}},
                                                 {{2000, 4000, 0}}, {{2000, 3000, 0}}, {{1000, 3000, 0}},
                                                 {{1000, 4000, 0}}, {{0, 4000, 0}}});
    AcGePoint3d through(500, 3500, 0);
    AcGeVector3d x(1, 0, 0);
    ASSERT_EQ(logic().BuildSLGJ(comId, l, through, 1, x, id), 1);
    const Bar bar = readBar(id);
    EXPECT_NEAR(bar.begin.x, 0, 1e-6);
    EXPECT_NEAR(bar.end.x, 3000, 1e-6);
}

TEST_F(SlabBars, SlabsSharingNoEdge_NoBar_MessageOnlyWithTheFlag)
{
    const int slabCom = component(401);
    // A gap from x 1000 to 2000 separates the slabs. The line at y 500 crosses both, so it is the
    // missing shared side that refuses the bar, not a missed slab.
    const AcDbObjectIdArray apart = ids({slab(slabCom, rect(0, 0, 1000, 1000)), slab(slabCom, rect(2000, 0, 3000, 1000))});
    AcDbObjectId id;
    EXPECT_EQ(bottomBarAlongX(apart, id, 0), 0);
    // Checked before the second call, so that the single message counted below is known to come
    // from the call with the flag set.
    EXPECT_TRUE(tessarel::win32::messageBoxLog().empty());
    EXPECT_EQ(bottomBarAlongX(apart, id, 1), 0);
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, std::wstring(L"板不相邻，不能跨板布钢筋!"));
}

TEST_F(SlabBars, RunOfTouchingSlabs_OneBarListedByEverySlab)
{
    const int slabCom = component(401);
    const AcDbObjectIdArray run = ids({slab(slabCom, rect(0, 0, 1000, 1000)), slab(slabCom, rect(1000, 0, 2500, 1000))});
    AcDbObjectId id;
    ASSERT_EQ(bottomBarAlongX(run, id, 1), 1);
    const Bar bar = readBar(id);
    EXPECT_NEAR(bar.begin.x, 0, 1e-6);
    EXPECT_NEAR(bar.end.x, 2500, 1e-6);
    AcDbObjectIdArray slabs;
    logic().GetBanOnBanJin(id, slabs);
    // The bar's own list must follow the order in which the slabs were passed, since the arrays
    // are compared element by element.
    EXPECT_EQ(slabs, run);
    for (int i = 0; i < run.length(); ++i) {
        AcDbObjectIdArray bars;
        EXPECT_EQ(logic().GetBanJinOnBan(run[i], bars), 0);
        EXPECT_EQ(bars, ids({id}));
    }
}

TEST_F(SlabBars, RunOfSlabs_ASlabTheLineOnlyTouchesAtACornerHoldsNoneOfTheBar)
{
    // Three slabs around a notch at the lower left: top left, lower right, and the upper right
    // one joining them.
    const int slabCom = component(401);
    const AcDbObjectId topLeft = slab(slabCom, rect(0, 1000, 1000, 2000));
    const AcDbObjectId lowerRight = slab(slabCom, rect(1000, 0, 2000, 1000));
    const AcDbObjectId upperRight = slab(slabCom, rect(1000, 1000, 2000, 2000));
    const AcDbObjectIdArray run = ids({topLeft, lowerRight, upperRight});
    AcDbObjectId id;

    // Across the notch, touching the outer corners of the top-left and lower-right slabs.
    AcGePoint3d corner(0, 1000, 0);
    // From (0, 1000) along (1, -1) the line reaches (1000, 0). Between these two corners it runs
    // through the empty notch and never enters a slab.
    AcGeVector3d acrossNotch(1, -1, 0);
    EXPECT_EQ(logic().BuildSLGJ_MultiBan(component(1101), run, corner, 1, acrossNotch, id, 1), 0);
    // The flag is set, yet no message appears: the slabs do touch one another, and the refusal
    // comes from the line holding no length in them.
    EXPECT_TRUE(tessarel::win32::messageBoxLog().empty());
    for (AcDbObjectId s : run) {
        AcDbObjectIdArray bars;
        EXPECT_EQ(logic().GetBanJinOnBan(s, bars), 11);
    }

    // Along the top-left slab's diagonal, touching the upper-right slab at its corner only.
    AcGeVector3d diagonal(1, 1, 0);
    // This line satisfies y = x + 1000. It fills the top-left slab from (0, 1000) to (1000, 2000),
    // and that end point is also a corner of the upper-right slab. Contact in a point must neither
    // lengthen the bar nor create a link.
    ASSERT_EQ(logic().BuildSLGJ_MultiBan(component(1101), run, corner, 1, diagonal, id, 1), 1);
    const Bar bar = readBar(id);
    EXPECT_NEAR(bar.begin.x, 0, 1e-6);
    EXPECT_NEAR(bar.begin.y, 1000, 1e-6);
    EXPECT_NEAR(bar.end.x, 1000, 1e-6);
    EXPECT_NEAR(bar.end.y, 2000, 1e-6);
    AcDbObjectIdArray slabs, bars;
    logic().GetBanOnBanJin(id, slabs);
    EXPECT_EQ(slabs, ids({topLeft}));
    EXPECT_EQ(logic().GetBanJinOnBan(upperRight, bars), 11);
}

TEST_F(SlabBars, LinkLists_AddingTwiceChangesNothing_ErasedIdsAreLeftOut)
{
    const int slabCom = component(401);
    const AcDbObjectId a = slab(slabCom, rect(0, 0, 1000, 1000));
    const AcDbObjectId b = slab(slabCom, rect(1000, 0, 2000, 1000));
    const AcDbObjectId host = slab(slabCom, rect(0, 2000, 1000, 3000));
    // Plain slabs take the place of bars here, as the lists store ids and this test is only about
    // how they are kept.
    logic().AddBanJinToBan(host, a);
    logic().AddBanJinToBan(host, a);
    logic().AddBanJinToBan(host, b);
    AcDbObjectIdArray listed;
    logic().GetBanJinOnBan(host, listed);
    EXPECT_EQ(listed, ids({a, b}));
    KvFun::ent::Erase(b);
    logic().GetBanJinOnBan(host, listed);
    EXPECT_EQ(listed, ids({a}));
    // Adding an id that is already erased is harmless: the list reads the same afterwards.
    logic().AddBanJinToBan(host, b);
    logic().GetBanJinOnBan(host, listed);
    EXPECT_EQ(listed, ids({a}));

    // This writes the opposite list, the one from a bar to its slabs, on the same object. Once its
    // only entry is erased, the read answers 11 and also empties the array, which still held a
    // from the read before.
    logic().SetBanOnBanJin(host, ids({a}));
    KvFun::ent::Erase(a);
    EXPECT_EQ(logic().GetBanOnBanJin(host, listed), 11);
    EXPECT_TRUE(listed.isEmpty());
}

// A link list is read as its record holds it less the ids no longer valid, in order, whatever the
// list held before; a list written with non-entities keeps only the valid entities when an id is
// added. Each against the old rules on the same record: a fresh list filtered into another.
TEST_F(SlabBars, LinkLists_ReadAsTheRecordLessInvalidIds_AddedToKeepsValidEntities)
{
    const int slabCom = component(401);
    const auto [a, b, c, erased] = slabsInARowTheLastErased(slabCom);
    // A layer table is a valid object but not an entity. It separates the two filters: reading
    // drops only invalid ids, while adding also drops what is not an entity.
    const AcDbObjectId table = database->layerTableId();
    const AcDbObjectId added = slab(slabCom, rect(4000, 0, 5000, 1000));
    const AcDbObjectIdArray records[] = {
        ids({}),
        ids({a}),
        ids({erased}),
        ids({erased, erased}),
        ids({erased, a, b}),
        ids({a, erased, b}),
        ids({a, b, erased}),
        ids({a, erased, b, erased, c}),
        ids({b, a, b, c}),
        ids({table, a, erased}),
        ids({AcDbObjectId(), a, AcDbObjectId()}),
    };
    const CString model(L"BanJinOfGjModel");
    for (const auto& record : records) {
        const AcDbObjectId bar = slab(slabCom, rect(0, 2000, 1000, 3000));
        ASSERT_EQ(logic().SetBanOnBanJin(bar, record), Acad::eOk);
        AcDbObjectIdArray kept, expected;
        // The record is read raw and then filtered into a second, fresh array. This gives the
        // expected list without going through the query under test.
        KVData_Im::CDataOP::GetObjIdArrFromObj(model, database.get(), bar, 1, kept);
        KvFun::ent::GetObjectValid(kept, expected);
        // Six entries are more than the five of the longest record, so anything the read fails to
        // clear or shorten would show up in the comparison.
        AcDbObjectIdArray listed = ids({c, c, c, c, c, c});
        EXPECT_EQ(logic().GetBanOnBanJin(bar, listed), expected.isEmpty() ? 11 : 0) << record.length();
        EXPECT_EQ(listed, expected) << record.length();

        const AcDbObjectId host = slab(slabCom, rect(0, 4000, 1000, 5000));
        // The slab's list is written directly under its key, because going through the adding call
        // would filter the ids before they reached the record.
        ASSERT_EQ(logic().SetIdArr(host, record, L"BanOfGjModel", 1), Acad::eOk);
        AcDbObjectIdArray before, entities;
        logic().GetBanJinOnBan(host, before);
        before.append(added);
        KvFun::ent::RemoveSameObjs(before);
        // For the record of table, a and erased, the read leaves table and a, and the new slab is
        // appended. The table then passes the validity test but fails the entity test, so the
        // expected list is a followed by the added slab.
        for (int i = 0; i < before.length(); ++i)
            if (KvFun::ent::IsObjectValid(before[i]) && KvFun::ent::IsKindOf(before[i], AcDbEntity::desc()))
                entities.append(before[i]);
        logic().AddBanJinToBan(host, added);
        logic().GetBanJinOnBan(host, listed);
        EXPECT_EQ(listed, entities) << record.length();
    }
    // An object that never had a list written must answer like one whose links are all invalid:
    // 11, with the caller's array emptied.
    const AcDbObjectId unlinked = slab(slabCom, rect(0, 6000, 1000, 7000));
    AcDbObjectIdArray listed = ids({c});
    EXPECT_EQ(logic().GetBanOnBanJin(unlinked, listed), 11);
    EXPECT_TRUE(listed.isEmpty());
}

// Appending several bars in one write leaves a slab's list as appending them one by one does:
// first occurrences in order, ids already listed kept in place, erased ids left out.
TEST_F(SlabBars, LinkLists_AddingSeveralAtOnceListsThemAsOneByOne)
{
    const int slabCom = component(401);
    const auto [a, b, c, erased] = slabsInARowTheLastErased(slabCom);
    struct Case {
        std::vector<AcDbObjectId> before, added;
    };
    // Worked results: b, a, b added to an empty list gives b, a; a, c, b added to c gives c, a, b,
    // with c staying first; erased and b added to a gives a, b. The last case adds nothing and
    // must leave b, a untouched.
    const Case cases[] = {
        {{}, {a, b}},
        {{}, {b, a, b}},
        {{c}, {a, c, b}},
        {{a}, {erased, b}},
        {{b, a}, {}},
    };
    for (const Case& test : cases) {
        const AcDbObjectId oneByOne = slab(slabCom, rect(0, 2000, 1000, 3000));
        const AcDbObjectId atOnce = slab(slabCom, rect(0, 2000, 1000, 3000));
        // Both hosts get the same starting list through the single-id call, so a difference at the
        // end can only come from how the later ids were added.
        for (const AcDbObjectId& id : test.before) {
            logic().AddBanJinToBan(oneByOne, id);
            logic().AddBanJinToBan(atOnce, id);
        }
        for (const AcDbObjectId& id : test.added)
            logic().AddBanJinToBan(oneByOne, id);
        AcDbObjectIdArray added;
        for (const AcDbObjectId& id : test.added)
            added.append(id);
        logic().AddBanJinsToBan(atOnce, added);
        AcDbObjectIdArray expected, listed;
        logic().GetBanJinOnBan(oneByOne, expected);
        logic().GetBanJinOnBan(atOnce, listed);
        EXPECT_EQ(listed, expected) << test.before.size() << " listed, " << test.added.size() << " added";
    }
}

TEST_F(SlabBars, BarMovedIntoAnotherSlab_RelinkedThere_FormerSlabStillListsIt)
{
    const int slabCom = component(401);
    const AcDbObjectId first = slab(slabCom, rect(0, 0, 1000, 1000));
    const AcDbObjectId second = slab(slabCom, rect(3000, 0, 4000, 1000));
    AcDbObjectId bar;
    ASSERT_EQ(bottomBarAlongX(first, bar), 1);
    EXPECT_EQ(logic().UpdateAttachBanJin(bar, ids({first, second})), 1) << "still in its slab";

    CKvAcBanJin* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, bar, AcDb::kForWrite), Acad::eOk);
    ent->transformBy(AcGeMatrix3d::translation(AcGeVector3d(3000, 0, 0)));
    // The bar must be closed before re-attaching, since an object still open for write cannot be
    // opened again by other code.
    ent->close();
    logic().UpdateAttachAllBanJin(database.get(), 0);
    AcDbObjectIdArray slabs, bars;
    logic().GetBanOnBanJin(bar, slabs);
    EXPECT_EQ(slabs, ids({second}));
    logic().GetBanJinOnBan(first, bars);
    // Links are not symmetric after a move. The bar's own list is replaced by the second slab,
    // while the first slab keeps its old entry, so code that reads a slab's bars can meet one that
    // no longer lies there.
    EXPECT_EQ(bars, ids({bar}));
}

// Whether a bar's test point still lies on a host: the kernel's kept outline of the host gives
// the answer of the host's outline copied out and tested afresh, inside, on a side and a corner,
// within and beyond the tolerance, about a round side, for slabs and raft slabs, moved or not.
TEST_F(SlabBars, Reattach_HostOutlineKeptGivesTheAnswerOfTheOutlineCopied)
{
    std::vector<tessarel::suite::BuilderVertex> round = rect(0, 0, 1000, 1000);
    round[1].bulge = 1.0; // the right side a half circle out to x 1500
    const AcDbObjectIdArray hosts = ids({slab(component(401), round), builder->addMat(component(507), round)});
    // With the tolerance of 1e-6, x -5e-7 is within reach of the left side and -2e-6 is not; the
    // arc's far point at x 1500 is probed in the same way. The point (1400, 900) lies inside the
    // host's box but about 566 from the arc's centre (1000, 500), beyond its radius of 500.
    const AcGePoint3d points[] = {{500, 500, 0}, {0, 500, 0},      {0, 0, 0},        {-5e-7, 500, 0},
                                  {-2e-6, 500, 0}, {1500, 500, 0}, {1500 + 5e-7, 500, 0}, {1500.001, 500, 0},
                                  {1400, 900, 0}, {1400, 1000, 0}, {2000, 500, 0}};
    // The second pass repeats the points after each host was shifted by 0.5 at the end of the
    // first. An outline kept from before the shift would now answer wrongly: (1500.001, 500) was
    // outside and is inside once the arc reaches x 1500.5.
    for (int moved = 0; moved < 2; ++moved) {
        for (const AcDbObjectId& host : hosts) {
            for (const AcGePoint3d& pt : points) {
                AcDbPolyline outline;
                ASSERT_TRUE(KvFun::GetPoly(host, outline));
                EXPECT_EQ(SLPubFun::PtInBound(host, pt, 1e-6) == 1, CKVGeoOpr::IsPtIn(pt, outline) != 0)
                    << "point " << pt.x << ", " << pt.y << (moved ? ", host moved" : "");
            }
            CKvAcEntity* ent = nullptr;
            ASSERT_EQ(acdbOpenObject(ent, host, AcDb::kForWrite), Acad::eOk);
            ent->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0.5, 0, 0)));
            ent->close();
        }
    }
}

// The whole drawing re-attached at once gives every bar and slab the links that re-attaching
// each bar on its own gives it with the slabs its outline meets: bars moved into a neighbour,
// across two slabs, just short of and just past the reach inside, out of every slab, or kept.
TEST_F(SlabBars, ReattachAll_GivesTheLinksOfEachBarReattachedOverTheSlabsItMeets)
{
    const int slabCom = component(401), barCom = component(1101);
    AcDbObjectIdArray slabs, bars;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            slabs.append(slab(slabCom, rect(i * 1000.0, j * 1000.0, i * 1000.0 + 1000, j * 1000.0 + 1000)));
    // One shift along X for each bar, by slab index i * 3 + j. Shifts of 996 and -4 leave the bar
    // 4 over one of its two slabs, 994 and -6 leave it 6 over, which brackets the reach. The last
    // bar ends up from x 2500 to 3500, with its middle exactly on the side at x 3000.
    const double moves[] = {0, 1000, 600, 996, 994, -4, -6, 5000, 500};
    for (int i = 0; i < slabs.length(); ++i) {
        AcDbExtents box;
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(ent, slabs[i], AcDb::kForRead), Acad::eOk);
        ent->getGeomExtents(box);
        ent->close();
        AcGePoint3d pt = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2;
        AcGeVector3d dir(1, 0, 0);
        AcDbObjectId bar;
        ASSERT_EQ(logic().BuildSLGJ(barCom, slabs[i], pt, 1, dir, bar), 1);
        bars.append(bar);
    }
    for (int i = 0; i < bars.length(); ++i) {
        CKvAcBanJin* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, bars[i], AcDb::kForWrite), Acad::eOk);
        ent->transformBy(AcGeMatrix3d::translation(AcGeVector3d(moves[i], 0, 0)));
        ent->close();
    }
    // Taken after the moves and before any re-attaching, so both passes can start from the same
    // bar links.
    std::vector<AcDbObjectIdArray> before(bars.length());
    for (int i = 0; i < bars.length(); ++i)
        logic().GetBanOnBanJin(bars[i], before[i]);

    AcDbObjectIdArray hosts, order;
    SLPubFun::GetObjsOfKey(database.get(), EOp_Ban, hosts);
    SLPubFun::GetObjsOfKey(database.get(), CKvAcBanJin::desc(), order);
    // The reference pass takes the bars in the order the drawing query lists them, as slab lists
    // are compared in order and new bars are appended to them. A bar that meets no slab is skipped
    // and keeps its links.
    for (const AcDbObjectId& bar : order) {
        AcDbObjectIdArray met;
        if (SLPubFun::GetObjIn(bar, hosts, met, 0.0))
            logic().UpdateAttachBanJin(bar, met);
    }
    std::vector<AcDbObjectIdArray> barLinks(bars.length()), slabLinks(slabs.length());
    for (int i = 0; i < bars.length(); ++i) {
        logic().GetBanOnBanJin(bars[i], barLinks[i]);
        // Only the bars' links are put back. The slab lists stay as the reference pass left them,
        // so the comparison at the end asks that the second pass adds nothing to them and reorders
        // nothing.
        logic().SetBanOnBanJin(bars[i], before[i]);
    }
    for (int i = 0; i < slabs.length(); ++i)
        logic().GetBanJinOnBan(slabs[i], slabLinks[i]);

    logic().UpdateAttachAllBanJin(database.get(), 0);
    for (int i = 0; i < bars.length(); ++i) {
        AcDbObjectIdArray links;
        logic().GetBanOnBanJin(bars[i], links);
        EXPECT_EQ(links, barLinks[i]) << "bar moved by " << moves[i];
    }
    for (int i = 0; i < slabs.length(); ++i) {
        AcDbObjectIdArray links;
        logic().GetBanJinOnBan(slabs[i], links);
        EXPECT_EQ(links, slabLinks[i]) << "slab " << i;
    }
    // Fixed expectations besides the comparison, so that two passes going wrong in the same way
    // are still noticed. Bar 1 starts in column 0, row 1, and a shift of 1000 takes it to column
    // 1, row 1, which is index 4.
    EXPECT_EQ(barLinks[1], ids({slabs[4]})) << "moved a bay along X";
    EXPECT_EQ(barLinks[2], ids({slabs[2], slabs[5]})) << "across two slabs";
    EXPECT_EQ(barLinks[7], before[7]) << "out of every slab: links kept";
    EXPECT_EQ(barLinks[8], before[8]) << "its middle on the side of its slab: kept";
}

TEST_F(SlabBars, Reattach_WrongHostClassRelinks_WholeDrawingTouchesSlabBarsOnly)
{
    const AcDbObjectId s = slab(component(401), rect(0, 0, 1000, 1000));
    // The raft slab covers exactly the same square as the slab, so position cannot decide between
    // them and only the host's class can.
    const AcDbObjectId mat = builder->addMat(component(507), rect(0, 0, 1000, 1000));
    AcDbObjectId bar;
    ASSERT_EQ(bottomBarAlongX(s, bar), 1);
    logic().SetBanOnBanJin(bar, ids({mat}));
    EXPECT_EQ(logic().UpdateAttachBanJin(bar, ids({s, mat})), 1);
    AcDbObjectIdArray hosts;
    logic().GetBanOnBanJin(bar, hosts);
    EXPECT_EQ(hosts, ids({s})) << "a raft slab is no host of a slab bar";

    tessarel::suite::RebarSpec chair;
    chair.kind = tessarel::suite::RebarKind::kChair;
    chair.comId = component(1108);
    chair.at = AcGePoint3d(500, 500, 0);
    chair.outline = rect(400, 400, 600, 600);
    const AcDbObjectId chairId = builder->addRebar(chair);
    logic().UpdateAttachAllBanJin(database.get(), 0);
    // The chair was placed without links, and the pass over the whole drawing leaves it so. It
    // takes its own re-attaching call below to link it to the slab.
    EXPECT_EQ(logic().GetBanOnBanJin(chairId, hosts), 11) << "chairs keep their links";
    EXPECT_EQ(logic().UpdateAttachCJ(chairId), 1);
    logic().GetBanOnBanJin(chairId, hosts);
    EXPECT_EQ(hosts, ids({s}));
}

TEST_F(SlabBars, ExportedSlabsOfABar_LinkedFirst_ElseTheSlabsOfItsKind)
{
    const AcDbObjectId s = slab(component(401), rect(0, 0, 1000, 1000));
    const AcDbObjectId mat = builder->addMat(component(507), rect(0, 0, 1000, 1000));
    AcDbPolyline outline;
    polyOf(rect(0, 0, 1000, 1000), outline);
    // The bar is created from an outline and a line, with no host passed in. The check inside is a
    // non-fatal one because the fatal form returns without a value, which a lambda returning an id
    // does not allow.
    auto make = [&](int kind) {
        AcGePoint3d begin(0, 500, 0), end(1000, 500, 0);
        AcDbObjectId id;
        EXPECT_EQ(logic().CreateBanJin(outline, component(kind), begin, end, 0.0, id), 1);
        return id;
    };
    AcDbObjectIdArray found;
    EXPECT_EQ(CTessarelOpExport::GetBanOnBanJin(make(1101), found), 1);
    EXPECT_EQ(found, ids({s}));
    // Emptied between the calls so that each result stands alone, and so that the last one can
    // show that nothing was found.
    found.removeAll();
    EXPECT_EQ(CTessarelOpExport::GetBanOnBanJin(make(1201), found), 1);
    EXPECT_EQ(found, ids({mat}));
    found.removeAll();
    EXPECT_EQ(CTessarelOpExport::GetBanOnBanJin(make(1301), found), 0);
    EXPECT_TRUE(found.isEmpty());
}

} // namespace
