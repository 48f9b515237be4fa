// Chaining the pieces of a beam group into one line running left to right (or upwards).
#include <functional>

#include <gmock/gmock.h>

#include "RecogniseFloor.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"

using ::testing::ElementsAre;

namespace {

class SortLiangTest : public RecogniseFloor {
protected:
    int sort(const std::vector<std::vector<AcGePoint3d>>& pieces, CArray<CGeBorder>& chain)
    {
        const int comId = component(101);
        AcDbObjectIdArray ids;
        for (const auto& piece : pieces)
            ids.append(beam(comId, piece));
        return CLiangLogic::Instance()->SortLiang(ids, chain);
    }
};

TEST_F(SortLiangTest, SinglePiece_TurnedToPositiveSense)
{
    struct Case {
        AcGePoint3d from, to, wantBegin;
    };
    const double c = std::cos(120.0 * 3.14159265358979323846 / 180.0) * 1000, s = std::sin(120.0 * 3.14159265358979323846 / 180.0) * 1000;
    const Case cases[] = {
        {{1000, 0, 0}, {0, 0, 0}, {0, 0, 0}},     // right to left: turned
        {{0, 1000, 0}, {0, 0, 0}, {0, 0, 0}},     // downwards: turned to run up
        {{0, 0, 0}, {c, s, 0}, {c, s, 0}},        // 120 degrees points left: turned
        {{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}},     // already positive
    };
    for (const Case& k : cases) {
        CArray<CGeBorder> chain;
        EXPECT_EQ(1, sort({{k.from, k.to}}, chain));
        ASSERT_EQ(1, chain.GetSize());
        EXPECT_THAT(chain[0].GetPointBegin(), NearPoint(k.wantBegin.x, k.wantBegin.y));
        EXPECT_FALSE(chain[0].GetAttachObj().isNull());
    }
}

TEST_F(SortLiangTest, ChainOfTwoAt120Degrees_NotTurned)
{
    const double c = std::cos(120.0 * 3.14159265358979323846 / 180.0) * 1000, s = std::sin(120.0 * 3.14159265358979323846 / 180.0) * 1000;
    CArray<CGeBorder> chain;
    EXPECT_EQ(1, sort({{{0, 0, 0}, {c, s, 0}}, {{c, s, 0}, {2 * c, 2 * s, 0}}}, chain));
    ASSERT_EQ(2, chain.GetSize());
    EXPECT_THAT(chain[0].GetPointBegin(), NearPoint(0, 0));
    EXPECT_THAT(chain[1].GetPointEnd(), NearPoint(2 * c, 2 * s));
}

TEST_F(SortLiangTest, PiecesDrawnAgainstEachOther_ChainedAndTurnedLeftToRight)
{
    CArray<CGeBorder> chain;
    EXPECT_EQ(1, sort({{{3000, 0, 0}, {2000, 0, 0}}, {{0, 0, 0}, {2000, 0, 0}}}, chain));
    ASSERT_EQ(2, chain.GetSize());
    EXPECT_THAT(chain[0].GetPointBegin(), NearPoint(0, 0));
    EXPECT_THAT(chain[0].GetPointEnd(), NearPoint(2000, 0));
    EXPECT_THAT(chain[1].GetPointBegin(), NearPoint(2000, 0));
    EXPECT_THAT(chain[1].GetPointEnd(), NearPoint(3000, 0));
}

TEST_F(SortLiangTest, GapRule_600FailsAnd400Chains)
{
    CArray<CGeBorder> chain;
    EXPECT_EQ(0, sort({{{0, 0, 0}, {1000, 0, 0}}, {{1600, 0, 0}, {2600, 0, 0}}}, chain));
    EXPECT_EQ(0, chain.GetSize());
    EXPECT_EQ(1, sort({{{0, 5000, 0}, {1000, 5000, 0}}, {{1400, 5000, 0}, {2400, 5000, 0}}}, chain));
    EXPECT_EQ(2, chain.GetSize());
}

TEST_F(SortLiangTest, TJunction_Fails)
{
    CArray<CGeBorder> chain;
    EXPECT_EQ(0, sort({{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}},
                      chain));
    EXPECT_EQ(0, chain.GetSize());
}

TEST_F(SortLiangTest, ClosedSquare_VisitsEveryPieceOnce)
{
    CArray<CGeBorder> chain;
    EXPECT_EQ(1, sort({{{0, 0, 0}, {1000, 0, 0}},
                       {{1000, 0, 0}, {1000, 1000, 0}},
                       {{1000, 1000, 0}, {0, 1000, 0}},
                       {{0, 1000, 0}, {0, 0, 0}}},
                      chain));
    ASSERT_EQ(4, chain.GetSize());
    for (INT_PTR i = 0; i + 1 < chain.GetSize(); ++i)
        EXPECT_THAT(chain[i].GetPointEnd(), NearPoint(chain[i + 1].GetPointBegin().x, chain[i + 1].GetPointBegin().y));
}

// Whether the pieces chain, asked without the walk, answers as SortLiang's borders being there.
TEST_F(SortLiangTest, ChainsLiang_AnswersAsSortLiangGivingBorders)
{
    const struct Case {
        const char* what;
        std::vector<std::vector<AcGePoint3d>> pieces;
    } cases[] = {
        {"none", {}},
        {"one", {{{0, 0, 0}, {1000, 0, 0}}}},
        {"two touching", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}}},
        {"two 400 apart", {{{0, 0, 0}, {1000, 0, 0}}, {{1400, 0, 0}, {2400, 0, 0}}}},
        {"two 500 apart", {{{0, 0, 0}, {1000, 0, 0}}, {{1500, 0, 0}, {2500, 0, 0}}}},
        {"two 600 apart", {{{0, 0, 0}, {1000, 0, 0}}, {{1600, 0, 0}, {2600, 0, 0}}}},
        {"three, one far", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}, {{5000, 0, 0}, {6000, 0, 0}}}},
        {"T junction", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}}},
        {"closed square",
         {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}, {{1000, 1000, 0}, {0, 1000, 0}},
          {{0, 1000, 0}, {0, 0, 0}}}},
    };
    CLiangLogic* logic = CLiangLogic::Instance();
    const int comId = component(101);
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbObjectIdArray ids;
        for (const auto& piece : c.pieces) {
            std::vector<AcGePoint3d> moved = piece;
            for (AcGePoint3d& p : moved)
                p.y += y;
            ids.append(beam(comId, moved));
        }
        y += 10000.0;
        CArray<CGeBorder> chain;
        const int consistent = logic->SortLiang(ids, chain);
        EXPECT_EQ(!chain.IsEmpty(), logic->ChainsLiang(ids));
        // Given the pieces' outline borders, both answer as when they read them.
        std::vector<CGeBorder> given;
        for (const AcDbObjectId& id : ids)
            given.push_back(CGeLineOpr::Instance()->CreateBorder(id));
        EXPECT_EQ(logic->ChainsLiang(ids), logic->ChainsLiang(ids, given));
        CArray<CGeBorder> fromGiven;
        EXPECT_EQ(consistent, logic->SortLiang(ids, fromGiven, 1, given));
        ASSERT_EQ(chain.GetSize(), fromGiven.GetSize());
        for (INT_PTR k = 0; k < chain.GetSize(); ++k) {
            EXPECT_EQ(chain[k].GetAttachObj(), fromGiven[k].GetAttachObj()) << k;
            EXPECT_TRUE(chain[k].IsEqual(fromGiven[k], 0.0)) << k;
        }
    }
}

