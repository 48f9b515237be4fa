// Junction bars of ring beams: which joints get bars, where, along which direction.
#include <array>
#include <cstdint>
#include <bit>
#include <cmath>

#include <gmock/gmock.h>

#include "beam/logic/ZJGJCoverIndex.h"
#include "beam/logic/ZJGJKeptCorners.h"
#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeMatrix3d.h"
#include "common/CommonLogic_Layers.h"
#include "common/IdExtentsIndex.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/project/CSLComponentManager.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Bar {
    AcGePoint3d pt;
    AcGeVector3d direction;
    double angle = 0.0;
    AcGePoint3d text;
};

class JunctionBarsTest : public RecogniseFloor {
protected:
    void SetUp() override
    {
        RecogniseFloor::SetUp();
        ql = component(105);
        tessarel::suite::ComponentRecord record;
        record.type = 110;
        record.name = L"ZJGJ1"; // five characters
        zjgj = project->addComponent(record);
        CSLComponentManager::Instance()->SetCurComID(zjgj);
    }

    AcDbObjectId ring(AcGePoint3d from, AcGePoint3d to)
    {
        const AcDbObjectId id = beam(ql, {from, to}, 300, 0, tessarel::suite::BeamKind::kRing)[0];
        rings.append(id);
        return id;
    }
    static AcGePoint3d polar(double length, double degrees)
    {
        return AcGePoint3d(length * std::cos(degrees * kPi / 180), length * std::sin(degrees * kPi / 180), 0);
    }
    // GENZJGJ's work on the ring beams drawn: the number of new bars.
    int gen(int kinds)
    {
        AcDbObjectIdArray made;
        EXPECT_EQ(CLiangLogic::Instance()->GenZJGJ(kinds, rings, made), 0);
        return made.length();
    }
    static std::vector<Bar> bars()
    {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(CKvAcZJGJ::desc(), ids);
        std::vector<Bar> out;
        for (int i = 0; i < ids.length(); ++i) {
            CKvAcZJGJ* bar = nullptr;
            if (acdbOpenObject(bar, ids[i], AcDb::kForRead) != Acad::eOk)
                continue;
            out.push_back({bar->GetInsertPt(), bar->GetVctX(), bar->GetAngle(), bar->GetTextPosition()});
            bar->close();
        }
        return out;
    }

    // The bars of ids, in their order.
    static std::vector<Bar> barsOf(const AcDbObjectIdArray& ids)
    {
        std::vector<Bar> out;
        for (AcDbObjectId id : ids) {
            CKvAcZJGJ* bar = nullptr;
            if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk)
                continue;
            out.push_back({bar->GetInsertPt(), bar->GetVctX(), bar->GetAngle(), bar->GetTextPosition()});
            bar->close();
        }
        return out;
    }

    // Erases the ring beams and the bars, for the next case.
    void clearCase()
    {
        AcDbObjectIdArray all;
        SLPubFun::GetObjsOfKey(CKvAcZJGJ::desc(), all);
        all.append(rings);
        for (AcDbObjectId id : all)
            KvFun::ent::Erase(id);
        rings.removeAll();
    }

    int ql = 0, zjgj = 0;
    AcDbObjectIdArray rings;
};

TEST_F(JunctionBarsTest, RingBeamOutline_SideEndSideEnd)
{
    const AcDbObjectId id = ring({0, 0, 0}, {6000, 0, 0});
    CGjOp* op = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(EOp_QL, op) && op);
    AcDbPolyline poly;
    ASSERT_TRUE(op->GetBoundary(id, poly));
    CGeArea area;
    ASSERT_TRUE(area.ResignFrom(poly));
    ASSERT_EQ(area.GetBorderCount(), 4);
    for (int i : {0, 2})
        EXPECT_NEAR(area.GetBorder(i).GetLength(), 6000, 1e-6) << "border " << i << " is a side";
    for (int i : {1, 3})
        EXPECT_NEAR(area.GetBorder(i).GetLength(), 300, 1e-6) << "border " << i << " is an end";
}

