// Combining slab bars (the causes of a refused pair, partial runs, the merged bar's extent and
// links) and copying them into the slabs found at the shifted middle points.
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "slab/tests/SlabFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "win32/MessageBox.h"

namespace {

using ::testing::ElementsAre;

// Checks how slab bars are merged and how they are copied to other slabs. Each test lays out
// slabs, puts bars on them through bar(), runs the logic, and compares the bars left in the
// drawing, their slab links and the message boxes shown. The message box log is global and grows
// with each box, so it is cleared before a run whose messages are counted. The arrays given to a
// merge are rewritten by it, so their contents afterwards are part of the result.
class CombineCopy : public SlabFloor {
protected:
    void SetUp() override
    {
        // The base set-up comes first because component() belongs to the base fixture and relies
        // on what it prepares.
        SlabFloor::SetUp();
        slabCom = component(401);
        bottom = component(1101);
    }
    // Degrees are turned into a unit vector in the plane, so 0 gives (1, 0, 0). The point only
    // picks where the bar's line runs: on a slab from x 0 to 3000, a bar asked for at x 1000 still
    // reaches from edge to edge.
    AcDbObjectId bar(int comId, AcDbObjectId host, AcGePoint3d pt, double degrees)
    {
        const double rad = degrees * std::numbers::pi / 180.0;
        AcGeVector3d dir(std::cos(rad), std::sin(rad), 0);
        AcDbObjectId id;
        EXPECT_EQ(logic().BuildSLGJ(comId, host, pt, 1, dir, id), 1);
        return id;
    }
    // The bar's line the other way round: its begin vector turns by 180 degrees.
    static void reverse(AcDbObjectId id)
    {
        // Both ends are read before the first write, since setting point 0 overwrites the begin
        // that point 1 needs.
        const Bar before = readBar(id);
        CKvAcBanJin* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
        ent->SetPointAt(0, before.end);
        ent->SetPointAt(1, before.begin);
        // Until this close the bar is open for write, and the merge could not open it.
        ent->close();
    }
    static std::vector<std::wstring> boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : tessarel::win32::messageBoxLog())
            texts.push_back(box.text);
        return texts;
    }
    // Clearing the log first makes boxes() return the messages of this one run.
    int combine(AcDbObjectIdArray& selected, AcDbObjectIdArray& kept)
    {
        tessarel::win32::messageBoxLog().clear();
        return logic().CombineBanJin(selected, kept);
    }

    int slabCom = 0, bottom = 0;
};

TEST_F(CombineCopy, Pairs_MergeOrGiveTheirCause)
{
    struct Case {
        const char* what;
        double degrees;
        bool reversed, arc, apart;
        const wchar_t* message;
    };
    // The parallel limit lies between 4 and 6 degrees and holds for either drawing direction: a
    // bar at 4 degrees, reversed, points 176 degrees away from the first and still merges, while 6
    // degrees reversed gives 174 and is refused.
    const std::vector<Case> cases = {
        {"4 degrees", 4, false, false, false, L"合并成功!"},
        {"176 degrees", 4, true, false, false, L"合并成功!"},
        {"6 degrees", 6, false, false, false, L"合并失败,可能原因有:\n 钢筋不平行"},
        {"174 degrees", 6, true, false, false, L"合并失败,可能原因有:\n 钢筋不平行"},
        {"an arc", 0, false, true, false, L"合并失败,可能原因有:\n 圆弧不能合并"},
        {"slabs apart", 0, false, false, true, L"合并失败,可能原因有:\n 面不相邻"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The case's index comes from its address in the vector, so the loop must bind by
        // reference. Each case sits 10000 above the one before, for instance the third at y 20000,
        // and its 3000 high slabs never meet those of another case.
        const double y = 10000.0 * (&test - cases.data());
        const AcDbObjectId left = slab(slabCom, rect(0, y, 3000, y + 3000));
        // Starting at 4000 leaves a gap of 1000 to the left slab; starting at 3000 makes the two
        // share an edge.
        const AcDbObjectId right = slab(slabCom, rect(test.apart ? 4000 : 3000, y, 6000, y + 3000));
        AcDbObjectId first = bar(bottom, left, AcGePoint3d(1000, y + 1500, 0), 0);
        AcDbObjectId second;
        if (test.arc) {
            AcDbPolyline outline;
            polyOf(rect(3000, y, 6000, y + 3000), outline);
            // The ends are named variables because CreateBanJin may hand them back swapped.
            AcGePoint3d b(3000, y + 1500, 0), e(6000, y + 1500, 0);
            ASSERT_EQ(logic().CreateBanJin(outline, bottom, b, e, 0.3, second), 1);
        } else {
            second = bar(bottom, right, AcGePoint3d(4500, y + 1500, 0), test.degrees);
        }
        if (test.reversed)
            reverse(second);
        AcDbObjectIdArray selected = ids({first, second}), kept;
        combine(selected, kept);
        EXPECT_THAT(boxes(), ElementsAre(test.message));
        const bool merged = std::wstring(test.message) == L"合并成功!";
        EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags, merged ? 0u : 64u);
        // A merge takes the absorbed bar out of the selection and reports the survivor in kept. A
        // refusal leaves both bars selected and kept empty.
        EXPECT_EQ(selected.length(), merged ? 1 : 2);
        EXPECT_EQ(kept.length(), merged ? 1 : 0);
        // The second bar is the one absorbed, so its object is erased by a merge and untouched by
        // a refusal.
        EXPECT_EQ(KvFun::ent::IsObjectValid(second), !merged);
    }
}

