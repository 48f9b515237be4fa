// The haunch builder: where haunches go along a beam, the fit check against the column, and the
// deletion by whole beam or by span.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "beam/commands/LiangJYCom.h"
#include "beam/commands/tests/HaunchFloor.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeDirections.h"

namespace {

using ::testing::ElementsAre;
using IntList = std::vector<int>;
using tessarel::suite::ColumnElevation;

// In these tests type 0 is a vertical haunch and 1 a horizontal one; form 0 takes the beginning of
// a span, 1 its end and 2 both; layout 0 works the whole beam and 1 the picked span. Odd marks
// stand at the end of a span and even ones at its beginning: 1 and 2 vertical, 3 and 4 on the
// right side, 5 and 6 on the left.
class LiangJYComTest : public HaunchFloor {
protected:
    // Builds on one beam with the builder set as the dialog sets it.
    int build(AcDbObjectId beam, int type, int form, int layout, AcGePoint3d pick, double width = 0,
              double height = 250, int twoSide = 0)
    {
        // Each call has its own builder, so no beam or pick is carried over from an earlier build.
        // The length is 500 throughout; a width or height of 0 means the beam's own.
        CLiangJYCom builder;
        builder.SetJiaYeParm(type, form, layout, 500, width, height, L"2B18");
        builder.m_arrLiang.append(beam);
        builder.m_ptPick = pick;
        builder.m_nTwoSide = twoSide;
        return builder.BuildJiaYe();
    }
};

TEST_F(LiangJYComTest, WholeBeamThroughThreeColumns_BothEnds_MarksTwoThenOneTwoThenOne)
{
    const std::vector<AcDbObjectId> columns = {pole(0, 0), pole(6000, 0), pole(12000, 0)};
    const AcDbObjectId beam = plainBeam({0, 0, 0}, {12000, 0, 0});
    EXPECT_EQ(build(beam, 0, 2, 0, {3000, 100, 0}), 1);
    // The middle column ends the first span and begins the second, so it holds both marks, while
    // the outer columns hold one each.
    EXPECT_THAT(marksAt(beam, columns), ElementsAre(IntList{2}, IntList{1, 2}, IntList{1}));

    const auto haunches = haunchesOf(beam);
    const Haunch& first = haunches.at(columns[0]).front();
    EXPECT_DOUBLE_EQ(first.length, 500);
    EXPECT_DOUBLE_EQ(first.width, 300) << "a zero width follows the beam";
    EXPECT_DOUBLE_EQ(first.height, 250);
    EXPECT_EQ(first.bars, L"2B18");
    // An empty command line shows that no haunch was refused, as a refusal would print a message.
    EXPECT_TRUE(tessarel::cad::commandLine().empty());
}

// A beam drawn from right to left is worked along its positive direction all the same.
TEST_F(LiangJYComTest, ColumnsAtBothEndsOnly_FormChoosesTheEndAndThePickTheSide)
{
    struct Case {
        int type, form;
        double pickY;
        IntList first, last;
    };
    // Vertical haunches ignore the side of the pick. For horizontal ones a pick above the beam
    // gives 6 and 5, and one below gives 4 and 3.
    const Case cases[] = {
        {0, 0, 100, {2}, {}},  {0, 1, 100, {}, {1}},  {0, 2, 100, {2}, {1}},
        {1, 0, 100, {6}, {}},  {1, 0, -100, {4}, {}}, {1, 1, 100, {}, {5}}, {1, 1, -100, {}, {3}},
    };
    double y = 0;
    for (const Case& c : cases) {
        // Every case gets a row of its own, 10000 from the last, so columns and beams of earlier
        // cases cannot take part.
        y += 10000;
        const std::vector<AcDbObjectId> columns = {pole(0, y), pole(6000, y, 800)};
        const AcDbObjectId beam = plainBeam({6000, y, 0}, {0, y, 0});
        // A horizontal haunch 100 wide reaches 250 from the centre line: inside both columns.
        build(beam, c.type, c.form, 0, {3000, y + c.pickY, 0}, 100);
        EXPECT_THAT(marksAt(beam, columns), ElementsAre(c.first, c.last))
            << "type " << c.type << " form " << c.form << " pick " << c.pickY;
    }
}

TEST_F(LiangJYComTest, ByKua_PickBetweenSecondAndThirdOfFour_OnlyThoseTwoColumns)
{
    const std::vector<AcDbObjectId> columns = {pole(0, 0), pole(6000, 0), pole(12000, 0), pole(18000, 0)};
    const AcDbObjectId beam = plainBeam({0, 0, 0}, {18000, 0, 0});
    // The pick at 9000 lies between the columns at 6000 and 12000, so the first gets the beginning
    // mark 2 and the second the end mark 1.
    build(beam, 0, 2, 1, {9000, 50, 0});
    EXPECT_THAT(marksAt(beam, columns), ElementsAre(IntList{}, IntList{2}, IntList{1}, IntList{}));
}

TEST_F(LiangJYComTest, ByKua_PickBeyondTheLastColumn_OnlyItsEndSide)
{
    // The beam runs 2000 past its last column, and the pick at 7000 has a column only behind it.
    // Forms 0 and 2 make the mark 2 there; form 1 wants the far end, where no column stands, and
    // makes nothing.
    const std::pair<int, IntList> cases[] = {{0, {2}}, {1, {}}, {2, {2}}};
    double y = 0;
    for (const auto& [form, marks] : cases) {
        y += 10000;
        const std::vector<AcDbObjectId> columns = {pole(0, y), pole(6000, y)};
        const AcDbObjectId beam = plainBeam({0, y, 0}, {8000, y, 0});
        build(beam, 0, form, 1, {7000, y, 0});
        EXPECT_THAT(marksAt(beam, columns), ElementsAre(IntList{}, marks)) << "form " << form;
    }
}

// The beam's bottom is at 2400; the columns' own bottom at 2100.
TEST_F(LiangJYComTest, VerticalFit_EdgeAtTheColumnBottomBears_LowerMakesNothingAndSaysSo)
{
    // From the beam's bottom at 2400 a height of 300 reaches exactly 2100, which still bears on
    // the column. With 300.001 it reaches 2099.999 and is refused, so the check allows no slack of
    // even a thousandth.
    const std::pair<double, bool> cases[] = {{300.0, true}, {300.001, false}};
    double y = 0;
    for (const auto& [height, made] : cases) {
        y += 10000;
        // The message is counted per case, so the text of the case before has to go first.
        tessarel::cad::clearCommandLine();
        const ColumnElevation own{CKvAcDotEnt::kOwnDiBG, 2100, 0};
        const std::vector<AcDbObjectId> columns = {pole(0, y, 600, own), pole(6000, y, 600, own)};
        const AcDbObjectId beam = plainBeam({0, y, 0}, {6000, y, 0});
        build(beam, 0, 2, 0, {3000, y, 0}, 0, height);
        EXPECT_EQ(haunchesOf(beam).size(), made ? 2u : 0u) << height;
        EXPECT_EQ(count(tessarel::cad::commandLine(), L"\n未生成加腋!请检查加腋高度上是否脱离柱。"), made ? 0u : 1u)
            << height;
    }
}

// One build over beams of two heights meeting columns of three own bottoms, each column met by
// several beams, gives each beam the haunches a build of that beam alone gives it on a twin row.
TEST_F(LiangJYComTest, VerticalFit_OneBuildOverManyBeamsAsEachBeamBuiltAlone)
{
    // A 600 high beam has its bottom at 2400 and a 250 haunch reaches 2150: it fits the columns
    // ending at 1800 and 2100 but not the one at 2200. Passes and refusals thus mix within one
    // build.
    const double bottoms[] = {1800, 2100, 2200, 2100};
    const auto makeRow = [&](double y, std::vector<AcDbObjectId>& beams) {
        std::vector<AcDbObjectId> columns;
        for (int i = 0; i < 4; ++i)
            columns.push_back(pole(i * 6000.0, y, 600, ColumnElevation{CKvAcDotEnt::kOwnDiBG, bottoms[i], 0}));
        // Each of the three spans gets a 600 and a 900 high beam, the higher one moved 300 across,
        // onto the columns' edge, so the two do not coincide. The order of creation is the same in
        // both rows, which makes equal indexes twins.
        for (int i = 0; i < 3; ++i)
            for (double height : {600.0, 900.0})
                beams.push_back(builder->addBeam(kjl, {{{i * 6000.0, y + (height - 600.0), 0}},
                                                        {{(i + 1) * 6000.0, y + (height - 600.0), 0}}},
                                                 300, height)[0]);
        return columns;
    };
    std::vector<AcDbObjectId> together, alone;
    makeRow(0, together);
    makeRow(20000, alone);
    CLiangJYCom builder;
    builder.SetJiaYeParm(0, 2, 0, 500, 0, 250, L"2B18");
    // All six beams go into one builder, so the inner columns are met again and again within a
    // single action.
    for (const AcDbObjectId& beam : together)
        builder.m_arrLiang.append(beam);
    builder.BuildJiaYe();
    std::size_t made = 0;
    for (std::size_t i = 0; i < alone.size(); ++i) {
        build(alone[i], 0, 2, 0, {0, 0, 0});
        const auto one = haunchesOf(alone[i]);
        const auto many = haunchesOf(together[i]);
        ASSERT_EQ(one.size(), many.size()) << i;
        // Twin columns have different ids, so the keys cannot be compared. The two results are
        // walked in step instead, and only counts and marks are matched.
        for (auto a = one.begin(), b = many.begin(); a != one.end(); ++a, ++b) {
            ASSERT_EQ(a->second.size(), b->second.size()) << i;
            for (std::size_t h = 0; h < a->second.size(); ++h)
                EXPECT_EQ(a->second[h].mark, b->second[h].mark) << i;
            made += a->second.size();
        }
    }
    // Two empty results would agree as well, so some haunches must have been made for the
    // comparison to mean anything.
    EXPECT_GT(made, 0u);
    EXPECT_LT(made, 4 * alone.size());
}

// A beam through columns of several own bottoms, read once for all of them: each column gets
// haunches exactly where the fit check, asked after the build of the beam as it then stands,
// lets them on. The beam's bottom is its component's (2400) or its own (2500); a haunch 300 high
// reaches 2100 or 2200.
TEST_F(LiangJYComTest, VerticalFit_ABeamThroughManyColumnsFitsEachAsTheBuiltBeamReadsAgain)
{
    const double bottoms[] = {2100, 2100.5, 1800, 2400, 2099.5, 2300};
    // Six columns 6000 apart put the last one at 30000, where the beam ends.
    const double end = (std::size(bottoms) - 1) * 6000.0;
    // `fitted` is the number of columns whose bottom is not above the haunch's lower edge. At 2400
    // - 300 = 2100 these are 2100, 1800 and 2099.5; at 2500 - 300 = 2200 the column at 2100.5
    // joins them, which makes four.
    const struct {
        const char* what;
        bool ownElevations;
        std::size_t fitted;
    } cases[] = {{"the component's bottom", false, 3}, {"its own bottom", true, 4}};
    double y = 0;
    for (const auto& c : cases) {
        y += 20000;
        std::vector<AcDbObjectId> columns;
        for (std::size_t i = 0; i < std::size(bottoms); ++i)
            columns.push_back(pole(i * 6000.0, y, 600, ColumnElevation{CKvAcDotEnt::kOwnDiBG, bottoms[i], 0}));
        const AcDbObjectId beam = plainBeam({0, y, 0}, {end, y, 0});
        if (c.ownElevations) {
            CKvAcLiang* liang = nullptr;
            ASSERT_EQ(acdbOpenObject(liang, beam, AcDb::kForWrite), Acad::eOk);
            // Both elevations are set together, 2500 and 3100, so the beam stays 600 high. It has
            // to be closed before the build, because a beam held open takes no haunches.
            liang->SetBGMode(1);
            liang->SetDiBG(2500);
            liang->SetDingBG(3100);
            liang->close();
        }
        build(beam, 0, 2, 0, {3000, y, 0}, 0, 300);

        // A second builder with the same sizes is asked column by column, so its answers owe
        // nothing to what the first builder read. The sizes must match those of the build above,
        // or the two would test different edges.
        CLiangJYCom checker;
        checker.SetJiaYeParm(0, 2, 0, 500, 0, 300, L"2B18");
        const CGeBorder line(AcGePoint3d(0, y, 0), AcGePoint3d(end, y, 0));
        const auto haunches = haunchesOf(beam);
        std::size_t fitted = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // An answer of 0 from the check means that the haunch fits; any other value refuses
            // it.
            const bool fits = checker.IsJiaYeOffZhu(0, columns[i], beam, line, 0) == 0;
            EXPECT_EQ(haunches.count(columns[i]) != 0, fits) << c.what << ", column " << i << " bottom " << bottoms[i];
            fitted += fits;
        }
        // Comparing build and check alone would pass if both erred alike, so the number of fitting
        // columns is fixed as well.
        EXPECT_EQ(fitted, c.fitted) << c.what;
    }
}

