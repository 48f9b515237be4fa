// Chaining the pieces of a beam group into one line running left to right (or upwards).
#include <algorithm>
#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "RecogniseFloor.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"

using ::testing::ElementsAre;

namespace {

// The tests hand in pieces as lists of points, draw them as beams and compare the chain that
// CLiangLogic builds with expected points or with a second reckoning of the same rule. A list of
// two points makes one beam, so the ids, the pieces of a case and the borders read from them share
// one index; the table tests depend on that.
class SortLiangTest : public RecogniseFloor {
protected:
    // Passes back SortLiang's own answer and leaves the borders in chain. What is drawn here stays
    // in the drawing for the rest of the test, but the sort is handed just the ids gathered in
    // this call.
    int sort(const std::vector<std::vector<AcGePoint3d>>& pieces, CArray<CGeBorder>& chain)
    {
        const int comId = component(101);
        AcDbObjectIdArray ids;
        for (const auto& piece : pieces)
            ids.append(beam(comId, piece));
        return CLiangLogic::Instance()->SortLiang(ids, chain);
    }
    // Each piece a beam of comId moved up by y, and y moved on past them: the cases of a table
    // stand apart.
    AcDbObjectIdArray piecesApart(int comId, const std::vector<std::vector<AcGePoint3d>>& pieces, double& y)
    {
        AcDbObjectIdArray ids;
        // Taken by value, so that the shift goes into a copy and the constant case table keeps its
        // points.
        for (std::vector<AcGePoint3d> piece : pieces) {
            for (AcGePoint3d& p : piece)
                p.y += y;
            ids.append(beam(comId, piece));
        }
        // The step is far above the height of a case: the tallest reaches y = 1000, so the first
        // case lies within 0 to 1000 and the second starts at 50000.
        y += 50000.0;
        return ids;
    }
    // Reads the borders straight through CGeLineOpr in the order of ids, so that border i belongs
    // to ids[i]. The tests pass this list beside the same ids as the given borders, so the order
    // must be kept.
    static std::vector<CGeBorder> bordersOf(const AcDbObjectIdArray& ids)
    {
        std::vector<CGeBorder> borders;
        for (const AcDbObjectId& id : ids)
            borders.push_back(CGeLineOpr::Instance()->CreateBorder(id));
        return borders;
    }
};

TEST_F(SortLiangTest, SinglePiece_TurnedToPositiveSense)
{
    struct Case {
        AcGePoint3d from, to, wantBegin;
    };
    // At 120 degrees c is -500 and s about 866: the piece rises but runs to the left. The begin
    // expected at (c, s) shows that running left counts before running up.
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
        // Turning a border must not lose its link to the beam it was read from.
        EXPECT_FALSE(chain[0].GetAttachObj().isNull());
    }
}

// The direction that turns a single piece is left alone in a chain of two: with c = -500 the run
// goes from (0, 0) to about (-1000, 1732) and must still begin at the origin. Applying the
// single-piece rule to whole chains would break this.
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
    // The end at 0 is 2000 from the nearest end of the other piece, the end at 3000 is 1000 from
    // its own nearest, and the two ends at 2000 touch. The walk therefore starts at 0, runs
    // through the second piece as drawn and enters the first at 2000, which turns it to run 2000
    // to 3000.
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
    // A gap of 600 puts both inner ends farther than 500 from the other piece, and the outer ends
    // are 1600 away. That makes four lonely ends where a chain may have two, so no border is
    // given.
    EXPECT_EQ(0, sort({{{0, 0, 0}, {1000, 0, 0}}, {{1600, 0, 0}, {2600, 0, 0}}}, chain));
    EXPECT_EQ(0, chain.GetSize());
    // With a gap of 400 just the two outer ends are lonely, at 1400 each. The array left empty by
    // the failed sort is filled by this one.
    EXPECT_EQ(1, sort({{{0, 5000, 0}, {1000, 5000, 0}}, {{1400, 5000, 0}, {2400, 5000, 0}}}, chain));
    EXPECT_EQ(2, chain.GetSize());
}

TEST_F(SortLiangTest, TJunction_Fails)
{
    CArray<CGeBorder> chain;
    // The ends at (0, 0), (2000, 0) and (1000, 1000) each lie 1000 from the nearest end of another
    // piece. Three lonely ends are one too many, although the three pieces touch at (1000, 0).
    EXPECT_EQ(0, sort({{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}},
                      chain));
    EXPECT_EQ(0, chain.GetSize());
}