TEST_F(CombineCopy, CollinearBars_OneBarFromFarEdgeToFarEdgeLinkedToBothSlabs)
{
    const AcDbObjectId left = slab(slabCom, rect(0, 0, 3000, 3000));
    const AcDbObjectId right = slab(slabCom, rect(3000, 0, 6000, 3000));
    // This bar spans x 0 to 3000 and the next one 3000 to 6000, both at y 1000, so the merged bar
    // must run from 0 to 6000.
    const AcDbObjectId a = bar(bottom, left, AcGePoint3d(1000, 1000, 0), 0);
    const AcDbObjectId b = bar(bottom, right, AcGePoint3d(4000, 1000, 0), 0);
    AcDbObjectIdArray selected = ids({a, b}), kept;
    EXPECT_EQ(combine(selected, kept), 1);
    EXPECT_THAT(boxes(), ElementsAre(L"合并成功!"));
    EXPECT_EQ(kept, ids({a}));
    const Bar merged = readBar(a);
    // The height is compared with itself, which leaves only x and y under test.
    EXPECT_TRUE(merged.begin.isEqualTo(AcGePoint3d(0, 1000, merged.begin.z)));
    EXPECT_TRUE(merged.end.isEqualTo(AcGePoint3d(6000, 1000, merged.end.z)));
    AcDbObjectIdArray hosts, onLeft, onRight;
    logic().GetBanOnBanJin(a, hosts);
    EXPECT_EQ(hosts.length(), 2) << "linked again to the slabs its joined bound meets";
    logic().GetBanJinOnBan(left, onLeft);
    logic().GetBanJinOnBan(right, onRight);
    EXPECT_EQ(onLeft, ids({a}));
    EXPECT_EQ(onRight, ids({a})) << "the erased bar is listed nowhere";
}