TEST_F(JunctionBarsTest, BarBoxes_TheDrawingsIndexedExtentsAreTheOutlinesExtentsInPlan)
{
    // The cover check files bars made before by the drawing's indexed extents: in plan they are the
    // extents of the bar's outline, for legs at any angle and the outline of a bar too flat for legs.
    const double angles[] = {0.0, 1e-9, 0.3, kPi / 2, 2.0, kPi, 4.5, 2 * kPi - 1e-9, 2 * kPi};
    const double directions[] = {0.0, 33.0, 90.0, 181.5, 300.0};
    AcDbObjectIdArray made;
    for (double angle : angles)
        for (double degrees : directions) {
            auto* bar = new CKvAcZJGJ;
            ASSERT_TRUE(bar->SetComId(zjgj));
            bar->SetInsertPt(AcGePoint3d(1000 * angle, 700 + degrees, 250));
            bar->SetVctX(polar(1, degrees).asVector());
            bar->SetAngle(angle);
            AcDbObjectId id;
            ASSERT_TRUE(SLPubFun::AppendToDb(bar, id));
            made.append(id);
        }
    for (int i = 0; i < made.length(); ++i) {
        AcDbExtents own, indexed;
        const bool hasOwn = CZJGJCoverIndex::ExtentsOfBar(made[i], own);
        ASSERT_EQ(CommonLogic::GetIndexedExtents(made[i], indexed), hasOwn) << i;
        if (!hasOwn)
            continue;
        EXPECT_EQ(indexed.minPoint().x, own.minPoint().x) << i;
        EXPECT_EQ(indexed.minPoint().y, own.minPoint().y) << i;
        EXPECT_EQ(indexed.maxPoint().x, own.maxPoint().x) << i;
        EXPECT_EQ(indexed.maxPoint().y, own.maxPoint().y) << i;
    }
    for (AcDbObjectId id : made)
        KvFun::ent::Erase(id);
}

TEST_F(JunctionBarsTest, LJoint_OneBarAtTheInnerCornerAlongTheBisector_OnlyForKindL)
{
    struct Case {
        int kinds;
        int bars;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 0}, Case{4, 0}}) {
        SCOPED_TRACE(c.kinds);
        ring({0, 0, 0}, {6000, 0, 0});
        ring({0, 0, 0}, {0, 6000, 0});
        EXPECT_EQ(gen(c.kinds), c.bars);
        const std::vector<Bar> made = bars();
        ASSERT_EQ(made.size(), static_cast<size_t>(c.bars));
        if (c.bars) {
            EXPECT_THAT(made[0].pt, NearPoint(150, 150));
            EXPECT_NEAR(made[0].angle, kPi / 2, 1e-9);
            EXPECT_NEAR(std::abs(made[0].direction.x), std::sqrt(0.5), 1e-9);
            EXPECT_NEAR(std::abs(made[0].direction.y), std::sqrt(0.5), 1e-9);
            // The text: 400 along the bar, and 150 times half the name's five characters (2)
            // beside it.
            const AcGeVector3d offset = made[0].text - made[0].pt;
            EXPECT_NEAR(offset.dotProduct(made[0].direction), 400, 1e-9);
            EXPECT_NEAR(std::abs(offset.crossProduct(made[0].direction).z), 300, 1e-9);
            EXPECT_EQ(gen(c.kinds), 0) << "a second run makes nothing";
        }
        clearCase();
    }
}

TEST_F(JunctionBarsTest, SecondRun_FindsTheBarsOfTheFirstWhetherTheDrawingIsIndexedOrNot)
{
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed);
        ring({0, 0, 0}, {6000, 0, 0});
        ring({0, 0, 0}, {0, 6000, 0});
        ring({0, 6000, 0}, {6000, 6000, 0});
        const int first = gen(1 | 2 | 4);
        EXPECT_GT(first, 0);
        if (indexed)
            tessarel::suite::kernel::DrawingIndex::of(database.get());
        ASSERT_EQ(tessarel::suite::kernel::DrawingIndex::exists(database.get()), indexed);
        EXPECT_EQ(gen(1 | 2 | 4), 0) << "every corner is covered already";
        EXPECT_EQ(bars().size(), static_cast<size_t>(first));
        clearCase();
    }
}

