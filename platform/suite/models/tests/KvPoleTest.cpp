// The column library: a column's type and set-by-hand mark are kept apart, survive a save and
// reopen of the drawing, and are refused on anything but a column.
#include "suite/models/KvPole.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "BeamFloor.h"

namespace {

class KvPoleColumns : public ::testing::Test {
protected:
    void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&floor.db); }
    void TearDown() override
    {
        // The fixture's members outlive TearDown, so the working database is let go while floor.db
        // still exists.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        std::filesystem::remove_all(folder);
    }
    AcDbObjectId column() { return floor.builder.addColumn(101, AcGePoint3d(0, 0, 0), 500, 500); }

    BeamFloor floor;
    // The process id keeps test runs at the same time out of each other's folder. Only the saving
    // test creates it; remove_all on a missing folder does nothing.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessarel-kvpole-" + std::to_string(::getpid()));
};

TEST_F(KvPoleColumns, TypeAndMark_AreKeptApartAndSurviveSaveAndReopen)
{
    const AcDbObjectId id = column();
    // Starts at 9 so that the 0 afterwards shows that a read without a type still writes its
    // output.
    int type = 9;
    EXPECT_EQ(KvPole::GetZhuLx(id, type), 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(KvPole::IsHasZhuLx(id), 0);
    EXPECT_EQ(KvPole::IsManualSzZhuLx(id), 0);

    // The mark goes in before the type, so a type write that cleared the mark would show in the
    // next check.
    EXPECT_EQ(KvPole::SetManualSzZhuLx(id, 1), 1);
    EXPECT_EQ(KvPole::SetZhuLx(id, 3), 1);
    EXPECT_EQ(KvPole::IsManualSzZhuLx(id), 1);
    EXPECT_EQ(KvPole::GetZhuLx(id, type), 1);
    EXPECT_EQ(type, 3);

    std::filesystem::create_directories(folder);
    const std::wstring file = (folder / "floor.dwg").wstring();
    ASSERT_EQ(floor.db.saveAs(file.c_str()), Acad::eOk);
    AcDbDatabase back(false, true);
    // Made the working database before the file is read; the look-ups that follow concern its
    // objects.
    acdbHostApplicationServices()->setWorkingDatabase(&back);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectId same;
    // An object id belongs to one open database, but the handle is saved in the drawing, so the
    // column is found again by handle.
    ASSERT_EQ(back.getAcDbObjectId(same, false, id.handle()), Acad::eOk);
    EXPECT_EQ(KvPole::GetZhuLx(same, type), 1);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(KvPole::IsManualSzZhuLx(same), 1);
    EXPECT_EQ(KvPole::SetManualSzZhuLx(same, 0), 1);
    EXPECT_EQ(KvPole::IsManualSzZhuLx(same), 0);
    EXPECT_EQ(KvPole::GetZhuLx(same, type), 1);
    EXPECT_EQ(type, 3);
    // The re-read database is a local that ends with this test, so the working database must not
    // go on pointing at it.
    acdbHostApplicationServices()->setWorkingDatabase(&floor.db);
}

TEST_F(KvPoleColumns, AnythingButAColumn_IsRefused)
{
    const AcDbObjectId line = floor.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    int type = 5;
    // One id opens as the wrong kind of object and the other is null; both must give 0 from each
    // call.
    for (AcDbObjectId id : {line, AcDbObjectId()}) {
        EXPECT_EQ(KvPole::SetZhuLx(id, 1), 0);
        EXPECT_EQ(KvPole::SetManualSzZhuLx(id, 1), 0);
        EXPECT_EQ(KvPole::IsHasZhuLx(id), 0);
        EXPECT_EQ(KvPole::IsManualSzZhuLx(id), 0);
        EXPECT_EQ(KvPole::GetZhuLx(id, type), 0);
    }
}

} // namespace