TEST_F(CombineCopy, PartialRun_ListsEachCauseOnce_ASingleBarHasNoCause)
{
    const AcDbObjectId left = slab(slabCom, rect(0, 0, 3000, 3000));
    const AcDbObjectId right = slab(slabCom, rect(3000, 0, 6000, 3000));
    const AcDbObjectId a = bar(bottom, left, AcGePoint3d(1000, 1000, 0), 0);
    // This bar of another kind stands between the two that match, so the run has to pass over it
    // and still join a and c.
    const AcDbObjectId other = bar(component(1102), right, AcGePoint3d(4000, 2000, 0), 0);
    const AcDbObjectId c = bar(bottom, right, AcGePoint3d(4000, 1000, 0), 0);
    AcDbObjectIdArray selected = ids({a, other, c}), kept;
    combine(selected, kept);
    EXPECT_THAT(boxes(), ElementsAre(L"合并部分成功，留下的没合并的可能原因如下:\n 类型不同"));
    // Bar c has gone into a and left the selection; the refused bar stays in it, but only a is
    // reported as kept.
    EXPECT_EQ(selected, ids({a, other}));
    EXPECT_EQ(kept, ids({a}));

    AcDbObjectIdArray lone = ids({other}), none;
    combine(lone, none);
    // With a single bar there is no pair to compare, so the heading appears with no cause below
    // it.
    EXPECT_THAT(boxes(), ElementsAre(L"合并失败,可能原因有:"));
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(CombineCopy, HostTests_OnlyForBarsWithLinks)
{
    // The -100 sets this slab at another elevation than its neighbour, which is the one thing that
    // keeps the bars apart.
    const AcDbObjectId low = slab(slabCom, rect(0, 0, 3000, 3000), {-100, {}, false});
    const AcDbObjectId high = slab(slabCom, rect(3000, 0, 6000, 3000));
    const AcDbObjectId a = bar(bottom, low, AcGePoint3d(1000, 1000, 0), 0);
    const AcDbObjectId b = bar(bottom, high, AcGePoint3d(4000, 1000, 0), 0);
    AcDbObjectIdArray selected = ids({a, b}), kept;
    combine(selected, kept);
    EXPECT_THAT(boxes(), ElementsAre(L"合并失败,可能原因有:\n 标高不相同"));

    // Only b loses its links while a keeps its own, so one bar without links is enough to skip the
    // host tests. The refused run left both bars in the selection, so it can be used again.
    logic().SetBanOnBanJin(b, AcDbObjectIdArray());
    combine(selected, kept);
    EXPECT_THAT(boxes(), ElementsAre(L"合并成功!")) << "no links: neither host nor elevation is asked";
}

TEST_F(CombineCopy, Copy_FindsTheSlabNearTheShiftedMiddleAndWarnsForEachBarWithout)
{
    const AcDbObjectId source = slab(slabCom, rect(0, 0, 3000, 3000));
    const AcDbObjectId target = slab(slabCom, rect(0, 10000, 3000, 13000));
    const AcDbObjectId a = bar(bottom, source, AcGePoint3d(1000, 1500, 0), 0);
    const AcDbObjectId b = bar(bottom, source, AcGePoint3d(1000, 500, 0), 0);
    AcDbObjectIdArray clones, made;
    logic().CloneBanJin(ids({a}), clones);
    ASSERT_EQ(clones.length(), 1);
    // The middle lands 100 below the target's edge: the square round it still meets the slab.
    EXPECT_EQ(logic().CopyBanJin(20, clones, AcGeVector3d(0, 8400, 0), made), 1);
    // The middle moves from y 1500 to 9900, while the target begins at 10000.
    ASSERT_EQ(made.length(), 1);
    Bar copy = readBar(made[0]);
    EXPECT_NEAR(copy.begin.x, 0, 1e-6);
    // The copy fills the width of the slab it lands in, from x 0 to 3000.
    EXPECT_NEAR(copy.end.x, 3000, 1e-6);
    AcDbObjectIdArray hosts;
    logic().GetBanOnBanJin(made[0], hosts);
    EXPECT_EQ(hosts, ids({target}));

    EXPECT_EQ(logic().CopyBanJin(20, clones, AcGeVector3d(0, 10000, 0), made), 1) << "a second drop copies again";
    // One entry and not two: the output array holds the bars of the latest drop only.
    ASSERT_EQ(made.length(), 1);
    // 1500 + 10000 = 11500, so the earlier shift of 8400 has not stayed on the clones.
    EXPECT_NEAR(readBar(made[0]).begin.y, 11500, 1e-6);

    AcDbObjectIdArray two;
    logic().CloneBanJin(ids({a, b}), two);
    tessarel::win32::messageBoxLog().clear();
    // a's middle lands inside the target, b's 900 below its edge.
    EXPECT_EQ(logic().CopyBanJin(20, two, AcGeVector3d(0, 8600, 0), made), 0);
    // The answer is 0 as soon as one bar finds no slab, yet the copy of a, whose middle lands at y
    // 10100, is kept.
    EXPECT_EQ(made.length(), 1);
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    // The warning names b, whose middle lands at y 9100.
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"周围不存在板，不能复制" + std::wstring(readBar(b).name) + L"\r\n");
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags, 48u);
}

TEST_F(CombineCopy, Copy_IntoRaftSlabsTakesRaftSlabsOnly)
{
    const AcDbObjectId source = builder->addMat(component(500), rect(0, 0, 3000, 3000));
    // This slab has the same outline as the raft slab made next, so position cannot decide between
    // them and only the kind of slab can.
    const AcDbObjectId under = slab(slabCom, rect(0, 10000, 3000, 13000));
    const AcDbObjectId raft = builder->addMat(component(500), rect(0, 10000, 3000, 13000));
    const AcDbObjectId a = bar(component(1201), source, AcGePoint3d(1000, 1500, 0), 0);
    AcDbObjectIdArray clones, made, hosts;
    logic().CloneBanJin(ids({a}), clones);
    ASSERT_EQ(logic().CopyBanJin(4, clones, AcGeVector3d(0, 10000, 0), made), 1);
    ASSERT_EQ(made.length(), 1);
    logic().GetBanOnBanJin(made[0], hosts);
    EXPECT_EQ(hosts, ids({raft}));
    EXPECT_FALSE(hosts.contains(under));
}

} // namespace
