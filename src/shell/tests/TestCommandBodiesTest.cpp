// The test commands whose bodies live with the handlers. "TESTPFInput": the plane-notation table
// of the selected beam's support object, one row per span, dumped as HTML into the host's
// diagnostic folder and nowhere else. "TestReFreshLiangZZ": every support object moved so that
// its first span starts where its beam line starts.
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "beam/logic/LiangLogic.h"
#include "shell/TessarelCommands.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/base/DiagnosticFolder.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/models/LiangZZFun.h"
#include "suite/project/CFloorDwg_Control.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The component the tests select. Other ids are derived from it, 13 and 17, for beams that must
// not be mistaken for it.
constexpr int kBeamType = 201;
constexpr int kBeamComId = 12;

// The commands take no arguments and find their drawing, selection and output folder through
// process-wide objects. SetUp therefore installs a new database and folder for each test, and
// TearDown puts the selection and the working database back to none.
class TestCommandBodiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tessarel::suite::registerEntityClasses();
        tessarel::suite::registerLineMemberBorders();
        database = std::make_unique<AcDbDatabase>(true, true);
        acdbHostApplicationServices()->setWorkingDatabase(database.get());
        // The process id keeps test processes running side by side from deleting each other's
        // output. Only the path is set here; the folder must not exist at the start, because one
        // test checks that the command does not create it.
        folder = std::filesystem::temp_directory_path() / ("tessarel-pfinput-" + std::to_string(::getpid())) / "diag";
        std::filesystem::remove_all(folder.parent_path());
        tessarel::suite::setDiagnosticFolder(folder);
    }
    void TearDown() override
    {
        CFloorDwg_Control::Instance()->SetSelectedCadCom(-1, -1);
        CLiangLogic::Release();
        // The host lets go of the database before it is destroyed, so the working database never
        // points at a deleted object.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        database.reset();
        std::filesystem::remove_all(folder.parent_path());
    }

    // Builds a support of spans 6000 long, end to end along X from the given point: two spans at
    // the origin run from 0 to 6000 and from 6000 to 12000. The component id is what ties it to a
    // beam.
    AcDbObjectId addSupport(int comId, int spans, const AcGePoint3d& at = AcGePoint3d())
    {
        auto* zz = new CKvAcLiangZZ;
        for (int k = 0; k < spans; ++k) {
            CKvAcLiangKua span(at + AcGeVector3d(6000.0 * k, 0, 0), at + AcGeVector3d(6000.0 * (k + 1), 0, 0), 0.0, 0.0);
            zz->InsertKua(-1, &span);
        }
        zz->SetComId(comId);
        AcDbBlockTable* table = nullptr;
        AcDbBlockTableRecord* space = nullptr;
        database->getBlockTable(table, AcDb::kForRead);
        table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
        table->close();
        AcDbObjectId id;
        space->appendAcDbEntity(id, zz);
        // The database owns the support once it is appended, so it is closed here and not deleted.
        zz->close();
        space->close();
        return id;
    }

    AcGePoint3d firstSpanBegin(AcDbObjectId support) const
    {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, support, AcDb::kForRead), Acad::eOk);
        // The point is copied out while the support is open, since the object may not be used
        // after the close.
        AcGePoint3d begin = CKvAcLiangZZ::cast(object)->GetKua(0)->GetBeginPoint();
        object->close();
        return begin;
    }

    // A dump that was never written reads as an empty string, so the row count becomes 0 and the
    // searches find nothing.
    std::string dump() const
    {
        std::ifstream in(folder / "PfLiangDataSet.html");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::unique_ptr<AcDbDatabase> database;
    std::filesystem::path folder;
};

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(TestCommandBodiesTest, SelectedBeam_DumpsOneRowPerSpanWithItsLabels_IntoTheDiagnosticFolder)
{
    // The other beam's support goes in first, so a command that simply took the first support it
    // met would give one row instead of two.
    addSupport(kBeamComId + 1, 1);
    AcDbObjectId support = addSupport(kBeamComId, 2);
    ASSERT_TRUE(LiangZZFun::SetFieldValue(support, 1, L"jm", L"300*700"));
    CFloorDwg_Control::Instance()->SetSelectedCadCom(kBeamType, kBeamComId);

    TestPFInput();

    const std::string html = dump();
    EXPECT_EQ(count(html, "<tr><td>"), 2u) << html; // the other beam's single span is not there
    EXPECT_NE(html.find("<td>300*700</td>"), std::string::npos) << html;
}

TEST_F(TestCommandBodiesTest, NoSelectionOrNoSupportObject_WritesNothing)
{
    // A support exists but nothing is selected, and afterwards component 17 is selected, which has
    // no support. In both cases even the folder must stay absent.
    addSupport(kBeamComId, 2);
    TestPFInput();
    EXPECT_FALSE(std::filesystem::exists(folder));

    CFloorDwg_Control::Instance()->SetSelectedCadCom(kBeamType, kBeamComId + 5);
    TestPFInput();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(TestCommandBodiesTest, RefreshSupports_MovesTheFirstSpanOntoTheBeamLineBegin_LonelySupportStays)
{
    tessarel::suite::FloorBuilder builder(*database);
    // The beam line starts at (1000, 500) and is 12000 long, while its support starts at the
    // origin with two spans of 6000, so the command has a real distance to move it.
    AcDbObjectIdArray beam = builder.addBeam(kBeamComId, {{AcGePoint3d(1000, 500, 0)}, {AcGePoint3d(13000, 500, 0)}}, 300, 600);
    AcDbObjectId support = addSupport(kBeamComId, 2);
    AcDbObjectIdArray members = beam;
    members.append(support);
    AcDbObjectId group;
    ASSERT_EQ(GroupFun::createGroup(members, L"", group), Acad::eOk);
    // This support stays outside the group and has no beam line to follow, so its start must not
    // change.
    AcDbObjectId lonely = addSupport(kBeamComId + 1, 1, AcGePoint3d(0, 9000, 0));

    TestRefreshLiangZZ();

    EXPECT_EQ(firstSpanBegin(support), AcGePoint3d(1000, 500, 0));
    EXPECT_EQ(firstSpanBegin(lonely), AcGePoint3d(0, 9000, 0));
}

} // namespace