TEST_F(SortLiangTest, ChainedAgainAfterThePiecesMoved_FollowsTheDrawing)
{
    // Sorted once, so that the pieces' readings are kept; then moved between sorts: one piece
    // turned end for end, the other taken to the far end of the line, then that one alone
    // moved aside.
    const int comId = component(101);
    const AcDbObjectId first = beam(comId, {{0, 0, 0}, {2000, 0, 0}})[0];
    const AcDbObjectId second = beam(comId, {{2000, 0, 0}, {5000, 0, 0}})[0];
    const double pi = 3.14159265358979323846;
    const struct Step {
        const char* what;
        AcDbObjectId moved;
        AcGeMatrix3d by;
        std::vector<AcDbObjectId> group, chained;
        AcGePoint3d begin, end;
    } steps[] = {
        {"as drawn", AcDbObjectId(), AcGeMatrix3d(), {first, second}, {first, second}, {0, 0, 0}, {5000, 0, 0}},
        {"second turned end for end", second, AcGeMatrix3d::rotation(pi, AcGeVector3d::kZAxis, AcGePoint3d(3500, 0, 0)),
         {first, second}, {first, second}, {0, 0, 0}, {5000, 0, 0}},
        {"first taken past the second", first, AcGeMatrix3d::translation(AcGeVector3d(5000, 0, 0)), {first, second},
         {second, first}, {2000, 0, 0}, {7000, 0, 0}},
        {"first alone, moved aside", first, AcGeMatrix3d::translation(AcGeVector3d(0, 4000, 0)), {first}, {first},
         {5000, 4000, 0}, {7000, 4000, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.moved.isNull()) {
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, step.moved, AcDb::kForWrite));
            entity->transformBy(step.by);
            entity->close();
        }
        AcDbObjectIdArray ids;
        for (const AcDbObjectId& id : step.group)
            ids.append(id);
        CArray<CGeBorder> chain;
        ASSERT_EQ(1, CLiangLogic::Instance()->SortLiang(ids, chain));
        ASSERT_EQ(static_cast<INT_PTR>(step.chained.size()), chain.GetSize());
        for (INT_PTR i = 0; i < chain.GetSize(); ++i)
            EXPECT_EQ(step.chained[static_cast<std::size_t>(i)], chain[i].GetAttachObj());
        EXPECT_THAT(chain[0].GetPointBegin(), NearPoint(step.begin.x, step.begin.y));
        EXPECT_THAT(chain[chain.GetSize() - 1].GetPointEnd(), NearPoint(step.end.x, step.end.y));
    }
}

