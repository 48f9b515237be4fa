// The support search queries: candidates sorted by what they are, the member crossing a span
// end, rays and lines against member outlines, and the subtraction of border lists.
#include <algorithm>
#include <limits>

#include "ZZFloor.h"
#include "beam/data/WallPierBorders.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/project/CComponentsContainer.h"

namespace {

class ZZQueriesTest : public ZZFloor {
protected:
    static AcDbObjectIdArray ids(std::initializer_list<AcDbObjectId> list)
    {
        AcDbObjectIdArray out;
        for (AcDbObjectId id : list)
            out.append(id);
        return out;
    }
    static CGjOp* opOf(int key)
    {
        CGjOp* op = nullptr;
        CRegistOpSingle::GetMe(key, op);
        return op;
    }
};

TEST_F(ZZQueriesTest, ClassifyZZCandidates_ByTheBeamsTypeAndAttributes)
{
    const AcDbObjectId c = column(component(201), 0, 0);
    const AcDbObjectId w = wall(component(302), {0, -2000, 0}, {0, 2000, 0});
    const AcDbObjectId cl = beam(component(102), {{-2000, 1000, 0}, {2000, 1000, 0}})[0];
    const AcDbObjectId f = footingAt(component(503), 0, 0);
    const AcDbObjectIdArray all = ids({f, cl, w, c});

    ZZCandidates frame;
    CLiangDatasetImp::ClassifyZZCandidates(kjl, all, frame);
    EXPECT_EQ(ids({c}), frame.columns);
    EXPECT_EQ(ids({w}), frame.walls);
    EXPECT_EQ(ids({cl}), frame.beams);
    EXPECT_TRUE(frame.footings.isEmpty());

    // A foundation beam stands on its footings only when it says so, and only a main or
    // secondary one can say it.
    struct Case {
        const wchar_t* kind;
        const wchar_t* ctzz;
        bool footings;
    };
    for (const Case& k : {Case{L"131", L"1", true}, Case{L"132", L"1", true}, Case{L"131", L"0", false},
                          Case{L"7", L"1", false}}) {
        SCOPED_TRACE(text(k.kind));
        const int jcl = component(104, {{L"", L"componenttype", k.kind}, {L"", L"ctzz", k.ctzz}});
        ZZCandidates lists;
        CLiangDatasetImp::ClassifyZZCandidates(jcl, all, lists);
        EXPECT_EQ(k.footings ? ids({f}) : AcDbObjectIdArray(), lists.footings);
        EXPECT_EQ(ids({c}), lists.columns);
    }

    // A coupling beam gets lists only as the kind 162.
    ZZCandidates plain, pier;
    CLiangDatasetImp::ClassifyZZCandidates(component(111, {{L"", L"componenttype", L"7"}}), all, plain);
    for (const AcDbObjectIdArray* l : {&plain.columns, &plain.walls, &plain.beams, &plain.footings, &plain.openings})
        EXPECT_TRUE(l->isEmpty());
    CLiangDatasetImp::ClassifyZZCandidates(component(111, {{L"", L"componenttype", L"162"}}), all, pier);
    EXPECT_EQ(ids({c}), pier.columns);
    EXPECT_EQ(ids({w}), pier.walls);
    EXPECT_EQ(ids({cl}), pier.beams);
}

// The kind a foundation beam's component gives is read as the project holds it at each
// classification: changed between two of them, or another component's changed.
TEST_F(ZZQueriesTest, ClassifyZZCandidates_TakesTheComponentsKindAsTheProjectIsNow)
{
    const AcDbObjectId f = footingAt(component(503), 0, 0);
    const AcDbObjectIdArray all = ids({f});
    const int jcl = component(104, {{L"", L"componenttype", L"131"}, {L"", L"ctzz", L"1"}});
    const int other = component(104, {{L"", L"componenttype", L"7"}, {L"", L"ctzz", L"1"}});
    const struct {
        const char* change;
        int comId;
        const wchar_t* kind; // set first, if any
        bool footings;
    } steps[] = {
        {"main", jcl, nullptr, true},
        {"again", jcl, nullptr, true},
        {"the other, of no such kind", other, nullptr, false},
        {"the first again", jcl, nullptr, true},
        {"made plain", jcl, L"7", false},
        {"the other made secondary", other, L"132", true},
        {"the first, unchanged since", jcl, nullptr, false},
        {"made secondary", jcl, L"132", true},
        {"kind cleared", jcl, L"", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        if (step.kind) {
            ASSERT_TRUE(CComponentsContainer::SetComAttribute(step.comId, L"componenttype", step.kind));
        }
        ZZCandidates lists;
        CLiangDatasetImp::ClassifyZZCandidates(step.comId, all, lists);
        EXPECT_EQ(step.footings ? ids({f}) : AcDbObjectIdArray(), lists.footings);
    }
}

// Each list takes its kinds one after the other, each kind in the candidates' order, as the
// beam's component type asks; members of no kind it asks for stay out.
TEST_F(ZZQueriesTest, ClassifyZZCandidates_ListsInKindThenCandidateOrder)
{
    const AcDbObjectId b102 = beam(component(102), {{-2000, 1000, 0}, {2000, 1000, 0}})[0];
    const AcDbObjectId c203 = column(component(203), 0, 0);
    const AcDbObjectId b101 = beam(component(101), {{-2000, 2000, 0}, {2000, 2000, 0}})[0];
    const AcDbObjectId w303 = wall(component(303), {0, -2000, 0}, {0, 2000, 0});
    const AcDbObjectId c201 = column(component(201), 3000, 0);
    const AcDbObjectId b111 = beam(component(111), {{-2000, 3000, 0}, {2000, 3000, 0}})[0];
    const AcDbObjectId f503 = footingAt(component(503), 6000, 0);
    const AcDbObjectId b104 = beam(component(104), {{-2000, 4000, 0}, {2000, 4000, 0}})[0];
    const AcDbObjectId w302 = wall(component(302), {9000, -2000, 0}, {9000, 2000, 0});
    const AcDbObjectId b107 = beam(component(107), {{-2000, 5000, 0}, {2000, 5000, 0}})[0];
    const AcDbObjectId b113 = beam(component(113), {{-2000, 6000, 0}, {2000, 6000, 0}})[0];
    const AcDbObjectId c202 = column(component(202), 12000, 0);
    const AcDbObjectIdArray all = ids({b102, c203, b101, w303, c201, b111, f503, b104, w302, b107, b113, c202});

    const AcDbObjectIdArray columns = ids({c203, c201, c202}), walls = ids({w303, w302}), none;
    struct Case {
        const char* name;
        int comId;
        AcDbObjectIdArray columns, walls, beams, footings;
    };
    const Case cases[] = {
        {"frame beam", component(101), columns, walls, ids({b101, b111, b102}), none},
        {"secondary beam", component(102), columns, walls, ids({b101, b102, b111}), none},
        {"foundation beam", component(104), columns, walls, ids({b104}), none},
        {"main foundation beam on footings", component(104, {{L"", L"componenttype", L"131"}, {L"", L"ctzz", L"1"}}),
         columns, walls, ids({b104}), ids({f503})},
        {"footing tie beam", component(107), columns, walls, ids({b104, b107}), ids({f503})},
        {"wall-pier coupling beam", component(111, {{L"", L"componenttype", L"162"}}), ids({c201, c203}), walls,
         ids({b101, b102}), none},
        {"raft beam", component(113), columns, walls, ids({b104, b107, b113}), none},
        {"slab", component(401), none, none, none, none},
    };
    // The support builder keeps one set of lists for every support, emptied between them: each
    // support's lists are what a fresh set would hold.
    ZZCandidates kept;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ZZCandidates lists;
        CLiangDatasetImp::ClassifyZZCandidates(k.comId, all, lists);
        EXPECT_EQ(k.columns, lists.columns);
        EXPECT_EQ(k.walls, lists.walls);
        EXPECT_EQ(k.beams, lists.beams);
        EXPECT_EQ(k.footings, lists.footings);
        EXPECT_TRUE(lists.openings.isEmpty());

        kept.Clear();
        CLiangDatasetImp::ClassifyZZCandidates(k.comId, all, kept);
        for (AcDbObjectIdArray ZZCandidates::*list : {&ZZCandidates::columns, &ZZCandidates::walls,
                                                      &ZZCandidates::beams, &ZZCandidates::footings,
                                                      &ZZCandidates::fifth, &ZZCandidates::t501,
                                                      &ZZCandidates::openings})
            EXPECT_EQ(lists.*list, kept.*list);
        EXPECT_EQ(lists.types, kept.types);
    }
}

// Emptying the lists empties every one of them and the types read, whatever the classification
// filled.
TEST_F(ZZQueriesTest, ZZCandidatesClear_EmptiesEveryList)
{
    const AcDbObjectId c = column(component(201), 0, 0);
    ZZCandidates lists;
    constexpr AcDbObjectIdArray ZZCandidates::*kLists[] = {&ZZCandidates::columns, &ZZCandidates::walls,
                                                           &ZZCandidates::beams,   &ZZCandidates::footings,
                                                           &ZZCandidates::fifth,   &ZZCandidates::t501,
                                                           &ZZCandidates::openings};
    for (AcDbObjectIdArray ZZCandidates::*list : kLists)
        (lists.*list).append(c);
    lists.types.emplace_back(c, 201);
    lists.Clear();
    for (AcDbObjectIdArray ZZCandidates::*list : kLists)
        EXPECT_TRUE((lists.*list).isEmpty());
    EXPECT_TRUE(lists.types.empty());
}

// Picking members by type from the types the classification read gives what the lookup of each
// member gives, also for a member that was no candidate.
TEST_F(ZZQueriesTest, OfComType_AsTheLookupOfEachMember)
{
    const AcDbObjectId c = column(component(201), 0, 0), c202 = column(component(202), 3000, 0);
    const AcDbObjectId w = wall(component(302), {0, -2000, 0}, {0, 2000, 0});
    const AcDbObjectId frame = wall(component(317), {3000, -2000, 0}, {3000, 2000, 0});
    const AcDbObjectId cl = beam(component(102), {{-2000, 1000, 0}, {2000, 1000, 0}})[0];
    const AcDbObjectId ll = beam(component(111), {{-2000, 3000, 0}, {2000, 3000, 0}})[0];
    const AcDbObjectId f = footingAt(component(503), 0, 0);
    const AcDbObjectId outside = column(component(202), 6000, 0);
    ZZCandidates lists;
    CLiangDatasetImp::ClassifyZZCandidates(kjl, ids({f, ll, cl, frame, w, c202, c}), lists);
    const AcDbObjectIdArray asked = ids({c, outside, ll, c202, frame, cl, w, f, c202, AcDbObjectId()});
    for (int type : {111, 102, 202, 317, 201, 302, 503, 101, 0}) {
        SCOPED_TRACE(type);
        AcArray<int> wanted;
        wanted.append(type);
        AcDbObjectIdArray looked;
        SLPubFun::GetObjsOfComtype(asked, wanted, looked);
        EXPECT_EQ(looked, lists.OfComType(asked, type));
    }
    EXPECT_EQ(ids({outside, c202, c202}), lists.OfComType(asked, 202));
}

// The members at a point are those whose outline holds it (inside, or less than 1 from it), as
// the outline read afresh and tested by inside-or-near says, also after a member moved.
TEST_F(ZZQueriesTest, ObjsAtPoint_AsTheOutlineReadAfreshHoldsThePoint)
{
    const AcDbObjectId c = column(component(201), 0, 0, 500);
    const AcDbObjectId w = wall(component(302), {1000, -2000, 0}, {1000, 2000, 0});
    const AcDbObjectId b = beam(component(101), {{-3000, 2000, 0}, {3000, 2000, 0}})[0];
    const AcDbObjectId arc = builder->addBeam(component(101), {{AcGePoint3d(-3000, -2000, 0), 0.3}, {AcGePoint3d(3000, -2000, 0)}}, 300, 600)[0];
    const AcDbObjectId f = footingAt(component(503), -2000, 0);
    const AcDbObjectIdArray all = ids({c, w, b, arc, f});
    auto heldBefore = [&](const AcGePoint3d& pt) {
        AcDbObjectIdArray out;
        for (int i = 0; i < all.length(); ++i) {
            AcDbPolyline outline;
            if (SLPubFun::GetBound(all[i], outline) &&
                (CKVGeoOpr::IsPtIn(pt, outline) || !CKVGeoOpr::IsPtOut(pt, outline, 1.0 - 1e-9)))
                out.append(all[i]);
        }
        return out;
    };
    std::vector<AcGePoint3d> points;
    for (double d : {0.0, 0.5, 0.999, 1.0 - 1e-9, 1.0, 1.001, 1.5, 100.0}) {
        for (double sign : {-1.0, 1.0}) {
            points.emplace_back(sign * (250 + d), 0, 0);     // beyond a side of the column
            points.emplace_back(250 + d * 0.7071, sign * (250 + d * 0.7071), 0); // off its corner
            points.emplace_back(1000 + sign * (100 + d), 500, 0); // beside the wall
            points.emplace_back(0, 2000 + sign * (150 + d), 0);   // beside the beam
            points.emplace_back(3000 + d, 2000, 0);                // beyond the beam's end
            points.emplace_back(-2000 + sign * (600 + d), 0, 0);  // beside the footing
        }
    }
    for (double x = -3500; x <= 3500; x += 250)
        for (double y = -2600; y <= 2600; y += 200)
            points.emplace_back(x, y, 0);
    auto check = [&] {
        int held = 0;
        for (const AcGePoint3d& pt : points) {
            SCOPED_TRACE(testing::Message() << pt.x << "," << pt.y);
            AcDbObjectIdArray at;
            const int any = CLiangDatasetImp::GetObjsAtPoint(CGeBorder(), all, pt, at);
            const AcDbObjectIdArray want = heldBefore(pt);
            EXPECT_EQ(want, at);
            EXPECT_EQ(want.isEmpty() ? 0 : 1, any);
            held += want.length();
        }
        EXPECT_GT(held, 100);
    };
    check();
    ASSERT_NO_FATAL_FAILURE(moveBy(c, AcGeVector3d(0.6, 0.3, 0)));
    check();
}

// The column a line's end takes is the first of those near the point (within 5, type 202 left
// out) that hold it, as the two lists made one after the other give it: for columns that overlap,
// touch the point's reach or miss it, a column of type 202, members the kernel keeps no exact
// outline of (a polyline, a footing in a block), outlines that are no box (a wall at a slant, an
// arc beam, a round column left open whose closing arc its box leaves out), listed in any order
// and twice, before and after a column moved. The answer does not depend on how many far columns
// follow in the list: a long list took the near query through the drawing's index, whose boxes
// miss an outline's closing arc, and lost the column whose closing arc holds the point.
TEST_F(ZZQueriesTest, FirstColumnAt_AsTheNearColumnsThenTheMembersAtThePoint)
{
    const AcDbObjectId a = column(component(201), 0, 0, 500);
    const AcDbObjectId b = column(component(203), 400, 0, 500);
    const AcDbObjectId c202 = column(component(202), 0, 1000, 500);
    const AcDbObjectId far = column(component(201), 3000, 0, 400);
    // Outlines that are not boxes: a wall across the others and an arc beam.
    const AcDbObjectId across = wall(component(302), {-1000, 600, 0}, {1000, 1300, 0});
    const AcDbObjectId arc =
        builder->addBeam(component(101), {{AcGePoint3d(-1500, 1200, 0), 0.3}, {AcGePoint3d(1500, 1200, 0)}}, 300, 600)[0];
    AcDbPolyline* plain = new AcDbPolyline;
    plain->addVertexAt(0, AcGePoint2d(-1500, -300));
    plain->addVertexAt(1, AcGePoint2d(-900, -300));
    plain->addVertexAt(2, AcGePoint2d(-900, 300));
    plain->setClosed(true);
    const AcDbObjectId drawn = append(plain);
    // A footing in a block of its own: the drawing's index does not hold it.
    AcDbObjectId held;
    {
        AcDbBlockTable* table = nullptr;
        ASSERT_EQ(Acad::eOk, database->getBlockTable(table, AcDb::kForWrite));
        auto* record = new AcDbBlockTableRecord;
        record->setName(L"held");
        AcDbObjectId recordId;
        ASSERT_EQ(Acad::eOk, table->add(recordId, record));
        table->close();
        auto* f = new CKvAcDuJi;
        f->SetComId(component(201));
        f->SetInsertPt(AcGePoint3d(1500, 0, 0));
        AcDbPolyline outline;
        rectangleOutline(outline, 1300, -200, 1700, 200);
        f->SetPoly(outline);
        ASSERT_EQ(Acad::eOk, record->appendAcDbEntity(held, f));
        f->close();
        record->close();
    }
    // Two half circles from (69800,0) to (70200,0) and back, the last one closing the outline.
    const AcDbObjectId round = column(component(201), 70000, 0, 400);
    {
        CKvAcDotPolyEnt* member = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(member, round, AcDb::kForWrite));
        AcDbPolyline halves;
        halves.addVertexAt(0, AcGePoint2d(69800, 0), 1.0);
        halves.addVertexAt(1, AcGePoint2d(70200, 0), 1.0);
        member->SetPoly(halves);
        member->close();
    }
    AcDbObjectIdArray farOnes;
    for (int i = 0; i < 20; ++i)
        farOnes.append(column(component(201), 100000 + 1000.0 * i, 50000, 400));
    auto before = [](const AcGePoint3d& pt, const ZZCandidates& lists) {
        AcDbObjectIdArray columns, at;
        SLPubFun::GetObjInByPoint(pt, 5.0, lists.columns, columns);
        KvFun::ent::RemoveObjIdArray(columns, lists.OfComType(columns, 202));
        if (columns.isEmpty() || !CLiangDatasetImp::GetObjsAtPoint(CGeBorder(), columns, pt, at))
            return AcDbObjectId();
        return at[0];
    };
    std::vector<AcGePoint3d> points;
    for (double d : {0.0, 0.5, 0.999, 1.0 - 1e-9, 1.0, 1.001, 4.99, 5.0, 5.01, 100.0}) {
        for (double sign : {-1.0, 1.0}) {
            points.emplace_back(sign * (250 + d), 0, 0);                  // beyond a side of a
            points.emplace_back(650 + d, sign * 100, 0);                  // beyond b
            points.emplace_back(250 + d * 0.7071, sign * (250 + d * 0.7071), 0); // off a corner
            points.emplace_back(0, 1000 + sign * (250 + d), 0);           // beside the 202 column
            points.emplace_back(3000 + sign * (200 + d), 0, -3000);       // beside far, below
            points.emplace_back(-900 + d, sign * 100, 0);                 // beside the polyline
            points.emplace_back(1700 + d, sign * 100, 0);                 // beside the held footing
            points.emplace_back(sign * 100, 1200 - 150 - 0.3 * 1500 - d, 0);  // under the arc's middle
            points.emplace_back(-1000 - d * 0.33, 600 + sign * 100 + d * 0.94, 0); // off the wall's end
        }
    }
    for (double y : {-150.0, -100.0, 0.0, 100.0, 150.0, 199.0})
        points.emplace_back(70000, y, 0);
    for (double x = -1600; x <= 3300; x += 125)
        for (double y = -400; y <= 1400; y += 100)
            points.emplace_back(x, y, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    points.emplace_back(nan, 0, 0);
    points.emplace_back(0, 0, nan);
    const std::vector<AcDbObjectIdArray> orders = {
        ids({a, b, c202, far, drawn, held}), ids({b, a}), ids({c202, b, a}), ids({drawn, held, far, a, a}), ids({}),
        ids({far}), ids({arc, across, a}), ids({across, c202, arc}), ids({round, a}), ids({b, round})};
    auto listsOf = [&](const AcDbObjectIdArray& order) {
        ZZCandidates lists;
        CLiangDatasetImp::ClassifyZZCandidates(kjl, order, lists);
        lists.columns = order;
        return lists;
    };
    auto check = [&] {
        int taken = 0, roundTaken = 0;
        for (const AcDbObjectIdArray& order : orders) {
            const ZZCandidates lists = listsOf(order);
            AcDbObjectIdArray padded = order;
            padded.append(farOnes);
            const ZZCandidates longLists = listsOf(padded);
            for (const AcGePoint3d& pt : points) {
                SCOPED_TRACE(testing::Message() << order.length() << " at " << pt.x << "," << pt.y << "," << pt.z);
                const AcDbObjectId want = before(pt, lists);
                EXPECT_EQ(want, CLiangDatasetImp::GetFirstColumnAt(pt, lists));
                EXPECT_EQ(want, CLiangDatasetImp::GetFirstColumnAt(pt, longLists));
                taken += want.isNull() ? 0 : 1;
                roundTaken += want == round ? 1 : 0;
            }
        }
        EXPECT_GT(taken, 200);
        EXPECT_GT(roundTaken, 4);
    };
    check();
    ASSERT_NO_FATAL_FAILURE(moveBy(a, AcGeVector3d(0.6, 0.3, 0)));
    check();
}

TEST_F(ZZQueriesTest, FirstCrossObjAt_NeverTheMemberAlongTheSpanThere)
{
    // A T junction at (6000, 0): the beam's collinear continuation comes first in the list.
    const CGeBorder span({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId along = beam(kjl, {{6000, 0, 0}, {9000, 0, 0}})[0];
    const AcDbObjectId across = beam(kjl, {{6000, -3000, 0}, {6000, 3000, 0}})[0];
    const AcDbObjectId wallAlong = wall(component(302), {6000, 0, 0}, {9000, 0, 0});
    AcDbObjectId found;
    ASSERT_EQ(1, CLiangDatasetImp::GetFirstCrossObjAt({6000, 0, 0}, span, ids({along, wallAlong, across}), found));
    EXPECT_EQ(across, found);
    EXPECT_EQ(0, CLiangDatasetImp::GetFirstCrossObjAt({6000, 0, 0}, span, ids({along, wallAlong}), found));
    // A column in the square is taken whatever its direction; order is the list's.
    const AcDbObjectId c = column(component(201), 6030, 30, 40);
    ASSERT_EQ(1, CLiangDatasetImp::GetFirstCrossObjAt({6000, 0, 0}, span, ids({along, c, across}), found));
    EXPECT_EQ(c, found);
    EXPECT_EQ(0, CLiangDatasetImp::GetFirstCrossObjAt({0, 3000, 0}, span, ids({along, c, across}), found));
}

TEST_F(ZZQueriesTest, FarRayHit_TheFarLongSideWithinReach)
{
    const int q = component(302);
    // A wall along y, its faces at x 2900 and 3100.
    const AcDbObjectId w = wall(q, {3000, -2000, 0}, {3000, 2000, 0});
    AcGePoint3d hit(7, 7, 7);
    ASSERT_EQ(1, CLiangDatasetImp::GetFarRayHit(w, {3000, 500, 0}, {1, 0, 0}, hit));
    EXPECT_TRUE(hit.isEqualTo({3100, 500, 0}));
    ASSERT_EQ(1, CLiangDatasetImp::GetFarRayHit(w, {3000, 500, 0}, {-2, 0, 0}, hit));
    EXPECT_TRUE(hit.isEqualTo({2900, 500, 0}));
    // Along the wall neither long side is met, extended or not.
    hit = {7, 7, 7};
    EXPECT_EQ(0, CLiangDatasetImp::GetFarRayHit(w, {3000, 500, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(0, CLiangDatasetImp::GetFarRayHit(w, {3000, 2500, 0}, {0, 1, 0}, hit));
    // A long side of a wall or beam beyond 3000 is not met: with both dropped there is no hit;
    // with the near one kept, it is the answer.
    ASSERT_EQ(1, CLiangDatasetImp::GetFarRayHit(w, {-100, 500, 0}, {1, 0, 0}, hit));
    EXPECT_TRUE(hit.isEqualTo({2900, 500, 0}));
    hit = {7, 7, 7};
    EXPECT_EQ(0, CLiangDatasetImp::GetFarRayHit(w, {-200, 500, 0}, {1, 0, 0}, hit));
    const AcDbObjectId b = beam(kjl, {{3000, -2000, 0}, {3000, 2000, 0}})[0];
    EXPECT_EQ(0, CLiangDatasetImp::GetFarRayHit(b, {-300, 500, 0}, {1, 0, 0}, hit));
    EXPECT_TRUE(hit.isEqualTo({7, 7, 7}));
    ASSERT_EQ(1, CLiangDatasetImp::GetFarRayHit(b, {1000, 500, 0}, {1, 0, 0}, hit));
    EXPECT_TRUE(hit.isEqualTo({3150, 500, 0}));
    // A side missed by the ray is met when extended.
    ASSERT_EQ(1, CLiangDatasetImp::GetFarRayHit(w, {3000, 2500, 0}, {1, 0, 0}, hit));
    EXPECT_TRUE(hit.isEqualTo({3100, 2500, 0}));
    // A column has no limit.
    const AcDbObjectId c = column(component(201), 5000, 0, 500);
    ASSERT_EQ(1, CLiangDatasetImp::GetFarRayHit(c, {-1000, 0, 0}, {1, 0, 0}, hit));
    EXPECT_TRUE(hit.isEqualTo({5250, 0, 0}));
}

TEST_F(ZZQueriesTest, OneLineSpanAtPoint_APointJustOutsideTheBandIsMovedOntoIt)
{
    const AcDbObjectId w = wall(component(302), {3000, -2000, 0}, {3000, 2000, 0});
    struct Case {
        double x;
        int found;
        double behind, ahead;
    };
    for (const Case& c : {Case{2898, 1, 2900, 3100}, Case{2896, 0, 0, 0}, Case{3000, 1, 2900, 3100},
                          Case{3100, 1, 2900, 3100}}) {
        SCOPED_TRACE(c.x);
        AcGePoint3d pt(c.x, 500, 0), behind, ahead;
        AcGeVector3d dir(5, 0, 0);
        ASSERT_EQ(c.found, CLiangDatasetImp::GetOneLineSpanAtPoint(pt, dir, opOf(0), w, behind, ahead));
        if (!c.found)
            continue;
        EXPECT_NEAR(c.behind, behind.x, 1e-6);
        EXPECT_NEAR(c.ahead, ahead.x, 1e-6);
        EXPECT_TRUE(dir.isEqualTo({1, 0, 0}));
    }
}

TEST_F(ZZQueriesTest, BoundSpanAtPoint_TheCrossingsAroundThePoint)
{
    const AcDbObjectId c = column(component(201), 0, 0, 500);
    struct Case {
        double x;
        int found;
        double behind, ahead;
    };
    auto check = [&](double shift) {
        for (const Case& k : {Case{0, 1, -250, 250}, Case{-250, 1, -250, 250}, Case{250, 1, -250, 250},
                              Case{250.5, 1, -250, 250}, Case{-250.999, 1, -250, 250}, Case{252, 0, 0, 0},
                              Case{-1000, 0, 0, 0}})
            for (double y : {0.0, 120.0, -249.0}) {
                SCOPED_TRACE(testing::Message() << shift << ": " << k.x << "," << y);
                AcGePoint3d pt(k.x + shift, y, 0), behind, ahead;
                AcGeVector3d dir(1, 0, 0);
                ASSERT_EQ(k.found, CLiangDatasetImp::GetBoundSpanAtPoint(pt, dir, c, behind, ahead));
                if (!k.found)
                    continue;
                EXPECT_NEAR(k.behind + shift, behind.x, 1e-6);
                EXPECT_NEAR(k.ahead + shift, ahead.x, 1e-6);
                EXPECT_NEAR(std::clamp(k.x, -250.0, 250.0) + shift, pt.x, 1e-6);
            }
    };
    check(0);
    // The column moved: the point tests follow its new outline.
    ASSERT_NO_FATAL_FAILURE(moveBy(c, AcGeVector3d(1000, 0, 0)));
    check(1000);
}

TEST_F(ZZQueriesTest, WallsAtPoint_SkipsAWallTheSpanLiesOnWholly)
{
    const int q = component(302);
    const AcDbObjectId under = wall(q, {-1000, 0, 0}, {7000, 0, 0});
    const AcDbObjectId partly = wall(q, {-1000, 0, 0}, {3000, 0, 0});
    const AcDbObjectId away = wall(q, {-1000, 500, 0}, {3000, 500, 0});
    AcDbObjectIdArray found;
    ASSERT_EQ(1, CLiangDatasetImp::GetWallsAtPoint(CGeBorder({0, 0, 0}, {6000, 0, 0}), opOf(0),
                                                   ids({under, partly, away}), {0, 0, 0}, found));
    EXPECT_EQ(ids({partly}), found);
}

TEST_F(ZZQueriesTest, ObjsInLiangs_ReachesFiveBeyondTheBeamEnds)
{
    const AcDbObjectIdArray beams = beam(kjl, {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}});
    const int kz = component(201);
    const AcDbObjectId near = column(kz, 6053, 0, 100), far = column(kz, 6060, 0, 100), mid = column(kz, 3000, 0, 100);
    AcDbObjectIdArray candidates = ids({far, mid, near});
    candidates.append(beams[0]);
    AcDbObjectIdArray found;
    CLiangDatasetImp::GetObjsInLiangs(beams, candidates, found);
    EXPECT_EQ(ids({mid, near}), found);
}

TEST_F(ZZQueriesTest, SubtractBorders_ABorderNoCutterTouchesStaysWhole)
{
    const CGeBorder reference({0, 0, 0}, {10000, 0, 0});
    CArray<CGeBorder> walls, cutters, out;
    walls.Add(CGeBorder({6000, 0, 0}, {9000, 0, 0}));
    walls.Add(CGeBorder({4000, 0, 0}, {0, 0, 0}));
    cutters.Add(CGeBorder({1000, 0, 0}, {2000, 0, 0}));
    SubtractBorders(reference, walls, cutters, out);
    ASSERT_EQ(3, out.GetSize());
    // The cut one in two pieces, turned to run with the reference; the other whole; in order.
    EXPECT_TRUE(out[0].GetPointBegin().isEqualTo({0, 0, 0}));
    EXPECT_TRUE(out[0].GetPointEnd().isEqualTo({1000, 0, 0}));
    EXPECT_TRUE(out[1].GetPointBegin().isEqualTo({2000, 0, 0}));
    EXPECT_TRUE(out[1].GetPointEnd().isEqualTo({4000, 0, 0}));
    EXPECT_TRUE(out[2].GetPointBegin().isEqualTo({6000, 0, 0}));
    EXPECT_TRUE(out[2].GetPointEnd().isEqualTo({9000, 0, 0}));
}

} // namespace
