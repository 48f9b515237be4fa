// The suite's database helpers: the crash guard's save routine and the model-space walk.
#include "suite/base/GUtilDb.h"

#include "LogCapture.h"
#include "TempFolder.h"
#include "FilerTestSupport.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "suite/base/GuardedCall.h"
#include "win32/Utf8.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

AcDbObjectId appendLine(AcDbDatabase& db)
{
    return filertest::appendChecked(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
}

std::vector<AcDbObjectId> modelSpaceIds(AcDbDatabase* db)
{
    std::vector<AcDbObjectId> ids;
    // The iterator is the caller's to delete, hence the unique_ptr. It can be null, as for a null
    // database, and the loop then leaves the list empty.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    for (; it && !it->done(); it->step()) {
        AcDbObjectId id;
        it->getEntityId(id);
        ids.push_back(id);
    }
    return ids;
}

class SaveCurDb : public ::testing::Test {
protected:
    TempFolder folder;
    LogCapture capture;
    std::vector<std::string>& log = capture.lines;
    AcDbDatabase* previousWorking = acdbHostApplicationServices()->workingDatabase();

    // A test's own database is a local of its body and already destroyed here, so the pointer to
    // it must not stay set.
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(previousWorking); }
};

TEST_F(SaveCurDb, WithoutWorkingDrawingNothingIsSaved)
{
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CGUtilDb::SaveCurDb();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "KVERROR 1001: CGUtilDb::SaveCurDb: no working drawing");
}

TEST_F(SaveCurDb, DrawingWithoutFileIsNotSaved)
{
    // This database was neither read from a file nor saved to one, so it has no name to be saved
    // under.
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    CGUtilDb::SaveCurDb();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "KVERROR 1001: CGUtilDb::SaveCurDb: the drawing has no file");
}

TEST_F(SaveCurDb, GuardSavesTheWorkingDrawingToItsFile)
{
    auto file = folder / "1F.dwg";
    std::wstring name = tessarel::fromUtf8(file.string());
    AcDbDatabase db;
    // Saving once gives the drawing its file while model space is still empty; the line found on
    // rereading can therefore only come from the guard's save.
    ASSERT_EQ(db.saveAs(name.c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(&db);

    EXPECT_FALSE(tessarel::suite::runGuarded(
        [&] {
            appendLine(db);
            throw std::runtime_error("after the change");
        },
        CGUtilDb::SaveCurDb));

    // The first argument false leaves out the default drawing, since readDwgFile expects a
    // database with nothing in it.
    AcDbDatabase reread(false, true);
    ASSERT_EQ(reread.readDwgFile(name.c_str()), Acad::eOk);
    EXPECT_EQ(modelSpaceIds(&reread).size(), 1u); // what the body had changed stays changed
    // Only the last line is compared, because the guard's report of the exception is logged as
    // well.
    EXPECT_EQ(log.back(), "KVERROR 1001: CGUtilDb::SaveCurDb: saved " + file.string());
}

TEST(ModelSpaceIterator, WalksDrawingOrderSkippingErased)
{
    AcDbDatabase db;
    AcDbObjectId first = appendLine(db);
    AcDbObjectId erased = appendLine(db);
    // The erased line lies between two live ones, so the walk has to step over it and go on.
    AcDbObjectId last = appendLine(db);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, erased, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();

    EXPECT_EQ(modelSpaceIds(&db), (std::vector<AcDbObjectId>{first, last}));
}

TEST(ModelSpaceIterator, NoDatabaseGivesNoIterator)
{
    EXPECT_EQ(CGUtilDb::GetModelSpaceRecordIterator(nullptr), nullptr);
}

} // namespace
