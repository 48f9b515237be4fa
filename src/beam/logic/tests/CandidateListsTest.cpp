// The support candidate lists a refill gathers from the working drawing, and the incremental
// refill after edits.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "RecogniseFloor.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "cad/AcDbLine.h"
#include "cad/AcGeMatrix3d.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "win32/Crt.h"

// The sixteen lists, in the order of the logic's members.
struct CLiangLogicLists {
    // Copies the lists out, so a result taken before a refill can be compared with one taken after
    // it. The position of each list counts: the accessors below, the checks on [0] and [6] and the
    // sixteen lists of listsReadPerKey all go by it.
    static std::vector<std::vector<AcDbObjectId>> of(const CLiangLogic& logic)
    {
        std::vector<std::vector<AcDbObjectId>> out;
        for (const AcDbObjectIdArray* list :
             {&logic.m_aZhu, &logic.m_aJiChu, &logic.m_aLiang, &logic.m_aQiang, &logic.m_aZZ3, &logic.m_aLianLiang,
              &logic.m_aDwh, &logic.m_aJCZL, &logic.m_aJCCL, &logic.m_aCL, &logic.m_aKJL, &logic.m_aKJLL162,
              &logic.m_aTNQ, &logic.m_aTWQ, &logic.m_aDTJQ, &logic.m_aZZ80})
            out.emplace_back(list->begin(), list->end());
        return out;
    }
    static std::vector<AcDbObjectId> jiChu(const CLiangLogic& l) { return of(l)[1]; }
    static std::vector<AcDbObjectId> jczl(const CLiangLogic& l) { return of(l)[7]; }
    static std::vector<AcDbObjectId> jccl(const CLiangLogic& l) { return of(l)[8]; }
    static std::vector<AcDbObjectId> kjll162(const CLiangLogic& l) { return of(l)[11]; }
    // The members of the refill lists the beam reaches at its elevations, less leftOut.
    static std::vector<AcDbObjectId> reached(const CLiangLogic& logic, AcDbObjectId liangId,
                                             std::initializer_list<unsigned> lists,
                                             const AcDbObjectIdArray* leftOut)
    {
        // Passing null for leftOut leaves nothing out. The order of the answer is kept, and the
        // tests compare it too.
        AcDbObjectIdArray out;
        logic.GetObjInWithBG(liangId, lists, out, leftOut);
        return std::vector<AcDbObjectId>(out.begin(), out.end());
    }
    // The same by asking the reach question of every candidate near the beam.
    static std::vector<AcDbObjectId> reachedAskingEach(const CLiangLogic& logic, AcDbObjectId liangId,
                                                       std::initializer_list<unsigned> lists,
                                                       const AcDbObjectIdArray* leftOut)
    {
        // The slow way, used as the reference: gather the candidates near the beam, ask of each
        // whether the beam reaches it, then take off those that do not meet it at its elevations.
        AcDbObjectIdArray candidates, out;
        logic.NearCandidates(liangId, lists, candidates, leftOut);
        // With no candidate the reach question is not asked, and the elevation step then works on
        // an empty list.
        if (!candidates.isEmpty())
            SLPubFun::GetObjIn(liangId, candidates, out);
        logic.RemoveEntUnInsectOnBG(liangId, out);
        return std::vector<AcDbObjectId>(out.begin(), out.end());
    }
    // Gives access to the refill's facts, so that a test can open a steady stretch on them as the
    // search does.
    static CLiangSupportFacts& facts(CLiangLogic& logic) { return logic.m_refill->facts; }
};

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using tessarel::suite::BeamKind;

class CandidateListsTest : public RecogniseFloor {
protected:
    // One beam, 3000 long along x at the given y. Two points give a single piece, hence the first
    // id is the whole answer.
    AcDbObjectId piece(int comId, double y, BeamKind kind = BeamKind::kBeam)
    {
        return beam(comId, {{0, y, 0}, {3000, y, 0}}, 600, 0, kind)[0];
    }
};

