// The layering check of slab bars: pieces covered by too many bars of one kind and direction,
// double-layer two-way bars, their overlap with other bars, chairs repeated, and the grouping
// of bars by slab level.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

#include <gmock/gmock.h>

#include "cad/AcDbExtents.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "cad/AcedCommandLine.h"
#include "slab/CheckBanJinOverSCSX.h"
#include "slab/tests/SlabCommandFloor.h"

namespace {

using ::testing::UnorderedElementsAreArray;
using Check = CCheckBanJinOverSCSX;

// Sibling modules copy a check; what it keeps during one must not make it uncopyable.
static_assert(std::is_copy_constructible_v<Check> && std::is_copy_assignable_v<Check>);

class CheckBanJinOverSCSXTest : public SlabCommandFloor {
protected:
    void SetUp() override
    {
        SlabCommandFloor::SetUp();
        slabCom = component(401);
        square = slab(slabCom, rect(0, 0, 3000, 3000));
    }
    // A straight bar over the outline, from begin to end.
    AcDbObjectId bar(int comType, const std::vector<tessarel::suite::BuilderVertex>& outline, AcGePoint3d begin,
                     AcGePoint3d end)
    {
        AcDbPolyline poly;
        polyOf(outline, poly);
        AcDbObjectId id;
        EXPECT_EQ(logic().CreateBanJin(poly, comOf(comType), begin, end, 0.0, id), 1);
        return id;
    }
    // Bars along X and Y through the middle of the square at x0.
    AcDbObjectId xBar(int comType, const std::vector<tessarel::suite::BuilderVertex>& outline, double x0 = 0)
    {
        return bar(comType, outline, {x0, 1500, 0}, {x0 + 3000, 1500, 0});
    }
    AcDbObjectId yBar(int comType, const std::vector<tessarel::suite::BuilderVertex>& outline, double x0 = 0)
    {
        return bar(comType, outline, {x0 + 1500, 0, 0}, {x0 + 1500, 3000, 0});
    }
    // Each case of a table gets its own square slab, apart from the others.
    static double caseX(int i) { return 10000.0 * (i + 1); }
    int comOf(int type)
    {
        auto found = coms.find(type);
        return found != coms.end() ? found->second : coms[type] = component(type);
    }
    static std::vector<SLPubFun::ErrorInfo> slabFindings()
    {
        std::vector<SLPubFun::ErrorInfo> errors;
        Check().CheckBanJinOverSCSX(errors, acdbHostApplicationServices()->workingDatabase());
        return errors;
    }
    // The findings about the bars only.
    static std::vector<SLPubFun::ErrorInfo> findingsOf(const std::vector<AcDbObjectId>& bars)
    {
        std::vector<SLPubFun::ErrorInfo> own;
        for (const SLPubFun::ErrorInfo& e : slabFindings())
            if (std::find(bars.begin(), bars.end(), e.ids[0]) != bars.end())
                own.push_back(e);
        return own;
    }
    static std::vector<AcDbObjectId> idsOf(const SLPubFun::ErrorInfo& info)
    {
        return {info.ids.begin(), info.ids.end()};
    }

