// The storey-code table: storeys numbered from each floor's order, their elevations, and the
// floor texts that name them.
#include <gtest/gtest.h>

#include "suite/calc/FloorCC.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "win32/DiagnosticLog.h"

#include <string>
#include <vector>

namespace {

using F = CProject_FloorTable::CFieldInfo;

// Floors of (id, name, order, level, storey height, storeys).
CFloorCC tableOf(std::initializer_list<std::tuple<int, const wchar_t*, int, int, int, int>> floors)
{
    // Fields are added before any row is written. Level and storey height are text fields, so
    // their integers are turned into strings first, while id, order and storey count stay
    // integers.
    NDataModelDataSet set;
    for (const wchar_t* field : {F::id, F::cs, F::ord})
        set.AddField(field, NFIELD_INTEGER);
    for (const wchar_t* field : {F::lcmc, F::ldmbg, F::cg})
        set.AddField(field, NFIELD_TEXT);
    for (const auto& [id, name, order, level, height, count] : floors) {
        // The number InsertRow returns is used for every cell, so the code does not depend on
        // where the new row lands.
        const int row = set.InsertRow(0);
        set.SetAsInteger(F::id, row, id);
        set.SetAsString(F::lcmc, row, name);
        set.SetAsInteger(F::ord, row, order);
        set.SetAsString(F::ldmbg, row, CString(std::to_wstring(level).c_str()));
        set.SetAsString(F::cg, row, CString(std::to_wstring(height).c_str()));
        set.SetAsInteger(F::cs, row, count);
    }
    // The data set is destroyed when this function returns and the table lives on, so the table
    // must not go on reading from the set after LoadFloorSet.
    CFloorCC table;
    table.LoadFloorSet(&set);
    return table;
}

TEST(CFloorCC, StoreysOfEachFloor_WithTheirElevationsAndNeighbours)
{
    // A storey's code is its number times ten, counted up from the floor's order. Floor 7 with
    // order -1 holds -10, floor 8 holds 10, and floor 9 with order 2 and three storeys holds 20,
    // 30 and 40.
    const CFloorCC table = tableOf({{7, L"基础层", -1, -1500, 1500, 1}, {8, L"首层", 1, 0, 4200, 1},
                                    {9, L"标准层", 2, 4200, 3000, 3}});
    int floorId = 0;
    EXPECT_TRUE(table.GetFloorId(-10, floorId));
    EXPECT_EQ(floorId, 7);
    EXPECT_TRUE(table.GetFloorId(40, floorId));
    EXPECT_EQ(floorId, 9);
    EXPECT_FALSE(table.GetFloorId(50, floorId));
    double bottom = 0, top = 0;
    // Code 30 is the second storey of floor 9: its bottom is 4200 + 3000 = 7200 and its top 7200 +
    // 3000 = 10200.
    EXPECT_TRUE(table.GetCCBG(30, bottom, top));
    EXPECT_DOUBLE_EQ(bottom, 7200);
    EXPECT_DOUBLE_EQ(top, 10200);
    int code = 0;
    // There is no storey 0, so the one before 10 is -10. The code given need not exist itself: the
    // next one after 0 is 10.
    EXPECT_TRUE(table.GetCCPre(10, code));
    EXPECT_EQ(code, -10);
    EXPECT_TRUE(table.GetCCNext(0, code));
    EXPECT_EQ(code, 10);
    EXPECT_FALSE(table.GetCCNext(40, code));
    int first = 0, last = 0;
    // The span reaches below 0 into the storey from -1500 to 0 and above 4200 into the one from
    // 4200 to 7200, so codes -10 to 20 are met.
    EXPECT_TRUE(table.GetInsectCC(-100, 4300, first, last));
    EXPECT_EQ(first, -10);
    EXPECT_EQ(last, 20);
    // The preset 99 shows that a failed search leaves the output alone. The first span lies above
    // the highest top, 4200 + 3 * 3000 = 13200, and the second has its bottom above its top.
    first = last = 99;
    EXPECT_FALSE(table.GetInsectCC(20000, 30000, first, last));
    EXPECT_FALSE(table.GetInsectCC(300, 200, first, last));
    EXPECT_EQ(first, 99);
}

TEST(CFloorCC, StoreyClaimedByTwoFloors_StaysWithTheFirst_AndIsLogged)
{
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so the previous sink has to be put back before
    // this test ends.
    const tessarel::diag::Sink previous =
        tessarel::diag::setSink([&log](std::string_view line) { log.emplace_back(line); });
    // The group floor's order 2 makes it hold storeys 2 to 4; the next floor also claims 3.
    const CFloorCC table = tableOf({{8, L"首层", 1, 0, 3000, 1}, {9, L"标准层", 2, 3000, 3000, 3},
                                    {10, L"三层", 3, 6000, 3000, 1}});
    tessarel::diag::setSink(previous);
    int floorId = 0;
    EXPECT_TRUE(table.GetFloorId(30, floorId));
    EXPECT_EQ(floorId, 9);
    // Storeys 2 and 4 have one claimant each, so a single line is expected, naming the holder
    // first.
    EXPECT_EQ(log, std::vector<std::string>{"CFloorCC: floors 9 and 10 both claim storey 3; it stays with floor 9"});
}

TEST(CFloorCC, SplitFloorName_KindsAndCodes)
{
    const CFloorCC table = tableOf({{8, L"首层", 1, 0, 4200, 1}, {9, L"标准层", 2, 4200, 3000, 3}});
    struct Case {
        const wchar_t* text;
        int kind;
        std::vector<int> codes;
    };
    // A lone number is answered even when no floor has that storey, as 9 gives 90, and spaces
    // around it are ignored. A range gives only storeys that exist, so 2~9 ends at 40. A reversed
    // range keeps its kind but has no codes, and a number too large for an int names no floor.
    const Case cases[] = {
        {L"3", CFloorCC::kStorey, {30}},
        {L" 9 ", CFloorCC::kStorey, {90}},
        {L"2~9", CFloorCC::kRange, {20, 30, 40}},
        {L"3~2", CFloorCC::kRange, {}},
        {L"标准层", CFloorCC::kFloorName, {20, 30, 40}},
        {L"2~", CFloorCC::kNoFloor, {}},
        {L"", CFloorCC::kNoFloor, {}},
        {L"99999999999", CFloorCC::kNoFloor, {}},
    };
    for (const Case& c : cases) {
        AcArray<int> codes;
        // The stray -1 must be gone afterwards, which shows that the codes are replaced and not
        // added to, also when the text names no floor.
        codes.append(-1);
        EXPECT_EQ(table.SplitFloorName(c.text, codes), c.kind) << c.text;
        EXPECT_EQ(std::vector<int>(codes.asArrayPtr(), codes.asArrayPtr() + codes.length()), c.codes) << c.text;
    }
}

TEST(CFloorCC, GetCC_AndJoinCCName_NameTheStoreysOfAFloor)
{
    const CFloorCC table = tableOf({{7, L"基础层", -1, -1500, 1500, 1}, {8, L"首层", 1, 0, 4200, 1},
                                    {9, L"标准层", 2, 4200, 3000, 3}});
    AcArray<int> codes;
    EXPECT_EQ(table.GetCC(9, codes), 3);
    EXPECT_EQ(table.JoinCCName(codes), CString(L"2~4"));
    EXPECT_EQ(table.GetCC(7, codes), 1);
    EXPECT_EQ(table.JoinCCName(codes), CString(L"-1"));
    // The array still holds the code of floor 7 here, so the empty name below shows that an
    // unknown floor empties it.
    EXPECT_EQ(table.GetCC(99, codes), 0);
    EXPECT_EQ(table.JoinCCName(codes), CString(L""));
    codes.removeAll();
    for (int code : {-10, 10, 20, 40})
        codes.append(code);
    // Neighbouring storeys become a range, as 10 and 20 give 1~2. Storeys -1 and 1 stay apart
    // although no storey lies between them, and 40 stands alone because 30 is missing.
    EXPECT_EQ(table.JoinCCName(codes), CString(L"-1,1~2,4"));
}

} // namespace