TEST_F(CandidateListsTest, ReGetZLQ_SortsByComponentTypeAndAttribute)
{
    struct Case {
        const char* what;
        int type;
        const wchar_t* componentType; // null: no such attribute
        BeamKind kind;
        enum { kMainJCL, kSecondaryJCL, kKJLL162, kNone } list;
    };
    // The coupling beams show that the value is read as a number: "0162" and "162abc" both give
    // 162, "16" does not, and type 112 does not count even with 162. For foundation beams just
    // "132" goes to the secondary list, while a missing, empty or other value goes to the main
    // one.
    const Case cases[] = {
        {"coupling beam 0162", 111, L"0162", BeamKind::kCoupling, Case::kKJLL162},
        {"coupling beam 162abc", 111, L"162abc", BeamKind::kCoupling, Case::kKJLL162},
        {"coupling beam 16", 111, L"16", BeamKind::kCoupling, Case::kNone},
        {"coupling beam of type 112 with 162", 112, L"162", BeamKind::kCoupling, Case::kNone},
        {"foundation beam 131", 104, L"131", BeamKind::kBeam, Case::kMainJCL},
        {"foundation beam without value", 104, nullptr, BeamKind::kBeam, Case::kMainJCL},
        {"foundation beam empty", 104, L"", BeamKind::kBeam, Case::kMainJCL},
        {"foundation beam 133", 104, L"133", BeamKind::kBeam, Case::kMainJCL},
        {"foundation beam 132", 104, L"132", BeamKind::kBeam, Case::kSecondaryJCL},
    };
    // One expected list for each of the first three enumerators, which serve as the index. kNone
    // is 3 and so past the end, which is why it is tested before the push.
    std::vector<AcDbObjectId> want[3];
    double y = 0;
    for (const Case& c : cases) {
        std::vector<tessarel::suite::AttributeRecord> attributes;
        // A null means no record at all, which is a different case from a record with an empty
        // value. Both appear in the table.
        if (c.componentType)
            attributes.push_back({L"", L"componenttype", c.componentType});
        const AcDbObjectId id = piece(component(c.type, attributes), y += 1000, c.kind);
        if (c.list != Case::kNone)
            want[c.list].push_back(id);
    }
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->ReGetZLQ();
    // The members are expected in the order they were drawn, not merely as a set.
    EXPECT_THAT(CLiangLogicLists::jczl(*logic), ElementsAreArray(want[Case::kMainJCL]));
    EXPECT_THAT(CLiangLogicLists::jccl(*logic), ElementsAreArray(want[Case::kSecondaryJCL]));
    EXPECT_THAT(CLiangLogicLists::kjll162(*logic), ElementsAreArray(want[Case::kKJLL162]));
}

TEST_F(CandidateListsTest, ReGetZLQ_FoundationsOfOtherTypesLeave_TwoInARowBothGo)
{
    // Types 503 and 509 stay and 507 leaves. The two of 507 stand side by side because a loop that
    // removes one and then steps on would pass over the second.
    const int isolated = component(503), mat = component(507), strip = component(509);
    const AcDbObjectId first = footing(isolated, 0, 0);
    footing(mat, 3000, 0);
    footing(mat, 6000, 0);
    const AcDbObjectId last = footing(strip, 9000, 0);
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->ReGetZLQ();
    EXPECT_THAT(CLiangLogicLists::jiChu(*logic), ElementsAre(first, last));
}

TEST_F(CandidateListsTest, ReGetZLQ_EmptyDrawing_EveryListEmpty)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectIdArray ids;
    // This form also fills a list of the caller's, which has to stay empty along with the sixteen
    // members.
    logic->ReGetZLQ(ids);
    EXPECT_TRUE(ids.isEmpty());
    for (const auto& list : CLiangLogicLists::of(*logic))
        EXPECT_THAT(list, IsEmpty());
}

TEST_F(CandidateListsTest, ReGetZLQ_AfterEraseAddAndMove_IncrementalMatchesAFullRefill)
{
    // The component types are chosen to fill several lists at once: frame and secondary beams,
    // columns, a wall, a coupling beam with 162, a foundation beam with 132, a door and a footing.
    const int kjl = component(101), cl = component(102), zhu = component(201), twq = component(302);
    const int kjll = component(111, {{L"", L"componenttype", L"162"}}), door = component(601);
    const int jcl = component(104, {{L"", L"componenttype", L"132"}}), dj = component(503);
    const AcDbObjectId frame = piece(kjl, 0);
    const AcDbObjectId secondary = piece(cl, 1000);
    const AcDbObjectId col = column(zhu, 0, 2000);
    const AcDbObjectId w = wall(twq, {0, 3000, 0}, {6000, 3000, 0});
    builder->addOpening(door, tessarel::suite::OpeningKind::kDoor, w, 1000, 900);
    piece(kjll, 4000, BeamKind::kCoupling);
    const AcDbObjectId foundationBeam = piece(jcl, 5000);
    footing(dj, 0, 6000);

    CLiangLogic* logic = CLiangLogic::Instance();
    // The first fill is the base the second one builds on. Without it the refill below would read
    // the whole drawing and the comparison would test nothing incremental.
    logic->ReGetZLQ();
    // Erase some, add new ones of several kinds, move others.
    KvFun::ent::Erase(secondary, true);
    KvFun::ent::Erase(col, true);
    piece(cl, 7000);
    column(zhu, 3000, 8000);
    const AcDbObjectId w2 = wall(twq, {0, 9000, 0}, {6000, 9000, 0});
    builder->addOpening(door, tessarel::suite::OpeningKind::kDoor, w2, 2000, 900);
    footing(dj, 3000, 10000);
    // One member from each of three groups, a frame beam, a foundation beam and a wall that
    // carries a door, is moved without changing its type, so each must keep its place in its
    // lists.
    for (AcDbObjectId moved : {frame, foundationBeam, w}) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, moved, AcDb::kForWrite));
        entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(500, 250, 0)));
        entity->close();
    }
    logic->ReGetZLQ();
    // Taken before the copy below is made and refilled, so the two results are independent of each
    // other.
    const auto incremental = CLiangLogicLists::of(*logic);

    CLiangLogic fresh(*logic); // a copy reads the drawing afresh on its next refill
    fresh.ReGetZLQ();
    EXPECT_EQ(incremental, CLiangLogicLists::of(fresh));
    // One door was there at the first fill and one came after it, on the second wall.
    EXPECT_EQ(2u, incremental[6].size()) << "both doors are openings";
}

