// Floor texts of the schedules turned into the project's floors.
#include "ScheduleProject.h"

#include "suite/calc/FloorCC.h"

namespace {

class FloorTextTest : public ScheduleProject {
protected:
    void SetUp() override
    {
        // Each base is the previous base plus its storey height: 4200, 7200 and 10200. The last
        // floor ends at 13200, where the tests below add theirs.
        build(R"({ "floors": [
            { "name": "首层", "order": 1, "storeyHeight": 4200 },
            { "name": "二层", "order": 2, "storeyHeight": 3000, "baseElevation": 4200 },
            { "name": "三层", "order": 3, "storeyHeight": 3000, "baseElevation": 7200 },
            { "name": "四层", "order": 4, "storeyHeight": 3000, "baseElevation": 10200 } ] })");
    }
    std::vector<int> floorsOf(const wchar_t* text)
    {
        // The shared table is fetched anew on each call, so a release between two calls takes
        // effect here.
        AcArray<int> ids;
        GetFloorIdsOfFloorText(*GetSharedFloorCC(), text, ids);
        return std::vector<int>(ids.asArrayPtr(), ids.asArrayPtr() + ids.length());
    }
};

TEST_F(FloorTextTest, StoreysAndRanges_GiveTheirFloorsInStoreyOrder)
{
    EXPECT_EQ(floorsOf(L"2~4"), (std::vector<int>{floorOf(L"二层"), floorOf(L"三层"), floorOf(L"四层")}));
    EXPECT_EQ(floorsOf(L"3"), (std::vector<int>{floorOf(L"三层")}));
    EXPECT_EQ(floorsOf(L"首层"), (std::vector<int>{floorOf(L"首层")}));
    EXPECT_EQ(floorsOf(L"9"), std::vector<int>{}); // a storey without a floor adds nothing
    EXPECT_EQ(floorsOf(L"KZ1"), std::vector<int>{});
    AcArray<int> codes;
    EXPECT_EQ(SplitFloorText(*GetSharedFloorCC(), L"2~3", codes), CFloorCC::kRange);
    EXPECT_EQ(codes.length(), 2);
    // Codes are ten times the storey number: storey 2 is 20.
    EXPECT_EQ(codes[0], 20);
}

TEST_F(FloorTextTest, TwoStoreysOfOneFloor_GiveThatFloorOnce)
{
    // One floor record standing for three storeys of 3000 from 13200, so it covers storeys 5 to 7
    // and its single id must not come back three times.
    project->addFloor({0, L"标准层", 5, 3000, 13200, 5, 3, L"标准层.dwg"});
    ReleaseSharedFloorCC();
    EXPECT_EQ(floorsOf(L"5~7"), (std::vector<int>{floorOf(L"标准层")}));
    double bottom = 0, top = 0;
    ASSERT_TRUE(GetSharedFloorCC()->GetCCBG(70, bottom, top));
    // Storey 7 lies two storeys above the record's base: 13200 + 2 * 3000 = 19200.
    EXPECT_DOUBLE_EQ(bottom, 19200);
    int first = 0, last = 0;
    ASSERT_TRUE(GetSharedFloorCC()->GetInsectCC(4200, 7000, first, last));
    EXPECT_EQ(first, 10); // the ends count: 4200 is the top of storey 1
    EXPECT_EQ(last, 20);
    // A range given top first is refused, not swapped.
    EXPECT_FALSE(GetSharedFloorCC()->GetInsectCC(7000, 4200, first, last));
}

TEST_F(FloorTextTest, AfterRelease_ANewFloorIsFound)
{
    // This first lookup also makes the shared table from the four floors, which is why the floor
    // added next stays unseen.
    EXPECT_EQ(floorsOf(L"5"), std::vector<int>{});
    const int fifth = project->addFloor({0, L"五层", 5, 3000, 13200, 5, 1, L"五层.dwg"});
    EXPECT_EQ(floorsOf(L"5"), std::vector<int>{}); // the shared table holds until released
    ReleaseSharedFloorCC();
    EXPECT_EQ(floorsOf(L"5"), std::vector<int>{fifth});
}

} // namespace
