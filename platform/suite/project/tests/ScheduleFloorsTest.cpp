// What the schedules read of the project: its floors in order and the folders of their files.
#include <gtest/gtest.h>

#include <memory>

#include "ProjectFolder.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CConnectManager.h"
#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

using namespace tessarel::suite;
using Info = CProject_FloorTable::CFieldInfo;

// The floor table and the connect manager are given no project here; they work on the current one,
// which createProject sets and closeProject clears.
TEST(ScheduleFloors, SortDataSet_FloorsByOrderWithTheirFields)
{
    ProjectFolder dir;
    ProjectDb& db = createProject(dir.path());
    // The floor of order 2 is added first, so the rows come out right only if they are sorted.
    const int second = db.addFloor({0, L"2~5", 2, 3000, 3000, 2, 4, L"F2.dwg"});
    const int first = db.addFloor({0, L"首层", 1, 3600, -50, 1, 1, L"F1.dwg"});

    std::unique_ptr<NDataModelDataSet> floors(CAccessProject_FloorTable().GetSortDataSet());

    ASSERT_EQ(floors->GetRowCount(), 2);
    // Rows count from 1, so row 1 is the floor of order 1, although it has the higher id.
    EXPECT_EQ(floors->GetAsInteger(Info::id, 1), first);
    EXPECT_EQ(floors->GetAsString(Info::lcmc, 1), L"首层");
    EXPECT_EQ(floors->GetAsString(Info::ldmbg, 1), L"-50");
    EXPECT_EQ(floors->GetAsString(Info::cg, 1), L"3600");
    EXPECT_EQ(floors->GetAsInteger(Info::id, 2), second);
    EXPECT_DOUBLE_EQ(floors->GetAsDouble(Info::showid, 2), 2.0);
    EXPECT_EQ(floors->GetAsInteger(Info::cs, 2), 4);

    const CString folder(tessarel::fromUtf8(dir.path().string()).c_str());
    // Kinds 0 and 2 both lead to the project folder; 5 gives an empty text even with a project
    // open.
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(0), folder);
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(2), folder);
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(5), L"");
    closeProject();

    floors.reset(CAccessProject_FloorTable().GetSortDataSet());
    ASSERT_TRUE(floors);
    EXPECT_EQ(floors->GetRowCount(), 0) << "no project: an empty floor set";
    // The columns exist without any rows, so callers can look up fields before checking for data.
    EXPECT_EQ(floors->GetColNum(Info::cs), 5);
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(2), L"");
}

// The limit is inclusive: orders -1 and 1 count as under the base floor, 2 does not.
TEST(ScheduleFloors, IsUnderBaseFloor_TheFloorsOfOrderOneOrLess)
{
    ProjectFolder dir;
    ProjectDb& db = createProject(dir.path());
    auto floorOfOrder = [&](int order) {
        FloorRecord floor;
        floor.name = std::to_wstring(order);
        floor.order = order;
        floor.showId = order;
        return db.addFloor(floor);
    };
    const int below = floorOfOrder(-1), lowest = floorOfOrder(1), upper = floorOfOrder(2);
    const CAccessProject_FloorTable floors;

    EXPECT_TRUE(floors.IsUnderBaseFloor(below));
    EXPECT_TRUE(floors.IsUnderBaseFloor(lowest));
    EXPECT_FALSE(floors.IsUnderBaseFloor(upper));
    EXPECT_FALSE(floors.IsUnderBaseFloor(upper + 100)) << "an unknown floor";
    // Closed before dir goes out of scope and removes the folder.
    closeProject();
}