// A few changes between two refills, the later members' first, some members changed twice, one
// added and erased again: the refill that files only them lists as a full refill lists.
TEST_F(CandidateListsTest, ReGetZLQ_AFewChangesInAnyOrder_IncrementalMatchesAFullRefill)
{
    const int kjl = component(101), cl = component(102), zhu = component(201), twq = component(302);
    const int jcl = component(104, {{L"", L"componenttype", L"132"}}), dj = component(503);
    const AcDbObjectId frame = piece(kjl, 0);
    const AcDbObjectId secondary = piece(cl, 1000);
    const AcDbObjectId col = column(zhu, 0, 2000);
    const AcDbObjectId w = wall(twq, {0, 3000, 0}, {6000, 3000, 0});
    const AcDbObjectId foundationBeam = piece(jcl, 5000);
    const AcDbObjectId footingId = footing(dj, 0, 6000);
    // Opens, shifts and closes in one go, so that each call is a change of its own and calling it
    // twice on a member changes that member twice.
    auto move = [](AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForWrite));
        entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(500, 250, 0)));
        entity->close();
    };
    // Each round starts from the state the one before left, so the logic is carried through four
    // refills in a row. The first round moves the footing, drawn last, ahead of the frame beam,
    // drawn first, and then the footing again.
    const std::vector<std::function<void()>> rounds = {
        [&] { move(footingId); move(frame); move(footingId); },
        [&] { move(w); KvFun::ent::Erase(col, true); column(zhu, 3000, 8000); move(secondary); },
        [&] {
            // Added and erased between the same two refills: the changes name a member that no
            // longer exists when they are read, and no list may take it in.
            const AcDbObjectId added = piece(cl, 7000);
            move(foundationBeam);
            KvFun::ent::Erase(added, true);
            move(frame);
            piece(kjl, 9000);
        },
        [&] { KvFun::ent::Erase(secondary, true); move(w); move(w); move(frame); },
    };
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->ReGetZLQ();
    tessarel::suite::kernel::DrawingIndex* index = tessarel::suite::kernel::DrawingIndex::of(database.get());
    ASSERT_NE(nullptr, index);
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        SCOPED_TRACE(r);
        // The generation before the round marks where its changes begin, so the log read
        // afterwards holds this round's changes and none of the earlier ones.
        const std::uint64_t before = index->generation();
        rounds[r]();
        // Few enough to be filed as they come, some named twice.
        const std::vector<tessarel::suite::kernel::IndexChange> log = index->changesSince(before);
        // Asserted and not just expected: a round with more changes than this would no longer try
        // the filing of single changes. The lower bound makes sure the edits were logged at all;
        // the first round needs its repeated move to reach three.
        ASSERT_LE(log.size(), 16u);
        ASSERT_GE(log.size(), 3u);
        logic->ReGetZLQ();
        const auto incremental = CLiangLogicLists::of(*logic);
        CLiangLogic fresh(*logic); // a copy reads the drawing afresh on its next refill
        fresh.ReGetZLQ();
        EXPECT_EQ(incremental, CLiangLogicLists::of(fresh));
    }
}