// A foundation beam's haunch rises above its top (3000): the columns' own tops decide.
TEST_F(LiangJYComTest, VerticalFit_FoundationBeamsTestTheUpperEdge)
{
    double y = 0;
    for (int type : {104, 107}) {
        const int comId = storeyComponent(type, {{L"", L"jm", L"300*600"}});
        // The haunch's upper edge is at 3000 + 300 = 3300. A column top at that very height
        // passes, and one a thousandth lower is refused.
        for (const auto& [columnTop, made] : {std::pair{3300.0, true}, std::pair{3299.999, false}}) {
            const ColumnElevation own{CKvAcDotEnt::kOwnDingBG, 0, columnTop};
            y += 10000;
            const std::vector<AcDbObjectId> columns = {pole(0, y, 600, own), pole(6000, y, 600, own)};
            const AcDbObjectId beam = plainBeam({0, y, 0}, {6000, y, 0}, comId);
            build(beam, 0, 2, 0, {3000, y, 0}, 0, 300);
            EXPECT_EQ(haunchesOf(beam).size(), made ? 2u : 0u) << type << " top " << columnTop;
        }
    }
}

// 200 wide on a 300-wide beam: the line 350 off the centre line must still meet the column.
TEST_F(LiangJYComTest, HorizontalFit_OffsetLineMustMeetTheColumnOutline)
{
    // Half the beam plus the haunch is 150 + 200 = 350. Columns of 800 and 700 reach 400 and 350,
    // so merely touching the edge is enough; 690 reaches 345 and fails.
    const std::pair<double, bool> cases[] = {{800, true}, {700, true}, {690, false}};
    double y = 0;
    for (const auto& [size, made] : cases) {
        tessarel::cad::clearCommandLine();
        y += 10000;
        const std::vector<AcDbObjectId> columns = {pole(0, y, size), pole(6000, y, size)};
        const AcDbObjectId beam = plainBeam({0, y, 0}, {6000, y, 0});
        build(beam, 1, 2, 0, {3000, y + 100, 0}, 200, 0);
        EXPECT_THAT(marksAt(beam, columns), made ? ElementsAre(IntList{6}, IntList{5}) : ElementsAre(IntList{}, IntList{}))
            << size;
        // Horizontal haunches have a refusal text of their own, which names the width as well as
        // the height.
        EXPECT_EQ(count(tessarel::cad::commandLine(), L"\n未生成加腋!请检查加腋是否腋宽超出柱边或高度上脱离柱。"),
                  made ? 0u : 1u)
            << size;
        // Only a fitting case has a record to read; `at` would throw for a column without
        // haunches.
        if (made) {
            EXPECT_DOUBLE_EQ(haunchesOf(beam).at(columns[0]).front().height, 600) << "a zero height follows the beam";
        }
    }
}

