// The duplicate checks: which overlapping hanger bars, masonry-wall reinforcement and members of
// one operation key are reported, in what order, and what the checks leave alone.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/DiaoJinLinks.h"
#include "common/ComponentTypes.h"
#include "common/OperationKeys.h"
#include "export/TessarelOpExport.h"
#include "ops/SteelBarOpBase.h"
#include "slab/tests/SlabCommandFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeArea.h"

namespace {

using Pair = std::pair<AcDbObjectId, AcDbObjectId>;

// Hangers and masonry pieces are built straight into the drawing through the builder. The
// component ids dj and qtjj stay 0 until the first bar of that kind needs one, so a test that
// draws none adds no such component.
class TessarelOpExportRepeatTest : public SlabCommandFloor {
protected:
    void SetUp() override
    {
        SlabCommandFloor::SetUp();
        kl = component(101);
    }
    AcDbObjectId hanger(double x, double y, AcGeVector3d dir = AcGeVector3d::kXAxis)
    {
        // A single component serves all hangers of a test, so two of them can differ only in
        // place, direction and links.
        if (!dj)
            dj = component(ComType_DiaoJin);
        tessarel::suite::RebarSpec spec;
        spec.kind = tessarel::suite::RebarKind::kHangerBar;
        spec.comId = dj;
        spec.at = AcGePoint3d(x, y, 0);
        spec.dirX = dir;
        return builder->addRebar(spec);
    }
    AcDbObjectId liang(double y) { return beam(kl, {AcGePoint3d(-3000, y, 0), AcGePoint3d(3000, y, 0)})[0]; }
    // A piece of masonry-wall reinforcement along y = 0, 100 wide.
    AcDbObjectId masonry(double x0, double x1)
    {
        if (!qtjj)
            qtjj = component(ComType_QTJJ);
        tessarel::suite::RebarSpec spec;
        spec.kind = tessarel::suite::RebarKind::kMasonryBar;
        spec.comId = qtjj;
        spec.begin = AcGePoint3d(x0, 0, 0);
        spec.end = AcGePoint3d(x1, 0, 0);
        spec.outline = rect(x0, -50, x1, 50);
        return builder->addRebar(spec);
    }
    // The EXPECT forms are needed here because an ASSERT cannot be used in a function that returns
    // a value. A finding without exactly two ids therefore fails the test but is skipped, which
    // keeps the indexing below in range.
    static std::vector<Pair> pairs(const std::vector<SLPubFun::ErrorInfo>& errors)
    {
        std::vector<Pair> out;
        for (const SLPubFun::ErrorInfo& e : errors) {
            EXPECT_EQ(e.text, L"构件重复");
            EXPECT_EQ(e.ids.length(), 2);
            if (e.ids.length() == 2)
                out.emplace_back(e.ids[0], e.ids[1]);
        }
        return out;
    }
    // The ids in scan order (the candidate map's).
    static std::vector<AcDbObjectId> sorted(std::vector<AcDbObjectId> ids)
    {
        // Expected pairs are written as bars[0], bars[1] and so on, so the ids must be ascending
        // whatever order the bars were drawn in.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    std::vector<Pair> diaoJin()
    {
        // A fresh list for each call, so that a second call in the same test shows its own
        // findings alone.
        std::vector<SLPubFun::ErrorInfo> errors;
        CTessarelOpExport::JudgeRepeat_DiaoJin(errors, database.get());
        return pairs(errors);
    }

    int kl = 0, dj = 0, qtjj = 0;
};

TEST_F(TessarelOpExportRepeatTest, DiaoJin_AtMostOneFindingPerBarInScanOrder)
{
    // All three bars share this main beam while their secondary beams differ (y = 1000, 2000,
    // 3000), so one common link is enough for a duplicate.
    const AcDbObjectId main = liang(0);
    const std::vector<AcDbObjectId> bars = sorted({hanger(0, 0), hanger(100, 0), hanger(200, 0)});
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(SetDJLinks(bars[k], main, liang(1000.0 * (k + 1))), 1);
    // The three bars overlap one another, yet bars[0] with bars[2] is missing: a bar's scan ends
    // at its first finding. Bars[0] stops at bars[1], bars[1] goes on to bars[2], and no pair
    // comes back the other way round.
    const std::vector<Pair> expected{{bars[0], bars[1]}, {bars[1], bars[2]}};
    EXPECT_EQ(diaoJin(), expected);
}

TEST_F(TessarelOpExportRepeatTest, DiaoJin_DifferentLiveLinksAreNoDuplicateADeadLinkIs)
{
    // Only 100 apart, the bars overlap throughout this test, so the links alone decide the
    // outcome.
    const std::vector<AcDbObjectId> bars = sorted({hanger(0, 0), hanger(100, 0)});
    const AcDbObjectId secondary = liang(2000);
    ASSERT_EQ(SetDJLinks(bars[0], liang(0), liang(1000)), 1);
    // The four linked beams lie at y = 0, 1000, -1000 and 2000, so the two bars have no beam in
    // common.
    ASSERT_EQ(SetDJLinks(bars[1], liang(-1000), secondary), 1);
    EXPECT_TRUE(diaoJin().empty());

    // Bars[1] keeps its live main beam and loses just the secondary one; a single dead link
    // already stops the links from telling the bars apart.
    KvFun::ent::Erase(secondary);
    const std::vector<Pair> expected{{bars[0], bars[1]}};
    EXPECT_EQ(diaoJin(), expected);
    // Apart, even unlinked bars are not compared; nothing in the drawing changed.
    hanger(9000, 9000);
    EXPECT_EQ(diaoJin(), expected);
}

TEST_F(TessarelOpExportRepeatTest, Qtjj_OverlappingPiecesOfOneLevel)
{
    // The piece from 1000 to 3000 lies wholly inside the one from 0 to 6000, and both have the
    // same width.
    const std::vector<AcDbObjectId> pieces = sorted({masonry(0, 6000), masonry(1000, 3000)});
    std::vector<SLPubFun::ErrorInfo> errors;
    CTessarelOpExport::JudgeRepeat_Qtjj(errors, database.get());
    // The scanned piece runs beyond the short one, which lies over it.
    const std::vector<Pair> expected{{pieces[0], pieces[1]}};
    EXPECT_EQ(pairs(errors), expected);

    {
        // The inner block ends with the piece closed. An object still open for write cannot be
        // opened by anyone else, so the check below could not read it.
        CKvAcEntity* piece = nullptr;
        ASSERT_EQ(acdbOpenObject(piece, pieces[1], AcDb::kForWrite), Acad::eOk);
        piece->SetLevel(1);
        piece->close();
    }
    // Emptied first, because the finding of the first run would otherwise still be in the list.
    errors.clear();
    CTessarelOpExport::JudgeRepeat_Qtjj(errors, database.get());
    EXPECT_TRUE(errors.empty()) << "on two levels";
    // A null database gives no finding and must not crash.
    CTessarelOpExport::JudgeRepeat_Qtjj(errors, nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TessarelOpExportRepeatTest, SteelRepeatComn_EveryParallelPairOfACluster)
{
    const std::vector<AcDbObjectId> bars = sorted({hanger(0, 0), hanger(50, 0), hanger(100, 0)});
    // It crosses the cluster but is not parallel to it, so it must not turn up in a pair.
    hanger(50, 20, AcGeVector3d::kYAxis);
    // It lies 495 from the bar at 100, so bars 500 long share just those 5.
    hanger(595, 0); // reaches 5 into the last: too little
    std::vector<SLPubFun::ErrorInfo> errors;
    // An entry put in beforehand shows that the check appends to the list and leaves earlier
    // findings in front.
    errors.push_back({L"kept", AcDbObjectIdArray()});
    // The key has to be cast because the parameter takes the enum of CRegistOpSingle, which is
    // where EOp_QTJJ below comes from.
    CTessarelOpExport::JudgeSteelRepeat_Comn(static_cast<CRegistOpSingle::EOpSingle_T>(EOp_DiaoJin), errors, database.get());
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().text, L"kept");
    // The entry has to go before pairs() runs, which expects the duplicate text and two ids in
    // each finding.
    errors.erase(errors.begin());
    // Unlike the hanger check, this one does not stop at a bar's first finding: bars[0] is paired
    // with both later bars, then bars[1] with bars[2], which makes three pairs from three bars.
    const std::vector<Pair> expected{{bars[0], bars[1]}, {bars[0], bars[2]}, {bars[1], bars[2]}};
    EXPECT_EQ(pairs(errors), expected);

    errors.clear();
    CTessarelOpExport::JudgeSteelRepeat_Comn(CRegistOpSingle::EOp_QTJJ, errors, database.get());
    EXPECT_TRUE(errors.empty()) << "a key without members";
}

TEST_F(TessarelOpExportRepeatTest, CJ_SlabChairsOrRaftSlabChairsByTheFlag)
{
    const AcDbObjectId s = slab(component(401), rect(0, 0, 3000, 3000));
    const AcDbObjectId m = mat(component(507), rect(5000, 0, 8000, 3000));
    AcDbObjectId chair;
    // Each pass puts one chair at the same point of the slab and one at the same point of the
    // raft, so two passes leave one duplicate pair of each kind. The returned id is overwritten,
    // as no later step needs it.
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(logic().CreateCJBy(component(1108), s, {1000, 1000, 0}, chair), 1);
        ASSERT_EQ(logic().CreateFBCJBy(component(1208), m, {6000, 1000, 0}, chair), 1);
    }
    std::vector<SLPubFun::ErrorInfo> slabChairs, raftChairs, none;
    // Both kinds are in the drawing for both calls, so a flag that was ignored would show up as
    // two findings instead of one.
    CTessarelOpExport::JudgeRepeat_CJ(0, slabChairs, database.get());
    CTessarelOpExport::JudgeRepeat_CJ(1, raftChairs, database.get());
    // The sizes are asserted, not just expected, since element 0 of each list is read below.
    ASSERT_EQ(slabChairs.size(), 1u);
    ASSERT_EQ(raftChairs.size(), 1u);
    auto kindOf = [](const SLPubFun::ErrorInfo& e) {
        int type = 0;
        SLPubFun::GetComTypeFromObjId(e.ids[0], type);
        return type;
    };
    EXPECT_EQ(kindOf(slabChairs[0]), 1108);
    EXPECT_EQ(kindOf(raftChairs[0]), 1208);
    CTessarelOpExport::JudgeRepeat_CJ(1, none, nullptr);
    EXPECT_TRUE(none.empty());
}

// Bars here are laid through the slab commands and so belong to a slab, which the erasing check
// depends on. Unlike the checks above it reports nothing, so the tests look at which bars are
// still in the drawing.
class TessarelOpExportJudgeRepeatTest : public SlabCommandFloor {
protected:
    void SetUp() override
    {
        SlabCommandFloor::SetUp();
        slabCom = component(401);
    }
    AcDbObjectId bar(int comId, AcDbObjectId slabId, AcGePoint3d pt, AcGeVector3d dir)
    {
        AcDbObjectId id;
        EXPECT_EQ(logic().BuildSLGJ(comId, slabId, pt, 1, dir, id), 1);
        return id;
    }
    // Returned as a number so that the survivors of a group can be added up.
    static int live(AcDbObjectId id) { return KvFun::ent::IsObjectValid(id) ? 1 : 0; }