TEST_F(CandidateListsTest, ReGetZLQ_OpeningsAddedAfterAFill_ListedByClassAsAFullRefillListsThem)
{
    // The wall is 12000 long to hold all five openings clear of each other: four of width 900 at
    // 500, 2500, 4500 and 6500, and the sill from 9000 to 9900.
    const int zhu = component(201), twq = component(302), kjl = component(101), door = component(601);
    const AcDbObjectId w = wall(twq, {0, 3000, 0}, {12000, 3000, 0});
    piece(kjl, 0);
    column(zhu, 0, 2000);
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->ReGetZLQ();

    // One opening of each class, a bay window's kind of differing sill among them, and members
    // that are none, all after the first fill.
    std::vector<AcDbObjectId> openings;
    double offset = 500;
    for (tessarel::suite::OpeningKind kind :
         {tessarel::suite::OpeningKind::kDoor, tessarel::suite::OpeningKind::kWindow,
          tessarel::suite::OpeningKind::kHole, tessarel::suite::OpeningKind::kBayWindow}) {
        openings.push_back(builder->addOpening(door, kind, w, offset, 900));
        offset += 2000;
    }
    // Made and appended directly instead of through the builder, as the fifth opening class beside
    // the four kinds of the loop above.
    auto* sill = new CKvAcPc_Diff;
    sill->SetComId(door);
    sill->SetBorder(CGeBorder(AcGePoint3d(9000, 3000, 0), AcGePoint3d(9900, 3000, 0)));
    sill->AppendQiang(w);
    AcDbObjectId sillId;
    ASSERT_TRUE(SLPubFun::AppendToDb(sill, sillId, database.get()));
    openings.push_back(sillId);
    // Members that are not openings, added after them, so that the changes to be filed mix the
    // kinds.
    piece(kjl, 5000);
    column(zhu, 3000, 6000);
    logic->ReGetZLQ();
    const auto incremental = CLiangLogicLists::of(*logic);

    CLiangLogic fresh(*logic); // a copy reads the drawing afresh on its next refill
    fresh.ReGetZLQ();
    EXPECT_EQ(incremental, CLiangLogicLists::of(fresh));
    // With the loop after it this checks for the same set of openings in whatever order. The order
    // itself is checked by the comparison with the fresh refill.
    EXPECT_THAT(incremental[6], ::testing::IsSupersetOf(openings));
    for (const AcDbObjectId& id : incremental[6])
        EXPECT_TRUE(std::find(openings.begin(), openings.end(), id) != openings.end()) << "only openings are";
}

// An operation that must be asked: it claims the walls of a thickness only.
class ThickWallsOnly : public CGjOp {
public:
    // The class is tested first, so that just walls are opened for their width. A wall of 300 is
    // claimed, one of 200 is not, and neither is one that cannot be read, whose width stays 0.
    int IsMyEnt(AcDbObjectId id) override
    {
        double width = 0;
        return KvFun::ent::IsKindOf(id, CKvAcWall::desc()) && ComWidth(id, width) && width > 250 ? 1 : 0;
    }
    // Integer division takes the types 300 to 399, so this answer is wider than IsMyEnt, which
    // also looks at the thickness.
    int IsMyComType(int comType) override { return comType / 100 == 3 ? 1 : 0; }
    int GetSelFilter(resbuf*&) override { return 0; }

private:
    // On failure width keeps the caller's value. The wall is closed again before the return, so
    // the question leaves nothing open.
    static bool ComWidth(AcDbObjectId id, double& width)
    {
        CKvAcWall* wall = nullptr;
        if (acdbOpenObject(wall, id, AcDb::kForRead) != Acad::eOk)
            return false;
        width = wall->GetWidth();
        wall->close();
        return true;
    }
};

