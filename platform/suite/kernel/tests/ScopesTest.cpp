// Scopes: undo groups make real undo marks, undo recording switched off and back, highlights
// held while a scope lives, draw order brought to the top for a scope.
#include <gtest/gtest.h>

#include "KernelFloor.h"
#include "cad/testsupport/EntityChecks.h"
#include "suite/kernel/BanJinEdgeMananger.h"
#include "suite/kernel/ChangeEntDrawOrder.h"
#include "suite/kernel/EntScopes.h"
#include "suite/kernel/VertexManager.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/kernel/HighlightManager.h"
#include "suite/kernel/UndoGroup.h"

namespace {

// Opens the beam for reading and gives back its width, or -1 when the open fails. No test here
// expects -1, so a failed open shows up as a mismatch.
double widthOf(AcDbObjectId id)
{
    CKvAcLiang* b = nullptr;
    if (acdbOpenObject(b, id, AcDb::kForRead) != Acad::eOk)
        return -1;
    const double w = b->GetWidth();
    b->close();
    return w;
}

void setWidth(AcDbObjectId id, double w)
{
    kerneltest::openedWrite<CKvAcLiang>(id, [w](CKvAcLiang& b) { b.SetWidth(w); });
}

// gtest builds a new fixture object for each test, so every test starts on its own Floor and sees
// nothing drawn, hidden or undone by another.
class Scopes : public ::testing::Test {
protected:
    kerneltest::Floor floor;
};

TEST_F(Scopes, UndoGroup_OneMarkForTheScopeNestedOrNot)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0}, 300);
    // Counted after the beam is drawn, so whatever marks that drawing made are already in the
    // number and the check below measures the two scopes alone.
    const int marks = floor.db.undoGroupCount();
    AcDbObjectId added;
    {
        KvCls::cad::CUndoGroup outer; // the working database
        setWidth(beam, 400);
        {
            KvCls::cad::CUndoGroup inner(&floor.db);
            // The width goes 300, 400, 500 across the two scopes. Had the inner group made a mark
            // of its own, the single undo below would bring back 400 instead of 300.
            setWidth(beam, 500);
            added = floor.beam({0, 1000, 0}, {6000, 1000, 0});
        }
    }
    EXPECT_EQ(floor.db.undoGroupCount(), marks + 1);
    ASSERT_EQ(floor.db.undo(), Acad::eOk);
    EXPECT_EQ(widthOf(beam), 300) << "undo goes back to the start of the outer scope";
    // Undoing the append leaves the id usable and its object marked erased, so the id can still be
    // asked.
    EXPECT_TRUE(added.isErased());
}

TEST_F(Scopes, DisableUndo_RecordsNothingAndRestores)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0}, 300);
    ASSERT_TRUE(floor.db.undoRecording());
    {
        CDisableUndo off(&floor.db);
        EXPECT_FALSE(floor.db.undoRecording());
        KvCls::cad::CUndoGroup group(&floor.db);
        setWidth(beam, 400);
    }
    EXPECT_TRUE(floor.db.undoRecording());
    floor.db.undo();
    EXPECT_EQ(widthOf(beam), 400) << "a change with recording off is not undone";

    // Recording is already off when this scope starts, so a destructor that simply switched it on
    // would be caught. The scope has to remember the state it found.
    floor.db.disableUndoRecording(true);
    { CDisableUndo off(&floor.db); }
    EXPECT_FALSE(floor.db.undoRecording()) << "put back as it was, off";
    floor.db.disableUndoRecording(false);
}

TEST_F(Scopes, Highlight_HeldWhileAnyScopeHoldsIt)
{
    const AcDbObjectId a = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId b = floor.column({0, 0, 0});
    AcDbObjectIdArray both;
    both.append(a);
    both.append(b);
    {
        SLPubFun::CHighlightOurGj outer(both);
        {
            CHighLightManager inner(a);
            // Both scopes hold a at this point, yet it is listed once, and the ids come in the
            // order of the outer array: a, then b.
            EXPECT_EQ(tessarel::suite::kernel::highlightedIds(), both);
        }
        EXPECT_TRUE(tessarel::suite::kernel::isHighlighted(a)) << "still held by the outer scope";
        EXPECT_TRUE(tessarel::suite::kernel::isHighlighted(b));
    }
    EXPECT_FALSE(tessarel::suite::kernel::isHighlighted(a));
    EXPECT_TRUE(tessarel::suite::kernel::highlightedIds().isEmpty());
}

