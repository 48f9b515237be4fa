// The axis-grid model's placing of members: the grid lines a member lies between, and the
// nearest lines for one beyond the grid.
#include "suite/models/AxisPosition.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/RegisterEntityClasses.h"

namespace {

TEST(AxisPosition, MembersAreNamedByTheGridLinesTheyLieBetween)
{
    tessarel::suite::registerEntityClasses();
    AcDbDatabase db(true, true);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    tessarel::suite::FloorBuilder builder(db);
    builder.setComponentType(1, 302);
    builder.setComponentType(2, 201);
    const AcDbObjectId onAxis = builder.addWall(1, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 6000, 0), 200);
    CAxisPosition* grid = CAxisPosition::Instance();
    // Nothing is drawn on the axis layer yet, so the read returns 0, and both position queries
    // then give an empty text.
    EXPECT_EQ(grid->RegetAllAxis(), 0);
    EXPECT_EQ(grid->GetGJAxisPos(onAxis), CString()) << "no grid";
    EXPECT_EQ(grid->GetObjAxisPos(onAxis), CString());

    builder.addAxisGrid({0, 6000, 12000}, {0, 6000});
    // The grid must be read again after lines are added. Three x values and two y values make 5
    // lines.
    ASSERT_EQ(grid->RegetAllAxis(), 5);
    const struct {
        AcDbObjectId id;
        const wchar_t* inside;
        const wchar_t* nearest;
    } cases[] = {
        {onAxis, L"1/A-B", L"1/A"},
        {builder.addWall(1, AcGePoint3d(1000, 1000, 0), AcGePoint3d(1800, 1000, 0), 200), L"1-2/A-B", L"1/A"},
        {builder.addWall(1, AcGePoint3d(0, 6000, 0), AcGePoint3d(12000, 6000, 0), 200), L"1-3/B", L"2/B"},
        {builder.addColumn(2, AcGePoint3d(6000, 6000, 0), 500, 500), L"2/B", L"2/B"}, // by its middle
        {builder.addWall(1, AcGePoint3d(20000, 0, 0), AcGePoint3d(20000, 3000, 0), 200), L"", L"3/A"},
    };
    for (const auto& c : cases) {
        CAxisPosition::PosInfo info;
        EXPECT_EQ(grid->GetGJAxisPos(c.id, info), c.inside);
        EXPECT_EQ(grid->GetObjAxisPos(c.id), c.nearest);
    }
    CAxisPosition::PosInfo info;
    grid->GetGJAxisPos(cases[1].id, info);
    // Indices count from zero, first the pair of numbered lines, then the pair of lettered ones,
    // so 1-2/A-B reads 0, 1, 0, 1.
    EXPECT_EQ((std::vector<int>{info.i1, info.i2, info.i3, info.i4}), (std::vector<int>{0, 1, 0, 1}));
    CAxisPosition::PosInfo untouched;
    grid->GetGJAxisPos(cases[4].id, untouched);
    EXPECT_EQ(untouched.i1, -1);
    CAxisPosition::Release();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

} // namespace

namespace {

TEST(AxisPosition, MiddleOfTheGridAndCombinedPositions)
{
    tessarel::suite::registerEntityClasses();
    AcDbDatabase db(true, true);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    tessarel::suite::FloorBuilder builder(db);
    CAxisPosition* grid = CAxisPosition::Instance();
    grid->RegetAllAxis();
    AcGePoint3d mid(1, 1, 1);
    EXPECT_EQ(grid->CalMidPt(mid), 0);
    // With no grid the call returns 0 and must leave the caller's point as it was.
    EXPECT_EQ(mid, AcGePoint3d(1, 1, 1));
    builder.addAxisGrid({0, 6000, 12000}, {0, 8000});
    grid->RegetAllAxis();
    EXPECT_EQ(grid->CalMidPt(mid), 1);
    // Half of 12000 and half of 8000. The z of 1 passed in is replaced by 0.
    EXPECT_EQ(mid, AcGePoint3d(6000, 4000, 0));

    CArray<CAxisPosition::PosInfo> infos;
    CStringArray texts;
    CAxisPosition::PosInfo combined;
    CString text = L"keep";
    // An entry of all -1 stands for a member without a position. Alone it gives nothing to
    // combine, so the text keeps its old value.
    infos.Add({-1, -1, -1, -1});
    texts.Add(L"");
    EXPECT_EQ(grid->CombinePos(infos, texts, combined, text), 0);
    EXPECT_EQ(text, L"keep");
    infos.Add({1, 2, 0, 0});
    infos.Add({0, 1, 1, 1});
    texts.Add(L"2-3/A");
    texts.Add(L"1-2/B");
    // The -1 entry is still in the list and must be skipped, or it would win as the lowest index.
    // The rest take the lowest start and highest end: 1 and 0 give 0, 2 and 1 give 2, which is
    // 1-3.
    EXPECT_EQ(grid->CombinePos(infos, texts, combined, text), 1);
    EXPECT_EQ((std::vector<int>{combined.i1, combined.i2, combined.i3, combined.i4}), (std::vector<int>{0, 2, 0, 1}));
    EXPECT_EQ(text, L"1-3/A-B");
    CAxisPosition::Release();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

} // namespace

namespace {

// The names as they were first formed: the number through the C library, the letters one by one
// at the front of the name.
std::wstring numberedBefore(int index) { return std::to_wstring(index + 1); }
std::wstring letteredBefore(int index)
{
    std::wstring name;
    // There is no zero letter, so one is taken off before both the remainder and the division.
    // Index 26 starts at n = 27, gives A, goes on with n = 1 and gives A again: AA. A negative
    // index never enters the loop and yields an empty name.
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<wchar_t>(L'A' + (n - 1) % 26));
    return name;
}

TEST(AxisPosition, LineNamesAreTheDecimalIndexFromOneAndTheLetterSequence)
{
    // The values sit on both sides of each change of length: 25 and 26, 701 and 702, 18277 and
    // 18278, 475253 and 475254 for letters. INT_MAX itself is left out because index + 1 would
    // overflow.
    const int indices[] = {0,   1,    8,     9,     10,    24,   25,      26,      27,      51,     52,
                           99,  700,  701,   702,   703,   9998, 9999,    18277,   18278,   475253, 475254,
                           -1,  -2,   -10,   -12345, INT_MAX - 1, INT_MIN, INT_MIN + 1, 1000000000};
    for (int index : indices) {
        EXPECT_EQ(std::wstring(AxisLineName(true, index).GetString()), numberedBefore(index)) << index;
        EXPECT_EQ(std::wstring(AxisLineName(false, index).GetString()), letteredBefore(index)) << index;
    }
    EXPECT_EQ(AxisLineName(false, 25), L"Z");
    EXPECT_EQ(AxisLineName(false, 26), L"AA");
    EXPECT_EQ(AxisLineName(false, 701), L"ZZ");
    EXPECT_EQ(AxisLineName(false, 702), L"AAA");
}

} // namespace