// The lists as a reading of the drawing per key and per opening class gives them, each member
// then sorted by its component's type and "componenttype".
std::vector<std::vector<AcDbObjectId>> listsReadPerKey(AcDbDatabase* db)
{
    // One question to the drawing per key, which is the plain way the faster first fill has to
    // agree with, order included.
    auto ofKey = [](int key) {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(key, ids);
        return std::vector<AcDbObjectId>(ids.begin(), ids.end());
    };
    auto typeOf = [](int comId) { return CSLComponentManager::Instance()->GetComType(comId); };
    // Without the attribute the value stays empty, which puts a foundation beam in list 7 and
    // keeps a coupling beam out of list 11.
    auto kindOf = [](int comId) {
        CString value;
        CComponentsContainer::GetComAttribute(comId, L"componenttype", value);
        return value;
    };
    // Goes through whichever operation is registered under the key at the moment, so the reference
    // follows the test when it replaces the walls' operation. With none registered the id stays
    // -1.
    auto opComId = [](int key, AcDbObjectId id) {
        CGjOp* op = nullptr;
        int comId = -1;
        if (CRegistOpSingle::GetMe(key, op) && op)
            op->GetComId(id, comId);
        return comId;
    };
    // The lists stand at the same positions as in CLiangLogicLists::of, so the two results can be
    // compared index by index.
    std::vector<std::vector<AcDbObjectId>> lists(16);
    lists[0] = ofKey(1);
    // Of the foundations just the types 503, 504 and 509 are listed. The others are dropped here
    // and appear in no other list.
    for (const AcDbObjectId& id : ofKey(2)) {
        const int type = typeOf(opComId(2, id));
        if (type == 503 || type == 504 || type == 509)
            lists[1].push_back(id);
    }
    lists[2] = ofKey(27);
    lists[3] = ofKey(0);
    lists[4] = ofKey(3);
    lists[5] = ofKey(30);
    // The openings are grouped by class in this order, and within a class come as the drawing
    // gives them. A list in plain drawing order would not match.
    for (const AcRxClass* cls : {CKvAcDoor::desc(), CKvAcWindow::desc(), CKvAcQiangHole::desc(), CKvAcPc::desc(),
                                 CKvAcPc_Diff::desc()}) {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(db, cls, ids);
        lists[6].insert(lists[6].end(), ids.begin(), ids.end());
    }
    // Lists 7 to 10 are drawn from list 2 and keep its order, while the beam also stays in list 2.
    // A beam of another type is found in list 2 alone.
    for (const AcDbObjectId& id : lists[2]) {
        const int comId = CLiangExport::GetComId(id);
        const int type = typeOf(comId);
        if (type == 104)
            lists[kindOf(comId) == L"132" ? 8 : 7].push_back(id);
        else if (type == 102)
            lists[9].push_back(id);
        else if (type == 101)
            lists[10].push_back(id);
    }
    for (const AcDbObjectId& id : lists[5]) {
        const int comId = CLiangExport::GetComId(id);
        // Compared as a number, so "0162" counts as well. Type 104 above is compared as text,
        // where just "132" will do.
        if (typeOf(comId) == 111 && _wtoi(kindOf(comId).GetString()) == 162)
            lists[11].push_back(id);
    }
    // The walls split in the same way: 303, 302 and 308 go to lists 12, 13 and 14, and a wall of
    // type 301 stays in list 3 alone.
    for (const AcDbObjectId& id : lists[3]) {
        const int type = typeOf(opComId(0, id));
        if (type == 303)
            lists[12].push_back(id);
        else if (type == 302)
            lists[13].push_back(id);
        else if (type == 308)
            lists[14].push_back(id);
    }
    lists[15] = ofKey(80);
    return lists;
}

TEST_F(CandidateListsTest, ReGetZLQ_OperationReplacedUnderItsKey_ListsAsAFreshRefill)
{
    const AcDbObjectId col = column(component(201), 0, 2000);
    piece(component(101), 0);
    CGjOp* columns = nullptr;
    // The real operation is kept hold of here, since it has to be registered again later.
    ASSERT_TRUE(CRegistOpSingle::GetMe(CRegistOpSingle::EOp_Zhu, columns));
    ThickWallsOnly none; // claims no column
    CLiangLogic* logic = CLiangLogic::Instance();
    // Filled under the real operation first, so that the replacement meets a logic that already
    // lists the column and must drop it.
    logic->ReGetZLQ();
    const struct {
        const char* what;
        CGjOp* op;
        std::vector<AcDbObjectId> columns;
    } steps[] = {{"columns' operation replaced", &none, {}},
                 {"put back", columns, {col}},
                 {"registered again as it is", columns, {col}}};
    // The steps build on one another. The column leaves, though nothing in the drawing changed,
    // comes back with its operation, and stays when the same operation is registered a second
    // time.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        CRegistOpSingle::RegistMe(CRegistOpSingle::EOp_Zhu, step.op);
        logic->ReGetZLQ();
        EXPECT_EQ(step.columns, CLiangLogicLists::of(*logic)[0]);
        CLiangLogic fresh(*logic); // a copy reads the drawing afresh on its next refill
        fresh.ReGetZLQ();
        EXPECT_EQ(CLiangLogicLists::of(fresh), CLiangLogicLists::of(*logic));
    }
    // The registry outlives this test while the replacement is a local of it, so the real
    // operation has to be in place when the test ends.
    CRegistOpSingle::RegistMe(CRegistOpSingle::EOp_Zhu, columns);
}