TEST_F(JunctionBarsTest, BarsOfARun_AreMadeAndListedInTheOrderOfTheJoints)
{
    // Three L joints apart from each other, their ring beams drawn joint by joint.
    const AcGePoint3d origins[] = {{0, 0, 0}, {20000, 0, 0}, {0, 20000, 0}};
    for (const AcGePoint3d& o : origins) {
        ring(o, o + AcGeVector3d(6000, 0, 0));
        ring(o, o + AcGeVector3d(0, 6000, 0));
    }
    AcDbObjectIdArray made;
    EXPECT_EQ(CLiangLogic::Instance()->GenZJGJ(1, rings, made), 0);
    ASSERT_EQ(made.length(), 3);
    for (int i = 0; i < made.length(); ++i) {
        SCOPED_TRACE(i);
        CKvAcZJGJ* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, made[i], AcDb::kForRead), Acad::eOk);
        EXPECT_THAT(bar->GetInsertPt(), NearPoint(origins[i].x + 150, origins[i].y + 150));
        bar->close();
        if (i > 0) {
            EXPECT_TRUE(made[i - 1].handle() < made[i].handle()) << "made after the bar before it";
        }
    }
}

// A run's bars lie where setting the layer by the component's rebar layer name puts a fresh
// bar: on layer 0 with no layer set for the component, on the component's own layer, and not on
// that layer while it is hidden.
TEST_F(JunctionBarsTest, BarsOfARun_TakeTheLayerTheirNameGivesAFreshBar)
{
    enum class Layer { kNoneSet, kOwn, kOwnHidden };
    for (const Layer layer : {Layer::kNoneSet, Layer::kOwn, Layer::kOwnHidden}) {
        SCOPED_TRACE(static_cast<int>(layer));
        if (layer != Layer::kNoneSet)
            project->setLayerInfo({110, L"KV_转角筋", 3, 0, L"CONTINUOUS", 3});
        const CString name = CommonLogic::GetRebarLayerByComId(zjgj, L"0"); // made when missing
        if (layer == Layer::kOwnHidden) {
            AcDbLayerTable* table = nullptr;
            ASSERT_EQ(database->getLayerTable(table, AcDb::kForRead), Acad::eOk);
            AcDbSymbolTableRecord* record = nullptr;
            ASSERT_EQ(table->getAt(name, record, AcDb::kForWrite), Acad::eOk);
            table->close();
            ASSERT_EQ(AcDbLayerTableRecord::cast(record)->setIsHidden(true), Acad::eOk);
            record->close();
        }
        auto* fresh = new CKvAcZJGJ;
        fresh->setLayer(name, true, false);
        const std::wstring want = fresh->layer();
        delete fresh;
        EXPECT_EQ(want, layer == Layer::kOwn ? L"KV_转角筋" : L"0");
        ring({0, 0, 0}, {6000, 0, 0});
        ring({0, 0, 0}, {0, 6000, 0});
        ring({3000, 0, 0}, {3000, -6000, 0});
        ASSERT_EQ(gen(1 | 2 | 4), 3);
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(CKvAcZJGJ::desc(), ids);
        for (AcDbObjectId id : ids) {
            CKvAcZJGJ* bar = nullptr;
            ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
            EXPECT_EQ(std::wstring(bar->layer()), want);
            bar->close();
        }
        clearCase();
    }
}

TEST_F(JunctionBarsTest, TwoJointsAskingForOneCorner_OneBar)
{
    // The same ring beam twice: both copies meet the other beam at the one inner corner, and the
    // second bar asked for there is covered by the first of the same run.
    ring({0, 0, 0}, {6000, 0, 0});
    ring({0, 0, 0}, {6000, 0, 0});
    ring({0, 0, 0}, {0, 6000, 0});
    EXPECT_EQ(gen(1), 1);
    EXPECT_EQ(bars().size(), 1u);
}