TEST_F(LiangJYComTest, BothSides_EachSideGetsItsMarks_BuildingTwiceKeepsOneRecordPerMark)
{
    const std::vector<AcDbObjectId> columns = {pole(0, 0, 800), pole(6000, 0, 800)};
    const AcDbObjectId beam = plainBeam({0, 0, 0}, {6000, 0, 0});
    // The pick below the beam would give only 4 and 3 by itself; the last argument asks for both
    // sides. The second pass repeats the same build and must leave the same marks, not add to
    // them.
    for (int pass = 0; pass < 2; ++pass)
        build(beam, 1, 2, 0, {3000, -100, 0}, 100, 0, 1);
    EXPECT_THAT(marksAt(beam, columns), ElementsAre(IntList{4, 6}, IntList{3, 5}));
    const auto haunches = haunchesOf(beam);
    // Of the two records at the first column, the second is the one on side 1.
    EXPECT_EQ(haunches.at(columns[0])[1].side, 1);
}

// Beams of one action that share columns: a column is taken only when its component draws in
// vector mode 1, however many beams reach it.
TEST_F(LiangJYComTest, SeveralBeams_SharedColumnsTakenByTheirComponentsVectorMode)
{
    // `first` and `second` list the marks at each beam's three columns, in their order along that
    // beam.
    struct Case {
        const wchar_t* middleMode;
        std::vector<IntList> first, second;
    };
    // With mode 2 the column at 6000 is passed over. The first beam then runs as one span from 0
    // to 12000, and the second has its first usable column at 12000, which therefore gets only the
    // beginning mark 2.
    const Case cases[] = {
        {L"1", {{2}, {1, 2}, {1}}, {{2}, {1, 2}, {1}}},
        {L"2", {{2}, {}, {1}}, {{}, {2}, {1}}},
    };
    for (const Case& c : cases) {
        const int middle = storeyComponent(201, {{L"", L"VectorMode", c.middleMode}});
        // The row is worked out from the case's place in the array, giving 0 and 20000. The loop
        // variable must stay a reference, since a copy would have no place in `cases`.
        const double y = 20000.0 * (&c - cases);
        const AcDbObjectId a = pole(0, y), c1 = pole(12000, y), d = pole(18000, y);
        const AcDbObjectId b = builder->addColumn(middle, AcGePoint3d(6000, y, 0), 600, 600, {});
        // The two beams overlap between 6000 and 12000, so both reach the columns `b` and `c1`.
        const AcDbObjectId first = plainBeam({0, y, 0}, {12000, y, 0});
        const AcDbObjectId second = plainBeam({6000, y, 0}, {18000, y, 0});
        CLiangJYCom haunches;
        haunches.SetJiaYeParm(0, 2, 0, 500, 0, 250, L"2B18");
        haunches.m_arrLiang.append(first);
        haunches.m_arrLiang.append(second);
        EXPECT_EQ(haunches.BuildJiaYe(), 1);
        EXPECT_EQ(marksAt(first, {a, b, c1}), c.first) << c.middleMode;
        EXPECT_EQ(marksAt(second, {b, c1, d}), c.second) << c.middleMode;
    }
}