TEST_F(CandidateListsTest, ReGetZLQ_FirstFill_EachListAsReadingTheDrawingPerKeyAndClassGivesIt)
{
    // Members of every list and of none, in an order that mixes the lists, with an erased one, a
    // non-member and a slab among them; read with the sibling operations, then with the walls'
    // operation replaced by one that must be asked and by none.
    double y = 0;
    // Steps 1500 further in y at each call and answers the new value, so that the members lie on
    // rows of their own.
    auto next = [&] { return y += 1500; };
    const AcDbObjectId w = wall(component(302), {0, next(), 0}, {20000, y, 0}, 300);
    // Type 101 comes first and last, with other types between, so a wrong order within its list
    // would show. 107 and 113 are types the reference sorts into no list of their own. 104 gets
    // "132" and the rest "162", which matters for 111 alone.
    for (int type : {101, 102, 104, 107, 111, 113, 101})
        piece(component(type, {{L"", L"componenttype", type == 104 ? L"132" : L"162"}}), next(),
              type == 111 ? BeamKind::kCoupling : BeamKind::kBeam);
    // The counterparts to the beams above: a foundation beam for the main list, and a coupling
    // beam whose 16 keeps it out of list 11.
    piece(component(104, {{L"", L"componenttype", L"131"}}), next());
    piece(component(111, {{L"", L"componenttype", L"16"}}), next(), BeamKind::kCoupling);
    for (int type : {201, 202, 201})
        column(component(type), 0, next());
    // With the opening wall drawn first at 300, the 303 here is the second wall thicker than 250.
    // The walls of 200 are those the asking operation turns down.
    for (int type : {303, 308, 301, 302})
        wall(component(type), {0, next(), 0}, {6000, y, 0}, type == 303 ? 300 : 200);
    // 507 stands between types that stay, and the line foundation of type 501 below is another
    // that the type test drops.
    for (int type : {503, 507, 509, 504})
        footing(component(type), 0, next());
    builder->addLineFoundation(component(501), {0, next(), 0}, {6000, y, 0}, 800);
    builder->addDotFoundation(component(503), {0, next(), 0}, 800, 500);
    const int door = component(601);
    // The kinds are added in another order than the classes are listed in, so a fill that simply
    // took them as they come would be found out.
    double offset = 500;
    for (tessarel::suite::OpeningKind kind :
         {tessarel::suite::OpeningKind::kBayWindow, tessarel::suite::OpeningKind::kDoor,
          tessarel::suite::OpeningKind::kHole, tessarel::suite::OpeningKind::kWindow}) {
        builder->addOpening(door, kind, w, offset, 900);
        offset += 2000;
    }
    builder->addSlab(component(401), {{{0, next(), 0}}, {{6000, y, 0}}, {{6000, y + 1000, 0}}, {{0, y + 1000, 0}}});
    KvFun::ent::Erase(column(component(201), 0, next()), true);
    // A plain line belongs to no list, so the fill has to pass over an entity that no operation
    // claims.
    auto* line = new AcDbLine(AcGePoint3d(0, next(), 0), AcGePoint3d(1000, y, 0));
    AcDbObjectId lineId;
    ASSERT_TRUE(SLPubFun::AppendToDb(line, lineId, database.get()));
    // A beam and a column after the erased, the foreign and the slab entries show that the reading
    // goes on past them.
    piece(component(101), next());
    column(component(201), 0, next());

    CGjOp* walls = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(CRegistOpSingle::EOp_Qiang, walls));
    ThickWallsOnly thick;
    const struct {
        const char* what;
        CGjOp* wallOp;
    } cases[] = {{"sibling operations", walls}, {"walls asked", &thick}, {"no wall operation", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.wallOp)
            CRegistOpSingle::RegistMe(CRegistOpSingle::EOp_Qiang, c.wallOp);
        else
            CRegistOpSingle::UnRegistMe(CRegistOpSingle::EOp_Qiang, walls);
        // Drops the logic of the case before, so that the next Instance starts without lists and
        // each case is a first fill.
        CLiangLogic::Release();
        CLiangLogic* logic = CLiangLogic::Instance();
        logic->ReGetZLQ();
        const auto lists = CLiangLogicLists::of(*logic);
        // Read after the operation was changed, so the expected lists follow the same registration
        // as the fill.
        const auto want = listsReadPerKey(database.get());
        // Asserted, since the loop below uses the positions of one result to index the other.
        ASSERT_EQ(want.size(), lists.size());
        for (std::size_t k = 0; k < lists.size(); ++k)
            EXPECT_EQ(want[k], lists[k]) << "list " << k;
        // Three columns from the loop and the one added last make four. The count is the same in
        // each case, as just the walls' operation changes.
        EXPECT_EQ(4u, lists[0].size()) << "the erased column is none";
    }
    // Puts the walls' operation back after the last case took it out, which also ends the
    // registry's use of the local one.
    CRegistOpSingle::RegistMe(CRegistOpSingle::EOp_Qiang, walls);
}