TEST_F(SortLiangTest, ClosedSquare_VisitsEveryPieceOnce)
{
    CArray<CGeBorder> chain;
    // Each corner joins two pieces, so no end is free and there is no natural start. The walk has
    // to stop after four pieces instead of going round again.
    EXPECT_EQ(1, sort({{{0, 0, 0}, {1000, 0, 0}},
                       {{1000, 0, 0}, {1000, 1000, 0}},
                       {{1000, 1000, 0}, {0, 1000, 0}},
                       {{0, 1000, 0}, {0, 0, 0}}},
                      chain));
    ASSERT_EQ(4, chain.GetSize());
    // Compares each joint inside the chain; the joint from the last piece back to the first is
    // left out, because i + 1 must stay a valid index.
    for (INT_PTR i = 0; i + 1 < chain.GetSize(); ++i)
        EXPECT_THAT(chain[i].GetPointEnd(), NearPoint(chain[i + 1].GetPointBegin().x, chain[i + 1].GetPointBegin().y));
}

// Whether the pieces chain, asked without the walk, answers as SortLiang's borders being there.
TEST_F(SortLiangTest, ChainsLiang_AnswersAsSortLiangGivingBorders)
{
    // The table holds no expected answers, since the two methods are held against each other. The
    // gaps stand on both sides of the limit: at exactly 500 the inner ends do not count as lonely
    // and the pieces chain, at 600 they do. A single piece has two lonely ends, which is still
    // allowed.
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
        const AcDbObjectIdArray ids = piecesApart(comId, c.pieces, y);
        CArray<CGeBorder> chain;
        const int consistent = logic->SortLiang(ids, chain);
        // The comparison is with the borders being there, not with SortLiang's return value: a
        // walk that meets an end twice still gives its borders but answers 0.
        EXPECT_EQ(!chain.IsEmpty(), logic->ChainsLiang(ids));
        // Given the pieces' outline borders, both answer as when they read them.
        const std::vector<CGeBorder> given = bordersOf(ids);
        EXPECT_EQ(logic->ChainsLiang(ids), logic->ChainsLiang(ids, given));
        CArray<CGeBorder> fromGiven;
        // The third argument is 1 here because the result is compared with the short call above,
        // which turns the chain; with 0 the chain is left in walk order.
        EXPECT_EQ(consistent, logic->SortLiang(ids, fromGiven, 1, given));
        // Must stop the test on a mismatch, because the loop below indexes both arrays with the
        // size of the first.
        ASSERT_EQ(chain.GetSize(), fromGiven.GetSize());
        for (INT_PTR k = 0; k < chain.GetSize(); ++k) {
            EXPECT_EQ(chain[k].GetAttachObj(), fromGiven[k].GetAttachObj()) << k;
            // A tolerance of 0.0 asks for the same numbers, so borders that are given and borders
            // that are read may not differ even by rounding.
            EXPECT_TRUE(chain[k].IsEqual(fromGiven[k], 0.0)) << k;
        }
    }
}

// The walk as the chaining was first written: each end's row of distances to every end, -1 for
// its own piece's, the first smallest of the row below 9999 its nearest (end 0 when none), the
// first end with the largest nearest distance above 0 the start (end 0 when none); more than two
// ends farther than 500 from every other end: no walk. Into walk, the ends in walk order.
int oldChainWalk(const std::vector<CGeBorder>& pieces, std::vector<int>& walk)
{
    // Ends are numbered through all pieces: end e belongs to piece e / 2, even for its begin and
    // odd for its end. End 5 is thus the end point of piece 2.
    const int ends = 2 * static_cast<int>(pieces.size());
    auto endPoint = [&](int e) {
        return e % 2 == 0 ? pieces[static_cast<std::size_t>(e / 2)].GetPointBegin()
                          : pieces[static_cast<std::size_t>(e / 2)].GetPointEnd();
    };
    std::vector<int> nearest(static_cast<std::size_t>(ends), 0);
    AcArray<double> nearestDist;
    for (int r = 0; r < ends; ++r) {
        AcArray<double> row;
        for (int c = 0; c < ends; ++c)
            row.append(r / 2 == c / 2 ? -1.0 : endPoint(r).distanceTo(endPoint(c)));
        int index = 0;
        double smallest = 9999.0;
        for (int i = 0; i < row.length(); ++i) {
            // The -1 entries keep an end from choosing its own piece. Strictly smaller means that
            // the first of equally near ends wins, and that an end exactly 9999 away is not taken
            // while one at 9998.5 is.
            if (row[i] >= 0 && row[i] < smallest) {
                smallest = row[i];
                index = i;
            }
        }
        nearest[static_cast<std::size_t>(r)] = index;
        nearestDist.append(smallest);
    }
    int start = 0;
    double largest = 0.0;
    for (int i = 0; i < nearestDist.length(); ++i) {
        // Ends with nothing in reach carry 9999 here, so free ends 20000 and 30000 away tie and
        // the lower numbered one starts. In a closed square all distances are 0, nothing is
        // larger, and end 0 starts.
        if (nearestDist[i] > largest) {
            largest = nearestDist[i];
            start = i;
        }
    }
    int allowances = 2;
    for (int r = 0; r < ends; ++r) {
        // The allowance is used up only by ends beyond 500, as the second test is skipped for the
        // others. For a T junction with distances 1000, 0, 0, 1000, 0, 1000 the first two lonely
        // ends take it from 2 to 0 and the last one returns -1.
        if (nearestDist[r] > 500.0 && allowances-- <= 0)
            return -1;
    }
    walk.clear();
    // The count of steps is set by the number of pieces and not by reaching a free end, so the
    // walk finishes even when a nearest end leads back into a piece already visited. The ends of
    // that piece then stand in walk twice, which the caller looks for.
    for (int cur = start, k = 0; k < ends / 2; ++k) {
        const int other = cur % 2 == 0 ? cur + 1 : cur - 1;
        walk.push_back(cur);
        walk.push_back(other);
        cur = nearest[static_cast<std::size_t>(other)];
    }
    // Any value from 0 up means that there is a walk; on -1 the caller's walk has not been
    // touched.
    return start;
}