    std::map<int, int> coms;
    int slabCom = 0;
    AcDbObjectId square;
};

TEST_F(CheckBanJinOverSCSXTest, CoveredPieces_TooManyBarsOfOneDirectionGiveOneFindingWithTheirIds)
{
    struct Case {
        const char* what;
        std::vector<std::vector<double>> xOutlines, yOutlines; // bottom bars along X and Y
        std::vector<double> slanted;                           // degrees from X, over the slab
        size_t findings;
    };
    const std::vector<double> whole = {0, 0, 3000, 3000};
    const Case cases[] = {
        {"one bar", {whole}, {}, {}, 0},
        {"one along X and one along Y", {whole}, {whole}, {}, 0},
        {"two along X", {whole, whole}, {}, {}, 1},
        {"a bar at 44 degrees counts as X", {whole}, {}, {44}, 1},
        {"a bar at 46 degrees counts as Y", {whole}, {}, {46}, 0},
        {"common piece of exactly 300000", {{0, 0, 1000, 1000}, {700, 0, 1700, 1000}}, {}, {}, 1},
        {"common piece slightly smaller", {{0, 0, 1000, 1000}, {700.5, 0, 1700, 1000}}, {}, {}, 0},
        {"two along each axis: two findings", {whole, whole}, {whole, whole}, {}, 2},
    };
    std::vector<std::vector<AcDbObjectId>> made;
    for (const Case& c : cases) {
        const double x0 = caseX(static_cast<int>(made.size()));
        slab(slabCom, rect(x0, 0, x0 + 3000, 3000));
        std::vector<AcDbObjectId> xs, all;
        for (const auto& r : c.xOutlines)
            xs.push_back(xBar(1101, rect(x0 + r[0], r[1], x0 + r[2], r[3]), x0));
        for (const auto& r : c.yOutlines)
            all.push_back(yBar(1101, rect(x0 + r[0], r[1], x0 + r[2], r[3]), x0));
        for (double degrees : c.slanted) {
            const double a = degrees * M_PI / 180.0;
            xs.push_back(bar(1101, rect(x0, 0, x0 + 3000, 3000),
                             {x0 + 1500 - 1000 * cos(a), 1500 - 1000 * sin(a), 0},
                             {x0 + 1500 + 1000 * cos(a), 1500 + 1000 * sin(a), 0}));
        }
        all.insert(all.end(), xs.begin(), xs.end());
        made.push_back(all);
        if (c.findings == 1)
            made.back() = xs;
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const auto errors = findingsOf(made[i]);
        ASSERT_EQ(errors.size(), c.findings);
        for (const auto& e : errors)
            EXPECT_EQ(e.text, CString(L"板筋超过双层双向"));
        if (c.findings == 1) {
            EXPECT_THAT(idsOf(errors[0]), UnorderedElementsAreArray(made[i]));
        }
    }
}

TEST_F(CheckBanJinOverSCSXTest, BothDirectionsOverOnePiece_TwoFindingsOneArea)
{
    AcDbObjectIdArray bars;
    for (int i = 0; i < 2; ++i) {
        bars.append(xBar(1101, rect(0, 0, 3000, 3000)));
        bars.append(yBar(1101, rect(0, 0, 3000, 3000)));
    }
    CArray<CGeArea> areas;
    EXPECT_EQ(Check().CheckBanJinOverSCSX(bars, AcDbObjectIdArray(), 1101, Check::eDirc_XY, areas), 1);
    EXPECT_EQ(areas.GetSize(), 1);
    EXPECT_EQ(Check().CheckBanJinOverSCSX(ids({bars[0]}), AcDbObjectIdArray(), 1101), 0);
}

// One read of each bar sorts it onto X and onto Y as the one-axis question does for each: bars
// at angles about both axes and the diagonals, both ways, within each tolerance and just past
// it, with a slab in the list (no bar) and a bar listed twice.
TEST_F(CheckBanJinOverSCSXTest, BarsOnXAndY_ThoseTheOneAxisQuestionGivesForEach)
{
    AcDbObjectIdArray list;
    for (double degrees : {0.0, 3.0, 5.5, 30.0, 44.9, 45.0, 45.1, 60.0, 87.0, 90.0, 93.0, 135.0, 180.0, 184.0, 225.0,
                           270.0, 315.0, 359.0}) {
        const double a = degrees / 180.0 * std::numbers::pi;
        const AcGePoint3d begin(1500, 1500, 0);
        const AcGeVector3d along(std::cos(a), std::sin(a), 0);
        list.append(bar(1101, rect(0, 0, 3000, 3000), begin, begin + 1000.0 * along));
    }
    list.append(square);
    list.append(list[1]);
    for (int angle : {5, 45}) {
        SCOPED_TRACE(angle);
        AcDbObjectIdArray xs, ys, alongX, alongY;
        alongX.append(square); // what the answer holds before is replaced
        Check().GetBanJinOnDirc(list, Check::eDirc_X, xs, angle);
        Check().GetBanJinOnDirc(list, Check::eDirc_Y, ys, angle);
        Check().GetBanJinOnXAndY(list, alongX, alongY, angle);
        EXPECT_FALSE(xs.isEmpty());
        EXPECT_FALSE(ys.isEmpty());
        auto items = [](const AcDbObjectIdArray& ids) { return std::vector<AcDbObjectId>(ids.begin(), ids.end()); };
        EXPECT_EQ(items(alongX), items(xs));
        EXPECT_EQ(items(alongY), items(ys));
    }
}

// The answer of a list of bars is the one of its order, whichever order the bars were made in:
// each case lists the bars of one square, made in a fixed order, and the same bars of a second
// square, made in the order the list first names them; the pieces found and the entities named
// on the command line (what is no member) match between the two, in the same order.
TEST_F(CheckBanJinOverSCSXTest, ListOrder_TheAnswerOfTheListsOrderWhateverOrderTheBarsWereMadeIn)
{
    // Bars along X over strips of the square, and two lines linked to its slab.
    const std::vector<std::vector<double>> strips = {{0, 0, 2000, 3000}, {1000, 0, 3000, 3000}, {0, 0, 3000, 3000}};
    constexpr int kLines = 2;
    struct Case {
        const char* what;
        std::vector<int> listed; // 0 .. 2 the strips' bars, 3 and 4 the lines
    };
    const Case cases[] = {
        {"made order", {0, 1, 2, 3, 4}},
        {"reversed", {4, 3, 2, 1, 0}},
        {"shuffled", {2, 0, 3, 1, 4}},
        {"a line first, another last", {3, 1, 0, 2, 4}},
        {"one bar listed twice", {1, 2, 1, 0}},
    };
    for (size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(cases[c].what);
        const std::vector<int>& listed = cases[c].listed;
        // Each thing of one square, made in the given order.
        auto makeSquare = [&](double x0, const std::vector<int>& order) {
            const AcDbObjectId host = slab(slabCom, rect(x0, 0, x0 + 3000, 3000));
            std::vector<AcDbObjectId> made(strips.size() + kLines);
            for (int k : order) {
                if (!made[k].isNull())
                    continue;
                if (k < static_cast<int>(strips.size())) {
                    const std::vector<double>& r = strips[k];
                    made[k] = xBar(1101, rect(x0 + r[0], r[1], x0 + r[2], r[3]), x0);
                } else {
                    auto* line = new AcDbLine(AcGePoint3d(x0, 100.0 * k, 0), AcGePoint3d(x0 + 3000, 100.0 * k, 0));
                    EXPECT_EQ(SLPubFun::AppendToDb(line, made[k], acdbHostApplicationServices()->workingDatabase()), 1);
                    logic().SetBanOnBanJin(made[k], ids({host}));
                }
            }
            AcDbObjectIdArray list;
            for (int k : listed)
                list.append(made[k]);
            return list;
        };
        const double fixedX = caseX(static_cast<int>(2 * c)), listedX = caseX(static_cast<int>(2 * c + 1));
        const AcDbObjectIdArray fixedList = makeSquare(fixedX, {0, 1, 2, 3, 4});
        const AcDbObjectIdArray listedList = makeSquare(listedX, listed);
        struct Answer {
            int found = 0;
            std::vector<double> pieces; // each piece's extents, relative to its square
            std::wstring named;         // the entities named, as the list's positions
        };
        auto answer = [&](const AcDbObjectIdArray& list, double x0) {
            Answer a;
            const size_t printedBefore = tessarel::cad::commandLine().size();
            CArray<CGeArea> areas;
            a.found = Check().CheckBanJinOverSCSX(list, AcDbObjectIdArray(), 1101, Check::eDirc_XY, areas);
            for (INT_PTR i = 0; i < areas.GetSize(); ++i) {
                AcDbExtents ext;
                EXPECT_EQ(areas[i].getGeomExtents(ext), Acad::eOk);
                a.pieces.insert(a.pieces.end(), {ext.minPoint().x - x0, ext.minPoint().y, ext.maxPoint().x - x0,
                                                 ext.maxPoint().y});
            }
            const std::wstring printed = tessarel::cad::commandLine().substr(printedBefore);
            for (size_t at = 0; at < printed.size();) {
                const size_t end = printed.find(L'\n', at);
                const std::wstring line = printed.substr(at, end - at);
                for (int i = 0; i < list.length(); ++i)
                    if (!line.empty() && line == handleText(list[i]))
                        a.named += std::to_wstring(i) + L" ";
                at = end == std::wstring::npos ? printed.size() : end + 1;
            }
            return a;
        };
        const Answer fixed = answer(fixedList, fixedX), inOrder = answer(listedList, listedX);
        EXPECT_EQ(fixed.found, 1);
        EXPECT_EQ(fixed.found, inOrder.found);
        EXPECT_FALSE(fixed.pieces.empty());
        EXPECT_EQ(fixed.pieces, inOrder.pieces);
        const bool linesListed = std::any_of(listed.begin(), listed.end(), [&](int k) { return k >= 3; });
        EXPECT_EQ(fixed.named.empty(), !linesListed) << "the lines listed are named";
        EXPECT_EQ(fixed.named, inOrder.named);
    }
}

// Two groups of one check (the bars of two slabs at two levels, over one square) give the pieces
// each gives checked alone, to the bit, whether their bars' outlines are the same shapes in the
// same order (one analysis serves both), the same in another order, or shapes as many but other.
TEST_F(CheckBanJinOverSCSXTest, TwoGroups_EachGivesThePiecesItGivesAlone)
{
    using Strips = std::vector<std::vector<double>>; // bars along X over x0 + [a, b] x [c, d]
    struct Case {
        const char* what;
        Strips lower, upper;
    };
    const Case cases[] = {
        {"the same shapes in the same order", {{0, 0, 3000, 3000}, {0, 0, 3000, 3000}},
         {{0, 0, 3000, 3000}, {0, 0, 3000, 3000}}},
        {"the same shapes in another order", {{0, 0, 2000, 3000}, {1000, 0, 3000, 3000}},
         {{1000, 0, 3000, 3000}, {0, 0, 2000, 3000}}},
        {"as many shapes, other ones", {{0, 0, 2000, 3000}, {1000, 0, 3000, 3000}},
         {{0, 0, 3000, 3000}, {0, 0, 1500, 3000}}},
    };
    for (size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(cases[c].what);
        const double x0 = caseX(static_cast<int>(c));
        const AcDbObjectId lowerSlab = slab(slabCom, rect(x0, 0, x0 + 3000, 3000));
        const AcDbObjectId upperSlab = slab(slabCom, rect(x0, 0, x0 + 3000, 3000), {500.0, {}, false});
        auto barsOn = [&](AcDbObjectId host, const Strips& strips) {
            AcDbObjectIdArray bars;
            for (const std::vector<double>& r : strips) {
                bars.append(xBar(1101, rect(x0 + r[0], r[1], x0 + r[2], r[3]), x0));
                logic().SetBanOnBanJin(bars.last(), ids({host}));
            }
            return bars;
        };
        const AcDbObjectIdArray lower = barsOn(lowerSlab, cases[c].lower), upper = barsOn(upperSlab, cases[c].upper);
        // Every piece's borders, their ends' coordinates to the bit.
        auto bitsOf = [](const CArray<CGeArea>& areas) {
            std::vector<std::uint64_t> bits;
            for (INT_PTR i = 0; i < areas.GetSize(); ++i)
                for (int b = 0; b < areas[i].GetBorderCount(); ++b)
                    for (const AcGePoint3d& p : {areas[i].GetBorder(b).GetPointBegin(), areas[i].GetBorder(b).GetPointEnd()})
                        for (double v : {p.x, p.y, p.z})
                            bits.push_back(std::bit_cast<std::uint64_t>(v));
            return bits;
        };
        AcDbObjectIdArray both = lower;
        both.append(upper);
        CArray<CGeArea> together, alone;
        const int foundTogether = Check().CheckBanJinOverSCSX(both, AcDbObjectIdArray(), 1101, Check::eDirc_XY, together);
        const int foundLower = Check().CheckBanJinOverSCSX(lower, AcDbObjectIdArray(), 1101, Check::eDirc_XY, alone);
        const int foundUpper = Check().CheckBanJinOverSCSX(upper, AcDbObjectIdArray(), 1101, Check::eDirc_XY, alone);
        EXPECT_EQ(foundLower, 1);
        EXPECT_EQ(foundTogether, foundLower | foundUpper);
        EXPECT_EQ(bitsOf(together), bitsOf(alone));
    }
}

// Outlines holding a NaN are grouped as an ordered map of every listed bar's key groups them (a
// NaN compares equal to anything there): the whole bar, a NaN one, a narrower one twice and the
// NaN one again give the findings they gave when each bar's key was numbered in the list's order.
TEST_F(CheckBanJinOverSCSXTest, RepeatedShapes_OutlinesHoldingANaN_GroupedAsEveryBarsKeyInTurn)
{
    for (int corner : {0, 1}) {
        SCOPED_TRACE(corner);
        const double x0 = caseX(corner);
        slab(slabCom, rect(x0, 0, x0 + 3000, 3000));
        const auto whole = rect(x0, 0, x0 + 3000, 3000), narrower = rect(x0, 0, x0 + 2000, 3000);
        auto notANumber = whole;
        notANumber[static_cast<size_t>(corner)].pt.x = std::numeric_limits<double>::quiet_NaN();
        const std::vector<AcDbObjectId> bars = {xBar(1101, whole, x0), xBar(1101, notANumber, x0), xBar(1101, narrower, x0),
                                                xBar(1101, narrower, x0), xBar(1101, notANumber, x0)};
        std::vector<std::vector<int>> found;
        for (const SLPubFun::ErrorInfo& e : findingsOf(bars)) {
            std::vector<int> at;
            for (const AcDbObjectId& id : idsOf(e))
                at.push_back(static_cast<int>(std::find(bars.begin(), bars.end(), id) - bars.begin()));
            found.push_back(at);
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, (std::vector<std::vector<int>>{{0, 1}, {0, 1, 2, 3, 4}}));
    }
}

// Many bars over a few shapes, the same shape coming again after others: the answer (findings
// and every piece's borders, to the bit relative to the square) of a list is the one of the same
// bars made in the list's order, whatever order they were made (and so read) in. Shapes: strips
// over the square, two that differ in their last vertex only, and one with an arc.
TEST_F(CheckBanJinOverSCSXTest, RepeatedShapes_TheAnswerOfTheListWhateverOrderTheBarsWereMadeIn)
{
    using Outline = std::vector<tessarel::suite::BuilderVertex>;
    auto shapeAt = [](int shape, double x0) -> Outline {
        switch (shape) {
        case 0: return rect(x0, 0, x0 + 3000, 3000);
        case 1: return rect(x0, 0, x0 + 2000, 3000);
        case 2: return rect(x0 + 1000, 0, x0 + 3000, 3000);
        case 3: return {{{x0, 0, 0}}, {{x0 + 3000, 0, 0}}, {{x0 + 3000, 3000, 0}}, {{x0, 2999, 0}}};
        default: return {{{x0, 0, 0}, 0.25}, {{x0 + 3000, 0, 0}}, {{x0 + 3000, 3000, 0}}, {{x0, 3000, 0}}};
        }
    };
    struct Case {
        const char* what;
        std::vector<int> shapes; // each listed bar's shape
        std::vector<int> made;   // the order the bars are made in, as list positions
    };
    const Case cases[] = {
        {"made in the list's order", {0, 1, 0, 2, 1, 0}, {0, 1, 2, 3, 4, 5}},
        {"made in reverse", {0, 1, 0, 2, 1, 0}, {5, 4, 3, 2, 1, 0}},
        {"shapes apart in their last vertex, shuffled", {3, 0, 3, 0, 1, 3}, {4, 0, 5, 2, 1, 3}},
        {"an arc among them, made first", {0, 4, 1, 4, 0, 2, 4}, {3, 1, 6, 0, 2, 5, 4}},
        {"one shape made again between others", {2, 2, 1, 2, 0, 2}, {2, 4, 0, 5, 1, 3}},
        // Pieces under one bar are no finding: the shapes' counts tell which bars cover which.
        {"two bars over one strip, one over the other, made first", {1, 1, 2}, {2, 0, 1}},
        {"the same, listed the other way", {2, 1, 1}, {1, 2, 0}},
        {"three strips of one, two and three bars", {2, 1, 4, 1, 4, 4}, {5, 3, 1, 0, 2, 4}},
    };
    auto bitsOf = [](const CArray<CGeArea>& areas, double x0) {
        std::vector<std::uint64_t> bits;
        for (INT_PTR i = 0; i < areas.GetSize(); ++i)
            for (int b = 0; b < areas[i].GetBorderCount(); ++b) {
                const CGeBorder& border = areas[i].GetBorder(b);
                for (const AcGePoint3d& p : {border.GetPointBegin(), border.GetPointEnd()})
                    for (double v : {p.x - x0, p.y, p.z})
                        bits.push_back(std::bit_cast<std::uint64_t>(v));
                bits.push_back(std::bit_cast<std::uint64_t>(border.GetBulge()));
            }
        return bits;
    };
    for (size_t c = 0; c < std::size(cases); ++c) {
        const Case& k = cases[c];
        SCOPED_TRACE(k.what);
        auto answerOf = [&](double x0, const std::vector<int>& made) {
            slab(slabCom, rect(x0, 0, x0 + 3000, 3000));
            AcDbObjectIdArray list;
            list.setLogicalLength(static_cast<int>(k.shapes.size()));
            for (int at : made)
                list[at] = xBar(1101, shapeAt(k.shapes[static_cast<size_t>(at)], x0), x0);
            CArray<CGeArea> areas;
            const int found = Check().CheckBanJinOverSCSX(list, AcDbObjectIdArray(), 1101, Check::eDirc_XY, areas);
            return std::pair{found, bitsOf(areas, x0)};
        };
        std::vector<int> inOrder(k.shapes.size());
        for (size_t i = 0; i < inOrder.size(); ++i)
            inOrder[i] = static_cast<int>(i);
        const auto expected = answerOf(caseX(static_cast<int>(2 * c)), inOrder);
        const auto scrambled = answerOf(caseX(static_cast<int>(2 * c + 1)), k.made);
        EXPECT_EQ(expected.first, 1);
        EXPECT_FALSE(expected.second.empty());
        EXPECT_EQ(scrambled.first, expected.first);
        EXPECT_EQ(scrambled.second, expected.second);
    }
}

TEST_F(CheckBanJinOverSCSXTest, DoubleLayerBars_TwoOverOnePieceOrAnOtherBarOverMoreThanFivePercent)
{
    struct Case {
        const char* what;
        int scsxBars;
        double bottomWidth; // 0: no bottom bar
        size_t findings;
    };
    // The shrunk outline is 2990 square; a bottom bar 154.5 wide covers 149.5 x 2990 of it, 5 %.
    const Case cases[] = {
        {"one double-layer bar", 1, 0, 0},
        {"two, one along X and one along Y", 2, 0, 1},
        {"overlapped over exactly 5 %", 1, 154.5, 0},
        {"overlapped over more", 1, 200, 1},
    };
    std::vector<std::vector<AcDbObjectId>> made;
    for (const Case& c : cases) {
        const double x0 = caseX(static_cast<int>(made.size()));
        slab(slabCom, rect(x0, 0, x0 + 3000, 3000));
        std::vector<AcDbObjectId> expected;
        expected.push_back(xBar(1104, rect(x0, 0, x0 + 3000, 3000), x0));
        if (c.scsxBars == 2)
            expected.push_back(yBar(1104, rect(x0, 0, x0 + 3000, 3000), x0));
        if (c.bottomWidth > 0)
            expected.push_back(yBar(1101, rect(x0, 0, x0 + c.bottomWidth, 3000), x0));
        made.push_back(expected);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const auto errors = findingsOf(made[i]);
        ASSERT_EQ(errors.size(), cases[i].findings);
        if (cases[i].findings) {
            EXPECT_EQ(idsOf(errors[0]), made[i]) << "the double-layer bar first";
        }
    }
}

// Each bar over a double-layer bar is judged on its own overlap, also beside bars of the same
// outline (the slab's) and between bars whose outlines differ only in width.
TEST_F(CheckBanJinOverSCSXTest, DoubleLayerBar_EachOtherBarJudgedOnItsOwnOverlap)
{
    const double x0 = caseX(0);
    slab(slabCom, rect(x0, 0, x0 + 3000, 3000));
    const AcDbObjectId scsx = xBar(1104, rect(x0, 0, x0 + 3000, 3000), x0);
    // Each bar's kind, width and whether it is found: the shrunk outline is 2990 square, so
    // 154.5 wide covers 5 % of it, 200 more.
    const struct {
        const char* what;
        int comType;
        double width;
        bool found;
    } others[] = {
        {"bottom bar over the slab", 1101, 3000, true},  {"bottom bar over 5 %", 1101, 154.5, false},
        {"bottom bar over more", 1101, 200, true},         {"bottom bar over the slab again", 1101, 3000, true},
        {"another over 5 %", 1101, 154.5, false},          {"top bar over the slab", 1102, 3000, true},
        {"top bar over 5 % after it", 1102, 154.5, false},
    };
    std::vector<AcDbObjectId> made;
    for (const auto& o : others)
        made.push_back(yBar(o.comType, rect(x0, 0, x0 + o.width, 3000), x0));
    std::vector<AcDbObjectId> paired;
    for (const SLPubFun::ErrorInfo& e : findingsOf({scsx})) {
        ASSERT_EQ(e.ids.length(), 2);
        paired.push_back(e.ids[1]);
    }
    for (size_t i = 0; i < std::size(others); ++i) {
        SCOPED_TRACE(others[i].what);
        EXPECT_EQ(std::count(paired.begin(), paired.end(), made[i]), others[i].found ? 1 : 0);
    }
}

// The double-layer search of the whole drawing leaves out the bars whose boxes show they cannot
// reach inside a double-layer bar: its findings are those of the same drawing once a double-layer
// bar with an arc (whose box is not taken) joins their level, so that every bar is asked about.
// Each case: a double-layer bar over a strip 12 wide (its shrunk outline 2 wide) and a bottom bar
// overlapping it by a depth, along x or along y.
TEST_F(CheckBanJinOverSCSXTest, DoubleLayerSearch_TheFindingsOfAskingAboutEveryBar)
{
    struct Case {
        const char* what;
        bool alongY;  // the strip along x at the square's foot, else along y at its left side
        double depth; // how far the bottom bar overlaps the strip (inside: the bottom bar's width)
        bool found;
        bool inside = false; // a thin bottom bar lying inside a wide strip along y
    };
    const Case cases[] = {
        {"3 deep", false, 3, false},      {"4.5 deep", false, 4.5, false},  {"5.2 deep", false, 5.2, true}, {"5.5 deep", false, 5.5, true},
        {"7 deep", false, 7, true},       {"the whole strip", false, 12, true}, {"far over", false, 100, true},
        {"4.5 deep along y", true, 4.5, false}, {"5.5 deep along y", true, 5.5, true},
        {"3.9 wide inside", false, 3.9, true, true}, {"6 wide inside", false, 6, true, true},
    };
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> made;
    for (size_t c = 0; c < std::size(cases); ++c) {
        const Case& k = cases[c];
        const double x0 = caseX(static_cast<int>(c));
        slab(slabCom, rect(x0, 0, x0 + 3000, 3000));
        AcDbObjectId scsx, other;
        if (k.inside) {
            scsx = bar(1104, rect(x0, 0, x0 + 60, 3000), {x0 + 30, 0, 0}, {x0 + 30, 3000, 0});
            other = xBar(1101, rect(x0 + 20, 100, x0 + 20 + k.depth, 2900), x0);
        } else if (k.alongY) {
            scsx = bar(1104, rect(x0, 0, x0 + 3000, 12), {x0, 6, 0}, {x0 + 3000, 6, 0});
            other = xBar(1101, rect(x0, 12 - k.depth, x0 + 3000, 3000), x0);
        } else {
            scsx = bar(1104, rect(x0, 0, x0 + 12, 3000), {x0 + 6, 0, 0}, {x0 + 6, 3000, 0});
            other = xBar(1101, rect(x0 + 12 - k.depth, 0, x0 + 3000, 3000), x0);
        }
        made.push_back({scsx, other});
    }
    auto pairsFound = [&] {
        std::vector<std::pair<AcDbObjectId, AcDbObjectId>> pairs;
        for (const SLPubFun::ErrorInfo& e : slabFindings())
            if (e.ids.length() == 2 && std::any_of(made.begin(), made.end(), [&](const auto& m) { return m.first == e.ids[0]; }))
                pairs.push_back({e.ids[0], e.ids[1]});
        return pairs;
    };
    const auto leftOut = pairsFound();
    // A double-layer bar with an arc, on a square of its own at the same level.
    const double far = caseX(100);
    const AcDbObjectId farSlab = slab(slabCom, rect(far, 0, far + 3000, 3000));
    const AcDbObjectId arc = bar(1104, {{{far, 0, 0}, 0.1}, {{far + 3000, 0, 0}}, {{far + 3000, 3000, 0}}, {{far, 3000, 0}}},
                                 {far, 1500, 0}, {far + 3000, 1500, 0});
    logic().SetBanOnBanJin(arc, ids({farSlab}));
    const auto everyBar = pairsFound();
    EXPECT_EQ(leftOut, everyBar);
    for (size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(cases[c].what);
        EXPECT_EQ(std::count(everyBar.begin(), everyBar.end(), made[c]), cases[c].found ? 1 : 0);
    }
}

TEST_F(CheckBanJinOverSCSXTest, Grouping_SlabsOfOneTopPlaneTogether_BarsWithoutHostNever)
{
    struct Case {
        const char* what;
        double otherTop;
        size_t findings;
    };
    const Case cases[] = {
        {"same top plane", 0.0, 1},
        {"within the plane tolerance", 0.5, 1},
        {"another level", 500.0, 0},
    };
    std::vector<std::vector<AcDbObjectId>> made;
    for (const Case& c : cases) {
        const double x0 = caseX(static_cast<int>(made.size()));
        const AcDbObjectId own = slab(slabCom, rect(x0, 0, x0 + 3000, 3000));
        const AcDbObjectId other = slab(slabCom, rect(x0 + 4000, 0, x0 + 7000, 3000), {c.otherTop, {}, false});
        // Both bars lie over the first slab; each is linked to one slab only.
        const AcDbObjectId first = xBar(1101, rect(x0, 0, x0 + 3000, 3000), x0);
        const AcDbObjectId second = xBar(1101, rect(x0, 0, x0 + 3000, 3000), x0);
        logic().SetBanOnBanJin(first, ids({own}));
        logic().SetBanOnBanJin(second, ids({other}));
        made.push_back({first, second});
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(findingsOf(made[i]).size(), cases[i].findings);
    }
    const AcDbObjectId lone[] = {xBar(1101, rect(-20000, 0, -17000, 3000), -20000),
                                 xBar(1101, rect(-20000, 0, -17000, 3000), -20000)};
    EXPECT_TRUE(findingsOf({lone[0], lone[1]}).empty()) << "no slab under the bars";
}

TEST_F(CheckBanJinOverSCSXTest, ChairsAndRaftBars_RepeatsFoundAndAppendedToTheCallersList)
{
    AcDbObjectId chairs[2];
    for (AcDbObjectId& chair : chairs)
        ASSERT_EQ(logic().CreateCJBy(comOf(1108), square, {1000, 1000, 0}, chair), 1);
    std::vector<SLPubFun::ErrorInfo> errors(1);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    Check check;
    check.CheckCJRepeat(1108, errors, db);
    ASSERT_EQ(errors.size(), 2u) << "appended after the caller's record";
    EXPECT_EQ(errors[1].text, CString(L"板筋超过双层双向"));
    EXPECT_THAT(idsOf(errors[1]), UnorderedElementsAreArray(chairs, chairs + 2));
    check.CheckCJRepeat(1208, errors, db);
    EXPECT_EQ(errors.size(), 2u);

    const AcDbObjectId raft = mat(component(500), rect(0, 10000, 3000, 13000));
    AcDbObjectIdArray raftBars;
    for (int i = 0; i < 2; ++i)
        raftBars.append(bar(1201, rect(0, 10000, 3000, 13000), {0, 11500, 0}, {3000, 11500, 0}));
    check.CheckFBanJinOverSCSX(errors, db);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(idsOf(errors[2]), UnorderedElementsAreArray(raftBars.begin(), raftBars.end()));
    EXPECT_EQ(check.CheckFBanJinOverSCSX(raftBars, AcDbObjectIdArray(), 0), 1);
    AcDbObjectIdArray kept = raftBars;
    Check::RemoveNoAttach(square, kept);
    EXPECT_TRUE(kept.isEmpty());
    Check::RemoveNoAttach(raft, raftBars);
    EXPECT_EQ(raftBars.length(), 2);
}

} // namespace