// Members left out of the reach question are the ones taken off its answer afterwards: for every
// piece of beams meeting at columns, crossing, raised clear of the others, of other kinds and in
// two lists at once, asked with its group, itself, a partner, members it reaches or not, an id
// twice and a null id left out, each time against the answer with the left-out ids removed after.
TEST_F(CandidateListsTest, ReachedMembers_LeftOutBeforeTheQuestion_AsTakenOffTheAnswer)
{
    const int kjl = component(101), cl = component(102), zhu = component(201), twq = component(302);
    const int kjll = component(111, {{L"", L"componenttype", L"162"}});
    std::vector<AcDbObjectIdArray> groups;
    // Three points make two pieces that meet at the column at 3000, so a piece has a partner in
    // its own group as well as members of other groups to reach.
    groups.push_back(beam(kjl, {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}}));
    groups.push_back(beam(kjl, {{0, -3000, 0}, {0, 0, 0}, {0, 3000, 0}}));
    groups.push_back(beam(kjl, {{3000, -3000, 0}, {3000, 3000, 0}}));
    groups.push_back(beam(kjl, {{6000, 0, 0}, {6000, 3000, 0}}, 600, 5000)); // raised clear
    groups.push_back(beam(cl, {{1500, -2000, 0}, {1500, 2000, 0}}, 400));
    groups.push_back(beam(kjll, {{4500, -1000, 0}, {4500, 1000, 0}}, 600, 0, BeamKind::kCoupling));
    const AcDbObjectId columns[] = {column(zhu, 0, 0), column(zhu, 3000, 0), column(zhu, 6000, 0)};
    const AcDbObjectId w = wall(twq, {-1000, 2500, 0}, {7000, 2500, 0});

    CLiangLogic* logic = CLiangLogic::Instance();
    logic->ReGetZLQ();
    using namespace LiangLogicRefill;
    // Each list's numbers live as long as the variable it initialises.
    const std::initializer_list<unsigned> frame = {kKJL}, withCoupling = {kKJL, kKJLL162},
                                          couplingFirst = {kKJLL162, kKJL}, secondary = {kCL}, poles = {kZhu},
                                          walls = {kTWQ, kTNQ, kDTJQ, kZZ80}, twice = {kLiang, kKJL};
    // The two sets with coupling beams name the same lists in opposite order, and the last set
    // names a list and one drawn from it, so that a frame beam is met by way of both.
    const std::initializer_list<unsigned> listSets[] = {frame, withCoupling, couplingFirst, secondary,
                                                        poles, walls, twice};
    int asked = 0, leftOutMet = 0;
    for (const AcDbObjectIdArray& group : groups) {
        for (int p = 0; p < group.length(); ++p) {
            const AcDbObjectId self = group[p];
            for (const auto& lists : listSets) {
                // The answer with nothing left out is the base from which each expected answer is
                // derived.
                const std::vector<AcDbObjectId> all = CLiangLogicLists::reached(*logic, self, lists, nullptr);
                // To begin with: the piece's whole group, the piece itself, and a mixture of a
                // null id, the wall and the middle column, which the piece may or may not reach.
                std::vector<AcDbObjectIdArray> leftOuts = {group, AcDbObjectIdArray(), AcDbObjectIdArray()};
                leftOuts[1].append(self);
                leftOuts[2].append(AcDbObjectId());
                leftOuts[2].append(w);
                leftOuts[2].append(columns[1]);
                AcDbObjectIdArray reachedAll, firstTwice, oneOfOtherGroup;
                for (const AcDbObjectId& id : all)
                    reachedAll.append(id);
                // An empty answer has no front, and the list then stays empty, which tests leaving
                // nothing out through a list that is not null.
                if (!all.empty()) {
                    firstTwice.append(all.front());
                    firstTwice.append(all.front());
                }
                // The group is a reference into groups, so the difference of the addresses is its
                // index. The remainder wraps round: after the last of the six, index 5, comes (5 +
                // 1) % 6 = 0.
                oneOfOtherGroup.append(groups[(&group - &groups[0] + 1) % groups.size()][0]);
                leftOuts.push_back(reachedAll);
                leftOuts.push_back(firstTwice);
                leftOuts.push_back(oneOfOtherGroup);
                for (const AcDbObjectIdArray& leftOut : leftOuts) {
                    std::vector<AcDbObjectId> want = all;
                    // Keeps the order of those that remain, so the comparison also checks that
                    // leaving members out does not reorder the answer.
                    want.erase(std::remove_if(want.begin(), want.end(),
                                              [&](const AcDbObjectId& id) { return leftOut.contains(id); }),
                               want.end());
                    leftOutMet += want.size() < all.size() ? 1 : 0;
                    EXPECT_EQ(want, CLiangLogicLists::reached(*logic, self, lists, &leftOut))
                        << "piece " << self.handle().value() << ", " << leftOut.length() << " left out";
                    ++asked;
                }
            }
        }
    }
    // Eight pieces, seven list sets and six left-out lists make 336 questions. The second count
    // makes sure that in enough of them something was really taken off, as otherwise the two
    // answers would agree without proving anything.
    EXPECT_GT(asked, 300);
    EXPECT_GT(leftOutMet, 80);
}