// The chain, unturned, is the walk of the rule as first written, reading the pieces and given
// them: ties of nearest ends and of free ends, ends 9999 apart and farther, pieces of no length,
// twice the same piece, pieces listed out of order and drawn either way.
TEST_F(SortLiangTest, Chain_WalksAsTheNearestEndRuleFirstWritten)
{
    using Course = std::vector<AcGePoint3d>;
    // Three pieces out of order show the rule at work: the end at 4000 is 1600 from its nearest,
    // more than the 1400 of the end at 0, so the walk starts there and runs from 4000 down to 0.
    // Its ends come in the order 1, 0, 4, 5, 3, 2, and the chain is expected in that leftward
    // sense, as turning is off.
    const struct Case {
        const char* what;
        std::vector<Course> pieces;
    } cases[] = {
        {"two touching", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}}},
        {"two head to head", {{{1000, 0, 0}, {0, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}}},
        {"free ends equally far", {{{0, 0, 0}, {1000, 0, 0}}, {{1300, 0, 0}, {2300, 0, 0}}}},
        {"an end as near to two others",
         {{{0, 0, 0}, {1000, 0, 0}}, {{1300, 0, 0}, {2000, 0, 0}}, {{1000, 300, 0}, {1000, 1000, 0}}}},
        {"three out of order, gaps 400 and 450",
         {{{2850, 0, 0}, {4000, 0, 0}}, {{0, 0, 0}, {1000, 0, 0}}, {{2400, 0, 0}, {1400, 0, 0}}}},
        {"nothing within 9999", {{{0, 0, 0}, {1000, 0, 0}}, {{30000, 0, 0}, {31000, 0, 0}}}},
        {"9999 apart", {{{0, 0, 0}, {1000, 0, 0}}, {{10999, 0, 0}, {12000, 0, 0}}}},
        {"9998.5 apart", {{{0, 0, 0}, {1000, 0, 0}}, {{10998.5, 0, 0}, {12000, 0, 0}}}},
        {"long pieces, free ends 20000 and 30000 from the others",
         {{{0, 0, 0}, {20000, 0, 0}}, {{20000, 0, 0}, {50000, 0, 0}}}},
        {"two near, one far", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}, {{8000, 0, 0}, {9000, 0, 0}}}},
        {"closed square",
         {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}, {{1000, 1000, 0}, {0, 1000, 0}},
          {{0, 1000, 0}, {0, 0, 0}}}},
        {"a piece of no length between", {{{0, 0, 0}, {500, 0, 0}}, {{500, 0, 0}, {500, 0, 0}}, {{500, 0, 0}, {1000, 0, 0}}}},
        {"the same piece twice", {{{0, 0, 0}, {1000, 0, 0}}, {{0, 0, 0}, {1000, 0, 0}}}},
        {"T junction", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}}},
        {"five askew, drawn either way",
         {{{0, 0, 0}, {1000, 0.5, 0}}, {{2000, -3, 0}, {1000.2, 0.7, 0}}, {{2000, -3, 0}, {3100.7, 400, 0}},
          {{4200, 0, 0}, {3100, 400.1, 0}}, {{4200, 0, 0}, {5000, 0, 0}}}},
    };
    double y = 0.0;
    const int comId = component(101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbObjectIdArray ids = piecesApart(comId, c.pieces, y);
        // The checks below go from end number to id by end / 2, which holds only if every piece
        // gave one beam, the one of no length included.
        ASSERT_EQ(static_cast<int>(c.pieces.size()), ids.length());
        const std::vector<CGeBorder> given = bordersOf(ids);
        CLiangLogic* logic = CLiangLogic::Instance();
        std::vector<int> walk;
        // Without a walk the vector stays empty and would pass as free of repeats below, so the
        // answer is checked through walks first.
        const bool walks = oldChainWalk(given, walk) >= 0;
        std::vector<int> ends = walk;
        std::sort(ends.begin(), ends.end());
        // Sorting brings equal ends together, so a neighbouring pair means a piece visited twice.
        // With a piece of no length at 500 between two others the walk is 0, 1, 2, 3, 1, 0: three
        // borders are given, yet the answer must be 0.
        const int consistent = std::adjacent_find(ends.begin(), ends.end()) == ends.end() ? 1 : 0;
        for (bool giving : {false, true}) {
            SCOPED_TRACE(giving);
            CArray<CGeBorder> chain;
            const int answer = giving ? logic->SortLiang(ids, chain, 0, given) : logic->SortLiang(ids, chain, 0);
            EXPECT_EQ(walks ? consistent : 0, answer);
            // An empty border list has to lead to the same answer as the full one, so it must not
            // be taken for a group without pieces.
            EXPECT_EQ(walks, logic->ChainsLiang(ids, giving ? given : std::vector<CGeBorder>{}));
            ASSERT_EQ(walks ? ids.length() : 0, chain.GetSize());
            for (INT_PTR k = 0; k < chain.GetSize(); ++k) {
                SCOPED_TRACE(k);
                // The walk holds two ends for each piece, the one entered and the one left, so
                // place 2 * k is where piece k of the chain is entered.
                const int end = walk[static_cast<std::size_t>(2 * k)];
                CGeBorder want = given[static_cast<std::size_t>(end / 2)];
                // An odd end means that the piece is entered at its end point, so its border is
                // expected reversed.
                if (end % 2 == 1)
                    want.Reverse();
                EXPECT_EQ(ids[end / 2], chain[k].GetAttachObj());
                EXPECT_TRUE(chain[k].IsEqual(want, 0.0));
                // The points are compared singly as well, which pins the sense of each border
                // whatever IsEqual makes of a reversed one.
                EXPECT_EQ(want.GetPointBegin().x, chain[k].GetPointBegin().x);
                EXPECT_EQ(want.GetPointBegin().y, chain[k].GetPointBegin().y);
                EXPECT_EQ(want.GetPointEnd().x, chain[k].GetPointEnd().x);
                EXPECT_EQ(want.GetPointEnd().y, chain[k].GetPointEnd().y);
            }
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
    // The steps build on each other, as each move stays in the drawing for the next. The rotation
    // is about x = 3500, the middle of 2000 to 5000, so the second piece swaps its ends in place.
    // Moving the first by 5000 then puts it at 5000 to 7000, and the line runs from 2000 to 7000
    // with the second piece in front.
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
            // The entity is closed again before the sort, so that the sort meets a finished write
            // and not an object still open for writing.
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
    // The null id is there on purpose: both ways of asking have to agree for it too, including on
    // IsNull.
    const std::vector<AcDbObjectId> members = {straight[0], straight[1], wallId, columnId, AcDbObjectId()};
    auto writeBeam = [&](AcDbObjectId id, const std::function<void(CKvAcLiang&)>& write) {
        CKvAcLiang* liang = nullptr;
        // A failed assertion leaves just this lambda, not the test; the steps and comparisons
        // after it still run.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, id, AcDb::kForWrite));
        write(*liang);
        liang->close();
    };
    // Each step writes and then asks for all members, so a reading kept in one step is put to the
    // test by the write of the next. Asking again without a write covers the plain repeat.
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
                 // Moves the end from (5000, 300) to (5200, 600) through the beam's own SetBorder,
                 // while the wall step below changes geometry through transformBy.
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
             // The erased id stays in members, so the comparison after this step covers a piece
             // that is gone while its earlier segment may still be kept.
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
            // Plain equality without a tolerance, z and bulge included, because a kept segment has
            // to hold the very numbers read from the member.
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
    // The new instance is tested for being there and not for differing from first, since a new
    // object may be placed at the address of the released one. The last call then releases it
    // again.
    EXPECT_NE(nullptr, CLiangLogic::Instance());
    CLiangLogic::Release();
}

} // namespace