    int slabCom = 0;
};

TEST_F(TessarelOpExportJudgeRepeatTest, IdenticalBarsOfOneSlab_TheSecondListsCopyErased)
{
    const int bottom = component(1101);
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 2000));
    const AcDbObjectId a = bar(bottom, s, {500, 300, 0}, {1, 0, 0});
    const AcDbObjectId b = bar(bottom, s, {500, 300, 0}, {1, 0, 0});
    // The first list's bar is the one that stays; its copy in the second list goes.
    EXPECT_EQ(CTessarelOpExport::JudgeRepeat(ids({a}), ids({b})), 1);
    EXPECT_EQ(live(a), 1);
    EXPECT_EQ(live(b), 0);

    // Passed in both lists, one of the two stays.
    const AcDbObjectId c = bar(bottom, s, {500, 300, 0}, {1, 0, 0});
    const AcDbObjectId d = bar(bottom, s, {500, 300, 0}, {1, 0, 0});
    // Bar a is left from the step above and is identical to c and d, so three copies go in. A sum
    // of 1 means that a bar met in both lists does not erase itself and that the copies do not
    // erase one another completely.
    EXPECT_EQ(CTessarelOpExport::JudgeRepeat(ids({a, c, d}), ids({a, c, d})), 1);
    EXPECT_EQ(live(a) + live(c) + live(d), 1);
}