TEST_F(JunctionBarsTest, LJoint_EndsAtFourOr176Degrees_NoBar)
{
    for (double degrees : {4.0, 176.0}) {
        SCOPED_TRACE(degrees);
        ring({0, 0, 0}, {6000, 0, 0});
        ring({0, 0, 0}, polar(6000, degrees));
        EXPECT_EQ(gen(1), 0);
        clearCase();
    }
}

TEST_F(JunctionBarsTest, TJoint_TwoBarsAtTheNearSide_ACentreLineEndingOnThatSideNone)
{
    ring({0, 0, 0}, {6000, 0, 0});
    ring({3000, 0, 0}, {3000, 3000, 0});
    EXPECT_EQ(gen(2), 2);
    const std::vector<Bar> made = bars();
    ASSERT_EQ(made.size(), 2u);
    std::vector<double> xs;
    for (const Bar& bar : made) {
        EXPECT_NEAR(bar.pt.y, 150, 1e-6);
        EXPECT_NEAR(bar.angle, kPi / 2, 1e-9);
        EXPECT_GT(bar.direction.y, 0) << "into the corner away from the through beam";
        xs.push_back(bar.pt.x);
    }
    EXPECT_THAT(xs, ::testing::UnorderedElementsAre(::testing::DoubleNear(2850, 1e-6), ::testing::DoubleNear(3150, 1e-6)));

    clearCase();
    ring({0, 0, 0}, {6000, 0, 0});
    ring({3000, 150, 0}, {3000, 3000, 0});
    EXPECT_EQ(gen(2), 0);
}

TEST_F(JunctionBarsTest, CrossJoint_FourBars_OneBeamFlushWithTheOthersSideNone)
{
    ring({0, 0, 0}, {6000, 0, 0});
    ring({3000, -3000, 0}, {3000, 3000, 0});
    EXPECT_EQ(gen(4), 4);
    EXPECT_EQ(gen(4), 0) << "a second run makes nothing";

    clearCase();
    ring({0, 0, 0}, {6000, 0, 0});
    ring({3000, -150, 0}, {3000, 3000, 0});
    EXPECT_EQ(gen(4), 0);
}

TEST_F(JunctionBarsTest, ParallelBeamsWithin0087_NeverPaired)
{
    ring({0, 0, 0}, {6000, 0, 0});
    // Crosses the first beam's outline at 4.9 degrees: paired, it would get four cross bars.
    ring({0, -250, 0}, AcGePoint3d(0, -250, 0) + (polar(6000, 4.9) - AcGePoint3d::kOrigin));
    EXPECT_EQ(gen(1 | 2 | 4), 0);
}

// An op whose boundary of a member is not the member's own bound (one that trims, say): the
// corners worked out through it depend on more than the rings' stamps.
class TrimmingOp : public CGjOp {
public:
    int IsMyEnt(AcDbObjectId) override { return 1; }
    int IsMyComType(int) override { return 1; }
    int GetSelFilter(resbuf*& filter) override
    {
        filter = nullptr;
        return 0;
    }
    bool BoundaryIsOwnBound(AcDbObjectId) const override { return false; }
};

// The corners are kept only for rings whose outline the op and the rings' stamps vouch for:
// through another op's boundary, with a member whose class does not follow its geometry stamp
// (a support), or with a ring gone, nothing is keyed.
TEST_F(JunctionBarsTest, KeptCorners_KeyedOnlyWhereTheRingsStampsHoldTheirOutlines)
{
    ring({0, 0, 0}, {6000, 0, 0});
    ring({0, 0, 0}, {0, 6000, 0});
    CGjOp* op = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(EOp_QL, op) && op);
    const auto state = CZJGJKeptCorners::StateOf(*op, 7, rings);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->rings.size(), 2u);
    const TrimmingOp trimming;
    EXPECT_FALSE(CZJGJKeptCorners::StateOf(trimming, 7, rings).has_value());
    AcDbObjectIdArray withSupport = rings;
    withSupport.append(append(new CKvAcLiangZZ));
    EXPECT_FALSE(CZJGJKeptCorners::StateOf(*op, 7, withSupport).has_value());
    KvFun::ent::Erase(rings[1]);
    EXPECT_FALSE(CZJGJKeptCorners::StateOf(*op, 7, rings).has_value());
    rings.setLogicalLength(0);
}

