// Chaining the pieces of a beam group into one line running left to right (or upwards).
#include <gmock/gmock.h>

#include "RecogniseFloor.h"
#include "suite/geometry/GeBorder.h"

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