TEST_F(TessarelOpExportJudgeRepeatTest, BarsOfDifferentSlabsAndAcrossOneWayBarsAreKept)
{
    const int bottom = component(1101), twoWay = component(1104);
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 2000));
    const AcDbObjectId t = slab(slabCom, rect(0, 0, 3000, 2000)); // lying over the first
    const AcDbObjectId a = bar(bottom, s, {500, 300, 0}, {1, 0, 0});
    const AcDbObjectId other = bar(bottom, t, {500, 300, 0}, {1, 0, 0});
    const AcDbObjectId across = bar(bottom, s, {500, 300, 0}, {0, 1, 0});
    // Other matches a in type, place and direction and differs only in its slab, while across
    // shares the slab and differs only in direction. Each case thus tests one condition by itself.
    EXPECT_EQ(CTessarelOpExport::JudgeRepeat(ids({a}), ids({other, across})), 1);
    EXPECT_EQ(live(other), 1) << "no common slab";
    EXPECT_EQ(live(across), 1) << "a one-way bar across";

    // The same crossing as before on the same slab; only the component type has changed, and this
    // time the second bar goes.
    const AcDbObjectId x = bar(twoWay, s, {500, 300, 0}, {1, 0, 0});
    const AcDbObjectId y = bar(twoWay, s, {500, 300, 0}, {0, 1, 0});
    EXPECT_EQ(CTessarelOpExport::JudgeRepeat(ids({x}), ids({y})), 1);
    EXPECT_EQ(live(y), 0) << "a two-way bar across";
}