// The joints outside a run, where each bar is made as its corner is found.
struct JunctionMakers : CLiangLogic {
    JunctionMakers() : CLiangLogic(*CLiangLogic::Instance()) {}
    using CLiangLogic::DealC_Intersect;
    using CLiangLogic::DealL_Intersect;
    using CLiangLogic::DealT_Intersect;
};

// A run makes, to the bit, the bars its joints make outside a run, each as its corner is found:
// L joints at a right, a sharp and a wide angle and turned off the axes, a T and a cross.
TEST_F(JunctionBarsTest, BarsOfARun_AsEachJointMakesThemAtOnce)
{
    struct Case {
        const char* what;
        AcGePoint3d a0, a1, b0, b1;
    };
    const Case cases[] = {
        {"L at a right angle", {0, 0, 0}, {6000, 0, 0}, {0, 0, 0}, {0, 6000, 0}},
        {"L sharp", {0, 0, 0}, {6000, 0, 0}, {0, 0, 0}, polar(6000, 30)},
        {"L wide", {0, 0, 0}, {6000, 0, 0}, {0, 0, 0}, polar(6000, 140)},
        {"L turned", {0, 0, 0}, polar(6000, 17), {0, 0, 0}, polar(6000, 107)},
        {"T", {0, 0, 0}, {6000, 0, 0}, {3000, 0, 0}, {3000, 6000, 0}},
        {"cross", {0, 0, 0}, {6000, 0, 0}, {3000, -3000, 0}, {3000, 3000, 0}},
    };
    CGjOp* op = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(EOp_QL, op) && op);
    auto bits = [](const auto& p) { return std::array<double, 3>{p.x, p.y, p.z}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ring(c.a0, c.a1);
        ring(c.b0, c.b1);
        AcDbObjectIdArray made;
        ASSERT_EQ(CLiangLogic::Instance()->GenZJGJ(7, rings, made), 0);
        const std::vector<Bar> inRun = barsOf(made);
        for (AcDbObjectId id : made)
            KvFun::ent::Erase(id);
        // As the run pairs the two rings: the L, the T both ways, then the cross.
        CGeArea areas[2];
        for (int i = 0; i < 2; ++i) {
            AcDbPolyline poly;
            ASSERT_TRUE(op->GetBoundary(rings[i], poly));
            ASSERT_TRUE(areas[i].ResignFrom(poly));
            areas[i].MarkBorder(0, rings[i], i + 1);
        }
        JunctionMakers makers;
        AcDbObjectIdArray now, existing;
        makers.DealL_Intersect(zjgj, areas[1], areas[0], now, existing);
        makers.DealT_Intersect(zjgj, areas[0], areas[1], now, existing);
        makers.DealT_Intersect(zjgj, areas[1], areas[0], now, existing);
        makers.DealC_Intersect(zjgj, areas[1], areas[0], now, existing);
        const std::vector<Bar> atOnce = barsOf(now);
        EXPECT_FALSE(inRun.empty());
        ASSERT_EQ(inRun.size(), atOnce.size());
        for (std::size_t i = 0; i < inRun.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(bits(inRun[i].pt), bits(atOnce[i].pt));
            EXPECT_EQ(bits(inRun[i].direction), bits(atOnce[i].direction));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(inRun[i].angle), std::bit_cast<std::uint64_t>(atOnce[i].angle));
            EXPECT_EQ(bits(inRun[i].text), bits(atOnce[i].text));
        }
        for (AcDbObjectId id : now)
            KvFun::ent::Erase(id);
        clearCase();
    }
}