// A piece's border from the kept segments answers as reading the member's border afresh, bit for
// bit, through writes that keep its geometry and writes that change it, for members of every kind.
TEST_F(SortLiangTest, PieceBorder_AnswersAsTheMembersBorderReadAfresh)
{
    const AcDbObjectIdArray straight = beam(component(101), {{0, 0, 0}, {2000, 0, 0}, {5000, 300, 0}});
    const AcDbObjectId wallId = wall(component(302), {0, -2000, 0}, {6000, -2000, 0});
    const AcDbObjectId columnId = column(component(201), 0, 0);
    const std::vector<AcDbObjectId> members = {straight[0], straight[1], wallId, columnId, AcDbObjectId()};
    auto writeBeam = [&](AcDbObjectId id, const std::function<void(CKvAcLiang&)>& write) {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, id, AcDb::kForWrite));
        write(*liang);
        liang->close();
    };
    const struct Step {
        const char* what;
        std::function<void()> write;
    } steps[] = {
        {"as drawn", [] {}},
        {"asked again", [] {}},
        {"pieces marked recognised and coloured",
         [&] {
             for (int i = 0; i < straight.length(); ++i)
                 writeBeam(straight[i], [](CKvAcLiang& b) {
                     b.setColorIndex(256);
                     b.SetRecognise(1);
                 });
         }},
        {"marked piece's end moved",
         [&] {
             writeBeam(straight[1], [](CKvAcLiang& b) {
                 CGeBorder border = b.GetBorder();
                 border.SetPointEnd(AcGePoint3d(5200, 600, 0));
                 b.SetBorder(border);
             });
         }},
        {"piece and wall moved",
         [&] {
             for (const AcDbObjectId& id : {straight[0], wallId}) {
                 AcDbEntity* entity = nullptr;
                 ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForWrite));
                 entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(30, -70, 0)));
                 entity->close();
             }
         }},
        // As the support command does with a piece too short to keep.
        {"marked piece erased",
         [&] {
             AcDbEntity* entity = nullptr;
             ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, straight[1], AcDb::kForWrite));
             EXPECT_EQ(Acad::eOk, entity->erase());
             entity->close();
         }},
    };
    CLiangLogic* logic = CLiangLogic::Instance();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.write();
        for (std::size_t m = 0; m < members.size(); ++m) {
            SCOPED_TRACE(m);
            const CGeBorder read = CGeLineOpr::Instance()->CreateBorder(members[m]);
            const CGeBorder kept = logic->PieceBorder(members[m]);
            EXPECT_EQ(read.GetPointBegin().x, kept.GetPointBegin().x);
            EXPECT_EQ(read.GetPointBegin().y, kept.GetPointBegin().y);
            EXPECT_EQ(read.GetPointBegin().z, kept.GetPointBegin().z);
            EXPECT_EQ(read.GetPointEnd().x, kept.GetPointEnd().x);
            EXPECT_EQ(read.GetPointEnd().y, kept.GetPointEnd().y);
            EXPECT_EQ(read.GetPointEnd().z, kept.GetPointEnd().z);
            EXPECT_EQ(read.GetBulge(), kept.GetBulge());
            EXPECT_EQ(read.IsNull(), kept.IsNull());
            EXPECT_EQ(read.GetAttachObj(), kept.GetAttachObj());
        }
    }
}

TEST(LiangLogicSingleton, ReleaseTwice_SecondDoesNothing)
{
    CLiangLogic* first = CLiangLogic::Instance();
    EXPECT_EQ(first, CLiangLogic::Instance());
    CLiangLogic::Release();
    CLiangLogic::Release();
    EXPECT_NE(nullptr, CLiangLogic::Instance());
    CLiangLogic::Release();
}

} // namespace
