// Drawing a free steel bar with the jig, from the script queue.
#include "tools/tests/SteelBarFloor.h"

#include "tools/CsPlineJig.h"

#include <cmath>

class CsPlineJigTest : public SteelBarFloor {
protected:
    // Runs the jig on a fresh template with the lines queued; answers its result.
    int draw(const std::vector<std::wstring>& lines)
    {
        queue(lines);
        CCsSteelPline templateBar;
        CCsPlineJig jig;
        jig.SetEnt(&templateBar);
        const int result = RunSteelPlineJig(jig);
        resultId = AcDbObjectId();
        if (jig.GetResultId(resultId) == 0)
            resultId = AcDbObjectId();
        EXPECT_TRUE(tessarel::script::InputQueue::instance().empty());
        EXPECT_FALSE(tessarel::script::InputQueue::instance().failure().has_value());
        return result;
    }
    AcDbObjectId resultId;
};

TEST_F(CsPlineJigTest, OnePointAndEnter_GiveATwoVertexBarOfWidth50)
{
    EXPECT_EQ(draw({L"0,0", L"1000,0", L""}), 0);
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_EQ(bars()[0], resultId);
    const BarShape bar = shape(resultId);
    EXPECT_EQ(bar.points, (std::vector<AcGePoint2d>{{0, 0}, {1000, 0}}));
    EXPECT_DOUBLE_EQ(bar.width, 50);
    EXPECT_NE(tessarel::cad::commandLine().find(L"\n 请拾取起点:"), std::wstring::npos);
}

TEST_F(CsPlineJigTest, Undo_TakesBackPoints_DownToNoBarAfterWhichTheNextPointStartsANewOne)
{
    EXPECT_EQ(draw({L"0,0", L"100,0", L"100,100", L"0,100", L"U", L"U", L""}), 0);
    EXPECT_EQ(shape(resultId).points, (std::vector<AcGePoint2d>{{0, 0}, {100, 0}}));

    EXPECT_EQ(draw({L"0,500", L"100,500", L"U", L"200,500", L""}), 0);
    EXPECT_EQ(shape(resultId).points, (std::vector<AcGePoint2d>{{0, 500}, {200, 500}}));
    EXPECT_EQ(bars().size(), 2u);

    // Taking back the only point leaves nothing to accept.
    EXPECT_EQ(draw({L"0,900", L"100,900", L"U", L""}), -4);
    EXPECT_EQ(bars().size(), 2u);
}

TEST_F(CsPlineJigTest, Close_EndsWithAClosedBar_RefusedOnTwoVerticesOrWhenItWouldCross)
{
    EXPECT_EQ(draw({L"0,0", L"1000,0", L"1000,1000", L"C"}), 0);
    EXPECT_TRUE(shape(resultId).closed);
    EXPECT_EQ(shape(resultId).points.size(), 3u);

    // Two vertices: C does nothing and the drawing goes on.
    EXPECT_EQ(draw({L"0,2000", L"1000,2000", L"C", L""}), 0);
    EXPECT_FALSE(shape(resultId).closed);

    // Closing would cross the second segment.
    EXPECT_EQ(draw({L"0,4000", L"1000,4000", L"1000,5000", L"2000,4500", L"C", L""}), 0);
    EXPECT_FALSE(shape(resultId).closed);
    EXPECT_EQ(shape(resultId).points.size(), 4u);
}

TEST_F(CsPlineJigTest, ArcSegment_ItsBulgeLandsOnTheVertexThatBeginsIt)
{
    // The first segment runs along +X, the arc leaves its end tangent to it: a half circle up.
    EXPECT_EQ(draw({L"0,0", L"1000,0", L"A", L"1000,1000", L""}), 0);
    const BarShape bar = shape(resultId);
    ASSERT_EQ(bar.points.size(), 3u);
    EXPECT_DOUBLE_EQ(bar.bulges[0], 0);
    EXPECT_NEAR(bar.bulges[1], 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(bar.bulges[2], 0);
}

TEST_F(CsPlineJigTest, Cancel_AtTheStartMakesNothing_WhileDrawingErasesTheBar)
{
    EXPECT_EQ(draw({L"<esc>"}), -4);
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(draw({L"0,0", L"1000,0", L"1000,1000", L"<esc>"}), -4);
    EXPECT_TRUE(bars().empty());
    EXPECT_TRUE(resultId.isNull());
}