// Only one side passes when the beam runs off-centre along the columns' edge.
TEST_F(LiangJYComTest, BothSides_OnlyTheSideWhoseCheckPasses)
{
    const std::vector<AcDbObjectId> columns = {pole(0, 0, 800), pole(6000, 0, 800)};
    // The beam lies 200 off the columns' centre, and the offset lines are 150 + 100 = 250 from it.
    // The upper one, at 450, misses the outline that ends at 400; the lower one, at -50, meets it,
    // which leaves the marks 4 and 3.
    const AcDbObjectId beam = plainBeam({0, 200, 0}, {6000, 200, 0});
    build(beam, 1, 2, 0, {3000, 0, 0}, 100, 0, 1);
    EXPECT_THAT(marksAt(beam, columns), ElementsAre(IntList{4}, IntList{3}));
}

// A beam held open elsewhere cannot take haunches: alone the build answers 0, among several it is
// passed over and the others get theirs; let go, it has none.
TEST_F(LiangJYComTest, ABeamHeldOpenElsewhere_TakesNoHaunch_TheOthersTakeTheirs)
{
    const std::vector<AcDbObjectId> columns = {pole(0, 0), pole(6000, 0), pole(12000, 0)};
    const AcDbObjectId held = plainBeam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId free = plainBeam({6000, 0, 0}, {12000, 0, 0});
    CKvAcLiang* open = nullptr;
    // Opening for read is enough: a beam with a reader cannot be opened for write, and storing
    // haunches needs that.
    ASSERT_EQ(acdbOpenObject(open, held, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(build(held, 0, 2, 0, {3000, 100, 0}), 0);
    CLiangJYCom builder;
    builder.SetJiaYeParm(0, 2, 0, 500, 0, 250, L"2B18");
    builder.m_arrLiang.append(held);
    builder.m_arrLiang.append(free);
    // One beam that takes its haunches makes the whole build answer 1, even though the held one
    // was passed over.
    EXPECT_EQ(builder.BuildJiaYe(), 1);
    // The beam is let go before it is looked at, so the empty result speaks of its contents and
    // not of a failed opening.
    open->close();
    EXPECT_TRUE(haunchesOf(held).empty());
    EXPECT_THAT(marksAt(free, {columns[1], columns[2]}), ElementsAre(IntList{2}, IntList{1}));
}

// The span borders of a recognised beam: one per span carrying the beam and the span's cantilever
// bits, and the beam with its border.
TEST_F(LiangJYComTest, KuaBorders_OnePerSpanWithItsBeam)
{
    // The columns' ids are not needed later, but recognition finds its supports in them and so
    // cuts the beam into two spans.
    pole(0, 0);
    pole(6000, 0);
    pole(12000, 0);
    const AcDbObjectId beam = plainBeam({0, 0, 0}, {12000, 0, 0});
    AcDbObjectIdArray pieces;
    pieces.append(beam);
    const Recognised recognised = recognise(pieces);
    ASSERT_EQ(recognised.result, RTNORM);

    CLiangJYCom builder;
    // The builder is given the support object that recognition made, not the beam; the last check
    // of the test shows that a beam's id answers 0.
    ASSERT_EQ(builder.GetKuaBorders(recognised.zzId), 1);
    ASSERT_EQ(builder.m_arrKuaBorder.GetSize(), 2);
    EXPECT_THAT(builder.m_arrKuaBorder[0].GetPointBegin(), NearPoint(0, 0));
    EXPECT_THAT(builder.m_arrKuaBorder[0].GetPointEnd(), NearPoint(6000, 0));
    EXPECT_THAT(builder.m_arrKuaBorder[1].GetPointEnd(), NearPoint(12000, 0));
    EXPECT_EQ(builder.m_arrKuaBorder[1].GetAttachObj(), beam);
    // Both spans end on columns, so no cantilever bit is set.
    EXPECT_EQ(builder.m_arrKuaBorder[1].GetTag1(), 0);
    // The two spans lie on one drawn beam, which must be listed once and not once per span.
    ASSERT_EQ(builder.m_arrLiangId.length(), 1);
    EXPECT_EQ(builder.m_arrLiangId[0], beam);
    EXPECT_EQ(builder.m_arrLiangBorder.GetSize(), 1);
    EXPECT_TRUE(builder.m_arrLiangId2.isEmpty());

    EXPECT_EQ(CLiangJYCom().GetKuaBorders(beam), 0) << "a beam is no support object";
}

class LiangJYComDeleteTest : public LiangJYComTest {
protected:
    // Each deletion starts from vertical haunches marked 2, then 1 and 2, then 1. The command line
    // is cleared after the build, so that the prompts counted later belong to the deletion alone.
    void SetUp() override
    {
        LiangJYComTest::SetUp();
        columns = {pole(0, 0), pole(6000, 0), pole(12000, 0)};
        beam = plainBeam({0, 0, 0}, {12000, 0, 0});
        build(beam, 0, 2, 0, {3000, 0, 0});
        tessarel::cad::clearCommandLine();
    }
    std::vector<AcDbObjectId> columns;
    AcDbObjectId beam;
};

TEST_F(LiangJYComDeleteTest, EnterRemovesEveryHaunchOfThePickedBeam)
{
    // The first line answers the question of how to delete and the second picks the beam. The pick
    // is in the second span, yet the haunches of the first must go too.
    queue({L"", pickLine(beam, L"9000,0")});
    EXPECT_EQ(CLiangJYCom().DeleteJiaYe(), 1);
    EXPECT_TRUE(haunchesOf(beam).empty());
    // Each question is expected exactly once, so asking again after a valid answer would fail
    // here.
    EXPECT_EQ(count(tessarel::cad::commandLine(), L"\n 请选择加腋的删除方式[整根梁(A)/某跨梁(B)]<默认（A）>:"), 1u);
    EXPECT_EQ(count(tessarel::cad::commandLine(), L"\n请选择框架梁/地框梁:"), 1u);
}

TEST_F(LiangJYComDeleteTest, SpanRemovesOnlyTheHaunchesOfThePickedSpan)
{
    queue({L"B", pickLine(beam, L"9000,0")});
    EXPECT_EQ(CLiangJYCom().DeleteJiaYe(), 1);
    // The pick at 9000 is in the span from 6000 to 12000. That span's marks, 2 at the middle
    // column and 1 at the last, are removed, and the middle column keeps the 1 of the span before.
    EXPECT_THAT(marksAt(beam, columns), ElementsAre(IntList{2}, IntList{1}, IntList{}));
}

TEST_F(LiangJYComDeleteTest, AnyOtherAnswerSaysSoAndRemovesNothing)
{
    // No pick is queued, so the command has to end at the first question.
    queue({L"<esc>"});
    EXPECT_EQ(CLiangJYCom().DeleteJiaYe(), 0);
    EXPECT_EQ(count(tessarel::cad::commandLine(), L"\n无有效命令！请按提示输入！\n"), 1u);
    // The size counts columns that have haunches, not haunches: three columns, though the middle
    // one holds two marks.
    EXPECT_EQ(haunchesOf(beam).size(), 3u);
}

// The columns' order along a beam and the faces across it: the same answers as the stable sort
// and as tessarel::geo::isPerpendicular(face, beam, 1.0) on every case.
TEST(LiangJYComOrder, SortAlong_OrdersAsTheStableSortDoes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Besides empty, sorted and reversed lists there are keys that compare equal, 0.0 and -0.0
    // among them. Those must keep the order in which they came.
    std::vector<std::vector<double>> cases = {
        {},
        {5},
        {1, 2},
        {2, 1},
        {3, 3},
        {0.0, -0.0, 0.0},
        {3, 1, 2, 1, 3, 1},
        {-inf, inf, 0, -inf},
        {1, nan, 0},
        {nan},
        {1e300, -1e300, 1e-300, -1e-300},
    };
    // The seed is fixed, so every run sorts the same lists and a failing one can be found again.
    unsigned seed = 11;
    for (std::size_t size : {5u, 15u, 16u, 17u, 40u})
        for (int round = 0; round < 20; ++round) {
            std::vector<double> keys;
            for (std::size_t i = 0; i < size; ++i) {
                seed = seed * 1103515245u + 12345u;
                // Only seven values are possible, so lists of eight or more keys are certain to
                // hold equal ones. In even rounds the factor -0.5 reverses the order of size and
                // turns 0 into -0.0.
                keys.push_back(static_cast<double>((seed >> 16) % 7) * (round % 2 ? 1.0 : -0.5));
            }
            cases.push_back(keys);
        }
    for (const std::vector<double>& keys : cases) {
        std::vector<CLiangJYCom::Placed> placed, expected;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            AcDbObjectId id;
            // The id records the place in the input, from 1 up. Without it an exchange of two
            // equal keys could not be seen.
            id.setFromOldId(static_cast<std::int64_t>(i + 1));
            placed.push_back({id, keys[i]});
        }
        expected = placed;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const CLiangJYCom::Placed& a, const CLiangJYCom::Placed& b) { return a.along < b.along; });
        CLiangJYCom::SortAlong(placed);
        ASSERT_EQ(placed.size(), expected.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].column, expected[i].column) << "size " << keys.size() << " at " << i;
            // The bytes are compared because == cannot do it: it holds 0.0 and -0.0 equal, and a
            // NaN unequal to itself.
            EXPECT_EQ(std::memcmp(&placed[i].along, &expected[i].along, sizeof(double)), 0) << i;
        }
    }
}