// Which bars the check erases, against its scan on copies lying on their slabs: the first list's
// bars in the order of its candidate map, each not erased yet erasing every copy of it in the
// second list not erased yet. Lists as a floor gives them, reversed, one list twice, repeats in
// the second list side by side and apart, a first list holding bars of the second; second lists
// short (asked directly) and long (through the drawing's index).
TEST_F(TessarelOpExportJudgeRepeatTest, ErasedBars_AreThoseOfTheScanOfCopies)
{
    const int bottom = component(1101);
    using Bars = std::vector<std::vector<AcDbObjectId>>; // three copies on each slab
    // Each case fills the two lists from the bars drawn for it. With slabs 3000 wide, the default
    // spacing leaves a gap of 1000 between neighbours.
    struct Case {
        const char* what;
        int slabs;
        std::function<void(const Bars&, AcDbObjectIdArray&, AcDbObjectIdArray&)> lists;
        double apart = 4000; // from one slab to the next: 3000 has them side by side, bars meeting
    };
    // With 6 slabs the second list has 12 entries, with 8 slabs 16, which takes the same
    // arrangement from the short to the long kind of list.
    const auto oneFirstTwoSecond = [](const Bars& bars, AcDbObjectIdArray& first, AcDbObjectIdArray& second) {
        for (const auto& copies : bars) {
            first.append(copies[0]);
            second.append(copies[1]);
            second.append(copies[2]);
        }
    };
    const auto all = [](const Bars& bars, AcDbObjectIdArray& list) {
        for (const auto& copies : bars)
            for (const AcDbObjectId& id : copies)
                list.append(id);
    };
    const Case cases[] = {
        {"one first, two second, short", 6, oneFirstTwoSecond},
        {"one first, two second, long", 8, oneFirstTwoSecond},
        {"slabs side by side", 8, oneFirstTwoSecond, 3000},
        {"slabs side by side, one list twice", 6,
         [&](const Bars& bars, AcDbObjectIdArray& first, AcDbObjectIdArray& second) {
             all(bars, first);
             all(bars, second);
         },
         3000},
        {"one list twice", 6,
         [&](const Bars& bars, AcDbObjectIdArray& first, AcDbObjectIdArray& second) {
             all(bars, first);
             all(bars, second);
         }},
        {"first reversed", 6,
         [&](const Bars& bars, AcDbObjectIdArray& first, AcDbObjectIdArray& second) {
             // The second list is filled first because the first is read off it backwards. Since
             // the scan follows the map and not the list, the outcome must equal that of the
             // unreversed lists.
             all(bars, second);
             for (int i = second.length() - 1; i >= 0; --i)
                 first.append(second[i]);
         }},
        {"second repeated apart", 6,
         [&](const Bars& bars, AcDbObjectIdArray& first, AcDbObjectIdArray& second) {
             oneFirstTwoSecond(bars, first, second);
             // Copied first, so that the array is not appended to itself while it grows; 12
             // entries become 24, with each repeat 12 places after its original.
             const AcDbObjectIdArray once = second;
             second.append(once);
         }},
        {"second repeated side by side, short", 2,
         [](const Bars& bars, AcDbObjectIdArray& first, AcDbObjectIdArray& second) {
             for (const auto& copies : bars) {
                 first.append(copies[0]);
                 for (int k : {1, 1, 2, 2})
                     second.append(copies[static_cast<std::size_t>(k)]);
             }
         }},
        {"first holds bars of the second", 6,
         [](const Bars& bars, AcDbObjectIdArray& first, AcDbObjectIdArray& second) {
             // Copy 2 is in both lists. If copy 0 is scanned first, it erases 1 and 2, and 2 is
             // then passed over. If copy 2 comes first, it erases 1, and copy 0 then erases 2.
             // Copy 0 remains either way.
             for (const auto& copies : bars) {
                 first.append(copies[2]);
                 first.append(copies[0]);
                 second.append(copies[1]);
                 second.append(copies[2]);
             }
         }},
    };
    // Each case moves 4000 up while its slabs are 2000 deep, so bars left by earlier cases stay
    // out of reach.
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bars bars(static_cast<std::size_t>(c.slabs));
        // All bars of one slab are drawn identical, so having the same slab number is the same as
        // being a copy.
        std::map<AcDbObjectId, int> slabOf;
        for (int k = 0; k < c.slabs; ++k) {
            const double x = k * c.apart;
            const AcDbObjectId s = slab(slabCom, rect(x, y, x + 3000, y + 2000));
            for (int copy = 0; copy < 3; ++copy) {
                const AcDbObjectId id = bar(bottom, s, {x + 500, y + 300, 0}, {1, 0, 0});
                bars[static_cast<std::size_t>(k)].push_back(id);
                slabOf[id] = k;
            }
        }
        y += 4000;
        AcDbObjectIdArray first, second;
        c.lists(bars, first, second);
        std::set<AcDbObjectId> erased;
        // The set puts the first list in ascending id order and drops its repeats, as the
        // candidate map does. With one list given twice and copies 1, 2, 3 in id order, 1 erases 2
        // and 3, which are then skipped, so one bar per slab is left.
        for (const AcDbObjectId& b : std::set<AcDbObjectId>(first.begin(), first.end())) {
            if (erased.count(b))
                continue;
            for (const AcDbObjectId& x : second)
                if (x != b && !erased.count(x) && slabOf[x] == slabOf[b])
                    erased.insert(x);
        }
        ASSERT_EQ(CTessarelOpExport::JudgeRepeat(first, second), 1);
        // Goes over all bars drawn for the case, so a bar erased by mistake fails just as one
        // wrongly kept does.
        for (const auto& [id, k] : slabOf)
            EXPECT_EQ(live(id), erased.count(id) ? 0 : 1) << "slab " << k;
    }
}