TEST_F(Scopes, DrawOrder_TopForTheScopeThenAsBefore)
{
    const AcDbObjectId a = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId b = floor.beam({0, 1000, 0}, {6000, 1000, 0});
    const AcDbObjectId c = floor.beam({0, 2000, 0}, {6000, 2000, 0});
    const AcDbObjectIdArray initial = tessarel::suite::kernel::drawOrder(&floor.db);
    {
        KvCls::ent::CChangeEntDrawOrder top(a);
        const AcDbObjectIdArray order = tessarel::suite::kernel::drawOrder(&floor.db);
        ASSERT_EQ(order.length(), 3);
        // The list runs from bottom to top. With a raised, b and c keep their order beneath it,
        // which gives b, c, a.
        EXPECT_EQ(order[0], b);
        EXPECT_EQ(order[1], c);
        EXPECT_EQ(order[2], a);
    }
    EXPECT_EQ(tessarel::suite::kernel::drawOrder(&floor.db), initial);

    AcDbObjectIdArray copies;
    copies.append(b);
    copies.append(a);
    // No scope object stands behind this call, so its effect lasts. The ids go up together in the
    // order given, b then a, which leaves c, b, a from bottom to top.
    EXPECT_EQ(KvCls::ent::CChangeEntDrawOrder::moveToTop(copies), 1);
    const AcDbObjectIdArray after = tessarel::suite::kernel::drawOrder(&floor.db);
    EXPECT_EQ(after[0], c);
    EXPECT_EQ(after[1], b);
    EXPECT_EQ(after[2], a);
}


} // namespace

namespace {

TEST(EdgeManagerScope, RecordsEachManagerAndLivesForItsScope)
{
    namespace k = tessarel::suite::kernel;
    // The log outlives the managers it records and is shared state, so it is emptied first for the
    // size check to count these two alone, and emptied again at the end.
    k::edgeManagerLog().clear();
    {
        CBanJinEdgeMananger x(1101, 1);
        EXPECT_EQ(k::liveEdgeManagers(), 1);
        CBanJinEdgeMananger both(1102, 7);
        EXPECT_EQ(k::liveEdgeManagers(), 2);
    }
    EXPECT_EQ(k::liveEdgeManagers(), 0);
    ASSERT_EQ(k::edgeManagerLog().size(), 2u);
    EXPECT_EQ(k::edgeManagerLog()[0].comType, 1101);
    EXPECT_EQ(k::edgeManagerLog()[1].orientation, 7);
    k::edgeManagerLog().clear();
}

} // namespace

namespace {

using cadtest::isVisible;

TEST_F(Scopes, HideEnt_HidesForItsScopeAndShowsOnlyWhatItHid)
{
    const AcDbObjectId a = floor.beam({0, 0, 0}, {6000, 0, 0}, 300);
    const AcDbObjectId b = floor.beam({0, 1000, 0}, {6000, 1000, 0}, 300);
    AcDbEntity* entity = nullptr;
    // Hiding b by hand gives the scope one visible and one already invisible beam. It must keep
    // track of which it changed, or its end would show b as well.
    ASSERT_EQ(acdbOpenAcDbEntity(entity, b, AcDb::kForWrite), Acad::eOk);
    entity->setVisibility(AcDb::kInvisible);
    entity->close();
    AcDbObjectIdArray both;
    both.append(a);
    both.append(b);
    {
        KvCls::ent::CHideEnt hide(both);
        EXPECT_FALSE(isVisible(a));
    }
    EXPECT_TRUE(isVisible(a));
    EXPECT_FALSE(isVisible(b)) << "hidden before the scope, hidden after";
}

TEST_F(Scopes, EraseEnt_ErasesWhatItHoldsWhenItGoes)
{
    const AcDbObjectId a = floor.beam({0, 0, 0}, {6000, 0, 0}, 300);
    {
        KvCls::ent::CEraseEnt erase;
        // Add takes the id down without touching the object. The erase waits for the end of the
        // block, so a is still valid on the next line.
        erase.Add(a);
        EXPECT_TRUE(KvFun::ent::IsObjectValid(a));
    }
    EXPECT_FALSE(KvFun::ent::IsObjectValid(a));
}

TEST(VertexMarkers, ShownWhileTheirManagerLives)
{
    namespace k = tessarel::suite::kernel;
    ASSERT_TRUE(k::shownVertices().empty());
    {
        CVertexManager markers;
        markers.AddVertex(AcGePoint3d(1, 2, 0));
        markers.AddVertex(AcGePoint3d(3, 4, 0), 50);
        ASSERT_EQ(k::shownVertices().size(), 2u);
        // The first marker was added without a size and gets 200; the second one passed its own,
        // 50.
        EXPECT_EQ(k::shownVertices()[0].size, 200.0);
        EXPECT_TRUE(k::shownVertices()[1].pt.isEqualTo(AcGePoint3d(3, 4, 0)));
    }
    EXPECT_TRUE(k::shownVertices().empty());
}

} // namespace