TEST(LiangJYComOrder, IsAcross_AnswersAsThePerpendicularTestWithinTheBand)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const double pi = 3.141592653589793;
    for (const CLiangJYCom::RightAngleBand& band : {CLiangJYCom::kAcross, CLiangJYCom::kSquare}) {
        SCOPED_TRACE(band.tol);
        // The tangent is kept beside the angle in each band, so a change to `tol` needs the
        // matching `tanTol`; they may differ only by rounding.
        EXPECT_NEAR(band.tanTol, std::tan(band.tol), 1e-15 * band.tanTol);
        // Among the ordinary directions are a vertical one, a zero vector, and lengths of 1e-200
        // and 1e200, whose squares underflow to 0 and overflow to infinity. The quick test has to
        // answer as the general one does there too.
        std::vector<AcGeVector3d> beams = {{1, 0, 0}, {0, 1, 0}, {0.6, 0.8, 0}, {-3, 4, 0}, {1, 1, 1e-3}, {0, 0, 1},
                                           {1e-200, 0, 0}, {1e200, 1e200, 0}, {0, 0, 0}, {nan, 1, 0}, {inf, 0, 0}};
        std::vector<AcGeVector3d> faces = {{0, 0, 0}, {nan, 0, 0}, {0, inf, 0}, {1e-300, 1e-300, 0}, {0, 0, 1}};
        // Every direction round the plan, finely near the band's edges (a right angle plus or
        // minus the band), scaled from tiny to huge, and a little out of the plan.
        std::vector<double> angles;
        // The steps are half a degree, 720 of them for the full circle.
        for (int i = 0; i < 720; ++i)
            angles.push_back(i * pi / 360.0);
        // The four values are the two edges of the band around 90 degrees and the two around 270,
        // measured from the x axis. The offsets are fractions of the band, so a narrow band is
        // probed as closely as a wide one.
        for (double edge : {pi / 2 - band.tol, pi / 2 + band.tol, -pi / 2 + band.tol, 3 * pi / 2 - band.tol})
            for (double off : {-1e-2, -1e-3, -1e-5, -1e-6, -1e-12, 0.0, 1e-12, 1e-6, 1e-5, 1e-3, 1e-2})
                angles.push_back(edge + off * band.tol);
        for (double a : angles)
            for (double scale : {1e-150, 1.0, 6000.0, 1e150})
                for (double z : {0.0, 0.3, 1e-4})
                    faces.push_back(AcGeVector3d(std::cos(a), std::sin(a), z) * scale);
        int across = 0;
        for (const AcGeVector3d& beam : beams)
            for (const AcGeVector3d& face : faces) {
                const bool expected = tessarel::geo::isPerpendicular(face, beam, band.tol);
                // A true answer adds one. The count must end above 0 for each band, or a test that
                // always said no would pass.
                across += expected;
                EXPECT_EQ(CLiangJYCom::IsAcross(face, beam, band), expected)
                    << "face (" << face.x << ", " << face.y << ", " << face.z << ") beam (" << beam.x << ", " << beam.y
                    << ", " << beam.z << ")";
            }
        EXPECT_GT(across, 0);
    }
}