TEST_F(JunctionBarsTest, RunAfterARun_MakesWhatAFreshRunMakes_WhateverChangedBetween)
{
    // A run over the rings as the last run read them takes that run's corners; after a ring moved
    // or went, or with other kinds or another order, it works the joints out again. Either way,
    // the first run's bars erased, it makes the bars a run over the same rings drawn afresh makes.
    // Rings: an L (0, 1), a cross (0, 2), an L (1, 3) and a T at each end of 4 (on 0 and 3).
    const AcGePoint3d from[] = {{0, 0, 0}, {0, 0, 0}, {3000, -3000, 0}, {0, 6000, 0}, {4500, 0, 0}};
    const AcGePoint3d to[] = {{6000, 0, 0}, {0, 6000, 0}, {3000, 3000, 0}, {6000, 6000, 0}, {4500, 6000, 0}};
    struct Case {
        const char* what;
        int kinds, kindsAfter;
        int moved; // the ring moved between the runs (-1: none)
        AcGeVector3d by;
        int erased; // the ring erased between the runs (-1: none)
        bool reversed; // the second run's rings in the reverse order
        bool kept; // whether the second run finds the first run's corners
    };
    const Case cases[] = {
        {"nothing changed", 7, 7, -1, {}, -1, false, true},
        {"a T's stem moved along the through beam", 7, 7, 4, {200, 0, 0}, -1, false, false},
        {"a T's stem moved a hair", 7, 7, 4, {1e-9, 0, 0}, -1, false, false},
        {"the cross beam moved away", 7, 7, 2, {0, 50000, 0}, -1, false, false},
        {"an L's beam erased", 7, 7, -1, {}, 1, false, false},
        {"L first, then every kind", 1, 7, -1, {}, -1, false, false},
        {"every kind first, then T", 7, 2, -1, {}, -1, false, false},
        {"the rings in the reverse order", 7, 7, -1, {}, -1, true, false},
    };
    CGjOp* op = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(EOp_QL, op) && op);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto draw = [&](bool changed) {
            for (int i = 0; i < 5; ++i) {
                if (changed && i == c.erased)
                    continue;
                const AcGeVector3d by = changed && i == c.moved ? c.by : AcGeVector3d();
                ring(from[i] + by, to[i] + by);
            }
            if (changed && c.reversed)
                rings.reverse();
        };
        auto run = [&](int kinds) {
            AcDbObjectIdArray made;
            EXPECT_EQ(CLiangLogic::Instance()->GenZJGJ(kinds, rings, made), 0);
            return made;
        };
        draw(false);
        const AcDbObjectIdArray first = run(c.kinds);
        EXPECT_FALSE(first.isEmpty());
        for (AcDbObjectId id : first)
            KvFun::ent::Erase(id);
        if (c.moved >= 0) {
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(acdbOpenObject(entity, rings[c.moved], AcDb::kForWrite), Acad::eOk);
            entity->transformBy(AcGeMatrix3d::translation(c.by));
            entity->close();
        }
        if (c.erased >= 0)
            KvFun::ent::Erase(rings[c.erased]);
        if (c.reversed)
            rings.reverse();
        const auto state = CZJGJKeptCorners::StateOf(*op, c.kindsAfter, rings);
        EXPECT_EQ(state && CZJGJKeptCorners::Instance().Find(*state), c.kept);
        const std::vector<Bar> again = barsOf(run(c.kindsAfter));
        clearCase();

        draw(true);
        const std::vector<Bar> fresh = barsOf(run(c.kindsAfter));
        ASSERT_EQ(again.size(), fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            SCOPED_TRACE(i);
            // To the bit: the points' own comparison allows a tolerance.
            auto bits = [](const auto& p) { return std::array<double, 3>{p.x, p.y, p.z}; };
            EXPECT_EQ(bits(again[i].pt), bits(fresh[i].pt));
            EXPECT_EQ(bits(again[i].direction), bits(fresh[i].direction));
            EXPECT_EQ(again[i].angle, fresh[i].angle);
            EXPECT_EQ(bits(again[i].text), bits(fresh[i].text));
        }
        clearCase();
    }
}

} // namespace