TEST_F(CandidateListsTest, ReachedMembers_AsTheReachQuestionAskedOfEveryNearCandidate)
{
    const int kjl = component(101), cl = component(102), zhu = component(201), twq = component(302);
    std::vector<AcDbObjectIdArray> groups;
    // Beams into columns, across them, along a wall, askew, bent, ending on a column's side, and
    // one raised clear of the columns.
    groups.push_back(beam(kjl, {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}}));
    groups.push_back(beam(kjl, {{0, -3000, 0}, {0, 0, 0}, {0, 3000, 0}}));
    groups.push_back(beam(kjl, {{-500, -500, 0}, {3000, 3000, 0}}));
    groups.push_back(beam(kjl, {{0, 3000, 0}, {6000, 3000, 0}}));
    // Bends the beam along y = 3000 that was just added, so that one of the pieces has an axis
    // that is not straight.
    bend(groups.back()[0], 0.2);
    groups.push_back(beam(kjl, {{3000, 2750, 0}, {3000, 250, 0}}));
    groups.push_back(beam(kjl, {{6000, 0, 0}, {6000, 3000, 0}}, 600, 5000));
    groups.push_back(beam(cl, {{1500, -2000, 0}, {1500, 2000, 0}}, 400));
    const AcDbObjectId columns[] = {column(zhu, 0, 0), column(zhu, 3000, 0), column(zhu, 6000, 0),
                                    column(zhu, 0, 3000), column(zhu, 3000, 3000), column(zhu, 6000, 3000)};
    {
        CKvAcEntity* entity = nullptr;
        // Turns the column at (3000, 3000) by 0.3 radians about its own place, so that its sides
        // no longer run along the beams.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, columns[4], AcDb::kForWrite));
        AcGeMatrix3d turn;
        turn.setToRotation(0.3, AcGeVector3d::kZAxis, AcGePoint3d(3000, 3000, 0));
        entity->transformBy(turn);
        entity->close();
    }
    wall(twq, {-1000, -3000, 0}, {7000, -3000, 0});
    // Runs at 45 degrees, from (-1000, 3500) to (3000, 7500), beside the wall along x above.
    wall(twq, {-1000, 3500, 0}, {3000, 7500, 0});

    CLiangLogic* logic = CLiangLogic::Instance();
    logic->ReGetZLQ();
    using namespace LiangLogicRefill;
    // The last set names the columns twice and the frame beams through two lists, so a member can
    // come up more than once among the candidates.
    const std::initializer_list<unsigned> poles = {kZhu}, frame = {kKJL}, secondary = {kCL},
                                          walls = {kTWQ, kTNQ, kDTJQ, kZZ80}, twice = {kZhu, kLiang, kZhu, kKJL};
    const std::initializer_list<unsigned> listSets[] = {poles, frame, secondary, walls, twice};
    int asked = 0, met = 0;
    // The first round asks of the drawing as built, the second after two columns have moved and
    // the lists were refilled, when anything remembered about the old places must no longer count.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const AcDbObjectIdArray& group : groups) {
            for (int p = 0; p < group.length(); ++p) {
                // Asked as the search asks, in one steady stretch for the piece, and alone.
                for (const bool steady : {true, false}) {
                    // Lives for one pass over the list sets, so all the questions for the piece
                    // fall within one stretch. In the other pass it stays empty and each question
                    // stands alone.
                    std::optional<CLiangSupportFacts::Steady> stretch;
                    if (steady)
                        stretch.emplace(CLiangLogicLists::facts(*logic));
                    for (const auto& lists : listSets) {
                        // The cast gives both entries one pointer type, without which the type of
                        // the braced list could not be deduced from a bare nullptr.
                        for (const AcDbObjectIdArray* leftOut : {static_cast<const AcDbObjectIdArray*>(nullptr), &group}) {
                            // Worked out first and by the slow way, under the same stretch or lack
                            // of one as the answer it is compared with.
                            const std::vector<AcDbObjectId> want =
                                CLiangLogicLists::reachedAskingEach(*logic, group[p], lists, leftOut);
                            EXPECT_EQ(want, CLiangLogicLists::reached(*logic, group[p], lists, leftOut))
                                << "piece " << group[p].handle().value();
                            met += want.empty() ? 0 : 1;
                            ++asked;
                        }
                    }
                }
            }
        }
        // Between the rounds: a column moved off its beams' ends, one onto a beam's end.
        moveBy(columns[0], AcGeVector3d(-900, 0, 0));
        // The moves are made after the second round as well, where no question follows them.
        moveBy(columns[5], AcGeVector3d(0, -300, 0));
        logic->ReGetZLQ();
    }
    // Nine pieces, two ways of asking, five list sets, two left-out choices and two rounds make
    // 360 questions. The count of answers that were not empty keeps the test from passing on beams
    // that reach nothing.
    EXPECT_GT(asked, 200);
    EXPECT_GT(met, 60);
}

} // namespace
