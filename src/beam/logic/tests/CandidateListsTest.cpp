// The support candidate lists a refill gathers from the working drawing, and the incremental
// refill after edits.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "RecogniseFloor.h"
#include "cad/AcGeMatrix3d.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"

// The sixteen lists, in the order of the logic's members.
struct CLiangLogicLists {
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
};

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using tessarel::suite::BeamKind;

class CandidateListsTest : public RecogniseFloor {
protected:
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
    std::vector<AcDbObjectId> want[3];
    double y = 0;
    for (const Case& c : cases) {
        std::vector<tessarel::suite::AttributeRecord> attributes;
        if (c.componentType)
            attributes.push_back({L"", L"componenttype", c.componentType});
        const AcDbObjectId id = piece(component(c.type, attributes), y += 1000, c.kind);
        if (c.list != Case::kNone)
            want[c.list].push_back(id);
    }
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->ReGetZLQ();
    EXPECT_THAT(CLiangLogicLists::jczl(*logic), ElementsAreArray(want[Case::kMainJCL]));
    EXPECT_THAT(CLiangLogicLists::jccl(*logic), ElementsAreArray(want[Case::kSecondaryJCL]));
    EXPECT_THAT(CLiangLogicLists::kjll162(*logic), ElementsAreArray(want[Case::kKJLL162]));
}

TEST_F(CandidateListsTest, ReGetZLQ_FoundationsOfOtherTypesLeave_TwoInARowBothGo)
{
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
    logic->ReGetZLQ(ids);
    EXPECT_TRUE(ids.isEmpty());
    for (const auto& list : CLiangLogicLists::of(*logic))
        EXPECT_THAT(list, IsEmpty());
}

TEST_F(CandidateListsTest, ReGetZLQ_AfterEraseAddAndMove_IncrementalMatchesAFullRefill)
{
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
    logic->ReGetZLQ();
    // Erase some, add new ones of several kinds, move others.
    KvFun::ent::Erase(secondary, true);
    KvFun::ent::Erase(col, true);
    piece(cl, 7000);
    column(zhu, 3000, 8000);
    const AcDbObjectId w2 = wall(twq, {0, 9000, 0}, {6000, 9000, 0});
    builder->addOpening(door, tessarel::suite::OpeningKind::kDoor, w2, 2000, 900);
    footing(dj, 3000, 10000);
    for (AcDbObjectId moved : {frame, foundationBeam, w}) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, moved, AcDb::kForWrite));
        entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(500, 250, 0)));
        entity->close();
    }
    logic->ReGetZLQ();
    const auto incremental = CLiangLogicLists::of(*logic);

    CLiangLogic fresh(*logic); // a copy reads the drawing afresh on its next refill
    fresh.ReGetZLQ();
    EXPECT_EQ(incremental, CLiangLogicLists::of(fresh));
    EXPECT_EQ(2u, incremental[6].size()) << "both doors are openings";
}

TEST_F(CandidateListsTest, ReGetZLQ_OpeningsAddedAfterAFill_ListedByClassAsAFullRefillListsThem)
{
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
    auto* sill = new CKvAcPc_Diff;
    sill->SetComId(door);
    sill->SetBorder(CGeBorder(AcGePoint3d(9000, 3000, 0), AcGePoint3d(9900, 3000, 0)));
    sill->AppendQiang(w);
    AcDbObjectId sillId;
    ASSERT_TRUE(SLPubFun::AppendToDb(sill, sillId, database.get()));
    openings.push_back(sillId);
    piece(kjl, 5000);
    column(zhu, 3000, 6000);
    logic->ReGetZLQ();
    const auto incremental = CLiangLogicLists::of(*logic);

    CLiangLogic fresh(*logic); // a copy reads the drawing afresh on its next refill
    fresh.ReGetZLQ();
    EXPECT_EQ(incremental, CLiangLogicLists::of(fresh));
    EXPECT_THAT(incremental[6], ::testing::IsSupersetOf(openings));
    for (const AcDbObjectId& id : incremental[6])
        EXPECT_TRUE(std::find(openings.begin(), openings.end(), id) != openings.end()) << "only openings are";
}

} // namespace
