/*
 * Checks that the document data manager keeps one record per open document, made on first access
 * and dropped when the document closes. The fixture registers the manager as a reactor before it
 * opens a document, so that closing one reaches the manager. Tests change a record through the
 * reference GetDocData returns, then look it up again or close a document and check what is left.
 */
#include "common/DocData.h"

#include "cad/AcDbDatabase.h"
#include "cad/DocumentHost.h"
#include "slab/CheckGJZone.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts its destructions, so a test sees the record delete it.
class CountingZoneMonitor : public CCheckGJZone {
public:
    explicit CountingZoneMonitor(int& destroyed) : CCheckGJZone(false, nullptr), destroyed_(destroyed) {}
    // Overrides a virtual destructor, so a delete through a base pointer is counted too.
    ~CountingZoneMonitor() override { ++destroyed_; }

private:
    // Refers to the test's own counter, which must outlive the monitor.
    int& destroyed_;
};

class DocDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Another test of this program may have restarted the document manager; the module's
        // manager registers with the first one only.
        acDocManager->addReactor(&theDocDataManager);
        document = tessarel::cad::openDocument(database.get());
        ASSERT_NE(nullptr, document);
    }
    void TearDown() override
    {
        if (document)
            tessarel::cad::closeDocument(document);
        if (other)
            tessarel::cad::closeDocument(other);
    }
    // Nulls the caller's pointer, so TearDown does not close the same document a second time.
    void Close(AcApDocument*& doc)
    {
        tessarel::cad::closeDocument(doc);
        doc = nullptr;
    }

    std::unique_ptr<AcDbDatabase> database = std::make_unique<AcDbDatabase>();
    std::unique_ptr<AcDbDatabase> otherDatabase = std::make_unique<AcDbDatabase>();
    AcApDocument* document = nullptr;
    AcApDocument* other = nullptr;
};

TEST_F(DocDataTest, FirstAccessMakesAnEmptyRecordAndLaterAccessFindsIt)
{
    CDocData& record = theDocDataManager.GetDocData(document);
    EXPECT_EQ(0, record.GetMultiViewFlag());
    EXPECT_EQ(nullptr, record.m_pCheckGJZone);
    EXPECT_EQ(AcGePoint3d(0, 0, 0), record.GetScreenPt1());
    EXPECT_EQ(AcGePoint3d(0, 0, 0), record.GetScreenPt2());

    record.SetMultiViewFlag(1);
    record.SetScreenPt1(AcGePoint3d(10, 20, 0));
    record.SetScreenPt2(AcGePoint3d(800, 600, 0));
    CDocData& again = theDocDataManager.GetDocData(document);
    // Equal addresses show that the second access found the stored record and not a copy.
    EXPECT_EQ(&record, &again);
    EXPECT_EQ(1, again.GetMultiViewFlag());
    EXPECT_EQ(AcGePoint3d(10, 20, 0), again.GetScreenPt1());
    EXPECT_EQ(AcGePoint3d(800, 600, 0), again.GetScreenPt2());
}

TEST_F(DocDataTest, TwoDocumentsKeepSeparateFlags)
{
    other = tessarel::cad::openDocument(otherDatabase.get());
    theDocDataManager.GetDocData(document).SetMultiViewFlag(1);
    EXPECT_EQ(0, theDocDataManager.GetDocData(other).GetMultiViewFlag());
    EXPECT_EQ(1, theDocDataManager.GetDocData(document).GetMultiViewFlag());
}

TEST_F(DocDataTest, ClosingTheDocumentDropsItsRecordAndDeletesItsMonitor)
{
    int destroyed = 0;
    CDocData& record = theDocDataManager.GetDocData(document);
    record.SetMultiViewFlag(1);
    // The record takes over the monitor, so the test does not delete it.
    record.m_pCheckGJZone = new CountingZoneMonitor(destroyed);
    Close(document);
    // Zero would mean a leaked monitor, two a double delete. The reference taken above must not be
    // used after the close.
    EXPECT_EQ(1, destroyed);

    // A drawing opened afterwards starts from a fresh record, even at a reused address.
    document = tessarel::cad::openDocument(database.get());
    EXPECT_EQ(0, theDocDataManager.GetDocData(document).GetMultiViewFlag());
}

TEST_F(DocDataTest, ClosingADocumentWithoutARecordLeavesOthersAlone)
{
    other = tessarel::cad::openDocument(otherDatabase.get());
    theDocDataManager.GetDocData(document).SetMultiViewFlag(1);
    // GetDocData was not called for other, so this close finds no record to drop.
    Close(other);
    EXPECT_EQ(1, theDocDataManager.GetDocData(document).GetMultiViewFlag());
}

} // namespace