// The bar's area the check takes from the kernel, where the operation's boundary is the bar's own
// bound, against the area of the operation's boundary points.
TEST_F(TessarelOpExportJudgeRepeatTest, KeptOwnBoundArea_IsTheAreaOfTheOperationsBoundary)
{
    // The chair operation must exist before GetMe can find it by its key further down; it is
    // released again at the end.
    CSteelBarOpBase_CJ::Instance();
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 2000));
    const AcDbObjectId a = bar(component(1101), s, {500, 300, 0}, {1, 0, 0});
    const AcDbObjectId raised = bar(component(1101), s, {500, 900, 0}, {1, 0, 0});
    const AcDbObjectId across = bar(component(1104), s, {1500, 300, 0}, {0, 1, 0});
    const AcDbObjectId moved = bar(component(1101), s, {500, 1500, 0}, {1, 0, 0});
    auto move = [](AcDbObjectId id, AcGeVector3d by) {
        CKvAcBanJin* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
        ent->transformBy(AcGeMatrix3d::translation(by));
        ent->close();
    };
    // Its bound's elevation is the area's plane.
    move(raised, {0, 0, 450});
    // The candidate search keeps the outlines; one changes after.
    tessarel::suite::kernel::DrawingIndex::of(database.get());
    SLPubFun::ObjInMap map;
    // This search has to run before the next move, so that the outline it keeps for that bar is
    // out of date when the areas are compared.
    SLPubFun::GetObjIn(ids({a, raised, across, moved, s}), map, 0.0);
    // The bar is now 200 away from its kept outline. The comparison below fails if the kernel
    // still answers with the old place.
    move(moved, {0, 200, 0});
    CGjOp* bars = SLPubFun::GetGJOpSuitable(a);
    CGjOp* chairs = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(EOp_CJ, chairs) && chairs);
    struct Case {
        const char* what;
        CGjOp* op;
        AcDbObjectId id;
        bool kept; // the kernel's area is taken
    };
    const Case cases[] = {{"bottom bar", bars, a, true},        {"bar above the plane", bars, raised, true},
                          {"two-way bar across", bars, across, true}, {"bar moved since", bars, moved, true},
                          {"the slab", bars, s, true},            {"a bar to the chairs", chairs, a, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcGePoint3dArray pts;
        AcGeDoubleArray bulges;
        CGeArea old;
        const bool hasOld = c.op->GetBoundary(c.id, pts, bulges) && old.ResignFrom(pts, bulges);
        // The kernel is asked only when the operation says its boundary is the entity's own bound.
        // The chair operation does not say so for a bar, which leaves null and nothing to compare.
        const CGeArea* kept = c.op->BoundaryIsOwnBound(c.id) ? SLPubFun::OwnBoundArea(c.id) : nullptr;
        EXPECT_EQ(kept != nullptr, c.kept);
        if (!kept)
            continue;
        ASSERT_TRUE(hasOld);
        // Asserted because the loop reads both areas by the same index. Borders must agree in
        // order and direction too, not only in the shape they enclose.
        ASSERT_EQ(kept->GetBorderCount(), old.GetBorderCount());
        for (int i = 0; i < old.GetBorderCount(); ++i) {
            const CGeBorder &k = kept->BorderAt(i), &o = old.BorderAt(i);
            EXPECT_EQ(k.GetPointBegin(), o.GetPointBegin()) << i;
            EXPECT_EQ(k.GetPointEnd(), o.GetPointEnd()) << i;
            EXPECT_EQ(k.GetBulge(), o.GetBulge()) << i;
        }
    }
    CSteelBarOpBase_CJ::Release();
}

TEST_F(TessarelOpExportJudgeRepeatTest, EmptyListsOrNoOperation)
{
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 2000));
    const AcDbObjectId a = bar(component(1101), s, {500, 300, 0}, {1, 0, 0});
    EXPECT_EQ(CTessarelOpExport::JudgeRepeat(AcDbObjectIdArray(), ids({a})), 1);
    EXPECT_EQ(CTessarelOpExport::JudgeRepeat(ids({a}), AcDbObjectIdArray()), 1);
    // A null id leads to no operation, which gives 0, whereas an empty list on either side counts
    // as done and gives 1.
    EXPECT_EQ(CTessarelOpExport::JudgeRepeat(ids({AcDbObjectId()}), ids({a})), 0);
    EXPECT_EQ(live(a), 1);
}

} // namespace