// The promise goes one way only. A yes from SurelyCrosses must be borne out by IntersectWith with
// a tolerance of 1.0, at the same point; a no claims nothing, so a pair that does cross may still
// be declined.
TEST(LiangJYComOrder, SurelyCrosses_OnlyWhereTheIntersectionFindsAPoint)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Pair {
        const char* name;
        CGeBorder line, face;
    };
    auto border = [](double x0, double y0, double x1, double y1, double bulge = 0.0, double z = 0.0) {
        return CGeBorder(AcGePoint3d(x0, y0, z), AcGePoint3d(x1, y1, z), bulge);
    };
    // The names tell where each pair lies against the face's end, the tolerance of 1.0 or the
    // margin, not which answer is expected. Arcs, a face of no length, far coordinates and a NaN
    // are there because a wrong yes would be most likely to show on them.
    const std::vector<Pair> pairs = {
        {"through the middle", border(0, 0, 6000, 0), border(250, -250, 250, 250)},
        {"from the column's middle out", border(0, 0, 6000, 0), border(-250, -250, -250, 250)},
        {"near the face's end", border(0, 0, 6000, 0), border(250, -0.005, 250, 250)},
        {"a hair past the face's end", border(0, 0, 6000, 0), border(250, 1e-7, 250, 250)},
        {"half a tolerance past the face's end", border(0, 0, 6000, 0), border(250, 0.5, 250, 250)},
        {"past the tolerance", border(0, 0, 6000, 0), border(250, 1.5, 250, 250)},
        {"ending on the face", border(-6000, 0, 250, 0), border(250, -250, 250, 250)},
        {"ending half a tolerance short", border(-6000, 0, 249.5, 0), border(250, -250, 250, 250)},
        {"ending just past the margin", border(-6000, 0, 250.02, 0), border(250, -250, 250, 250)},
        {"through the face's end", border(0, -250, 500, 250), border(250, 0, 250, 250)},
        {"at a shallow angle", border(0, 0, 6000, 20), border(0, 10, 6000, 10)},
        {"parallel", border(0, 0, 6000, 0), border(0, 0.5, 6000, 0.5)},
        {"along it", border(0, 0, 6000, 0), border(100, 0, 300, 0)},
        {"slanted", border(0, 0, 6000, 4000), border(3000, 1000, 2000, 3000)},
        {"an arc face", border(0, 0, 6000, 0), border(250, -250, 250, 250, 0.3)},
        {"an arc line", border(0, 0, 6000, 0, 0.1), border(250, -250, 250, 250)},
        {"a face of no length", border(0, 0, 6000, 0), border(250, 0, 250, 0)},
        {"raised line", border(0, 0, 6000, 0, 0.0, 3000.0), border(250, -250, 250, 250)},
        {"far out", border(3e7, 0, 3e7 + 6000, 0), border(3e7 + 250, -250, 3e7 + 250, 250)},
        {"beyond sure sums", border(2e8, 0, 2e8 + 6000, 0), border(2e8 + 250, -250, 2e8 + 250, 250)},
        {"no number", border(0, 0, nan, 0), border(250, -250, 250, 250)},
    };
    int sure = 0;
    auto check = [&](const char* name, const CGeBorder& line, const CGeBorder& face) {
        AcGePoint3d at;
        // A declined pair leaves without any check and is not counted in `sure`.
        if (!CLiangJYCom::SurelyCrosses(line, face, at))
            return;
        ++sure;
        int count = 0;
        AcGePoint3dArray pts;
        // When no point is found the assertion leaves the lambda, so `pts[0]` below is not read
        // from an empty array.
        ASSERT_GT(line.IntersectWith(face, count, pts, 1.0), 0) << name;
        EXPECT_LE(at.distanceTo(pts[0]), 1e-6) << name;
        // The height has to match exactly, which matters for the raised line: it is at 3000 while
        // its face is at 0.
        EXPECT_EQ(at.z, pts[0].z) << name;
    };
    for (const Pair& pair : pairs) {
        check(pair.name, pair.line, pair.face);
        // Line and face change places, and below the line runs backwards, since the promise must
        // not depend on the order or direction of the borders.
        check(pair.name, pair.face, pair.line);
        CGeBorder back = pair.line;
        back.Reverse();
        check(pair.name, back, pair.face);
    }
    // Faces about a beam's end and along it, at random, and beams ending a fraction of the margin
    // off a face.
    unsigned seed = 5;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        // Sixteen bits of the seed give a number from 0 to 1, both ends included.
        return static_cast<double>((seed >> 8) & 0xffff) / 65535.0;
    };
    for (int i = 0; i < 2000; ++i) {
        // The face's middle is within 300 of the origin each way, and every random line below
        // starts at the origin, so many faces lie about the line's end.
        const double x = 600 * next() - 300, y = 600 * next() - 300, angle = 6.283185307179586 * next();
        const double half = 300 * next();
        const CGeBorder face(AcGePoint3d(x - half * std::cos(angle), y - half * std::sin(angle), 0),
                             AcGePoint3d(x + half * std::cos(angle), y + half * std::sin(angle), 0), 0.0);
        check("random", border(0, 0, 6000 * next() - 3000, 600 * next() - 300), face);
        // The line stops at 250 plus or minus 0.025, that is, just short of the face at 250 or
        // just past it.
        check("random, ending at the face", border(-3000, 100 * next(), 250 + (next() - 0.5) * 0.05, 0), border(250, -250, 250, 250));
    }
    // Since declined pairs are skipped, a function that always declined would pass every check
    // above; more than 500 sure answers are required to rule that out.
    EXPECT_GT(sure, 500);
}

} // namespace
