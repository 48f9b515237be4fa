// The editor reactor: pick-first highlights and their report, the clean-ups after "u"/"undo",
// "erase" and "pasteclip", and what opening and saving a drawing set.
#include "reactors/tests/ReactorFloor.h"

#include "cad/AcEditorReactor.h"
#include "cad/AcedSelection.h"
#include "cad/Viewports.h"
#include "common/DocData.h"
#include "reactors/edreact.h"
#include "shell/KVPane.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/calc/KcManager.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/arxbase/KvEntJig.h"
#include "cad/AcDbLine.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <utility>

namespace {

// The callback is a plain function pointer and can capture nothing, so the picks sit in static
// storage. They outlive a test, which is why SetUp clears them.
std::vector<std::pair<int, int>>& reported()
{
    static std::vector<std::pair<int, int>> picks;
    return picks;
}

void recordPick(int comId, int comType) { reported().emplace_back(comId, comType); }

} // namespace

// Adds to the floor what the pick-first tests need: supports with a chosen show style, a reader
// for that style, and ways to set or clear the pick-first set. The reactor, the callback and the
// call records are shared by the tests, so SetUp and TearDown bring them back to a known state.
class AssocEditorReactorTest : public ReactorFloor {
protected:
    void SetUp() override
    {
        ReactorFloor::SetUp();
        reported().clear();
        CCmdLogic::Instance()->ClearRecord();
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion may leave any of these set. The callback goes
        // before the selection is cleared, so the clearing cannot report to it, and the floor is
        // still there while the reactor reacts.
        tessarel::cad::setPickFirstRefused(false);
        SubCallBack::SubUIControl::SetReSetUI_SelComponent(nullptr);
        acedSSSetFirst(nullptr, nullptr);
        ReactorFloor::TearDown();
    }

    AcDbObjectId support(int comId, int style)
    {
        auto* zz = new CKvAcLiangZZ;
        zz->SetComId(comId);
        zz->SetShowStyle(style);
        return builder->addMember(zz);
    }
    // Opens the support afresh and closes it before returning, so that the reactor can change it
    // afterwards. -1 means that it could not be opened.
    static int styleOf(AcDbObjectId id)
    {
        CKvAcLiangZZ* zz = nullptr;
        if (acdbOpenObject(zz, id, AcDb::kForRead) != Acad::eOk)
            return -1;
        const int style = zz->GetShowStyle();
        zz->close();
        return style;
    }
    // The fatal assertions need a void function, and a failure in one leaves this helper only, not
    // the test that called it. The selection set is freed once it has been handed over.
    static void pickFirst(const AcDbObjectIdArray& ids)
    {
        ads_name ss = {0, 0};
        ASSERT_EQ(KvFun::cad::ChangeID2SS(ids, ss), RTNORM);
        ASSERT_EQ(acedSSSetFirst(ss, nullptr), RTNORM);
        acedSSFree(ss);
    }
    static void pickFirst(AcDbObjectId id)
    {
        AcDbObjectIdArray ids;
        ids.append(id);
        pickFirst(ids);
    }
    static void clearPickFirst() { ASSERT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM); }
};

// Highlighting adds 0x24 to the style, and 0x20 may already be the support's own. Once
// highlighted, both supports read 0x25, so the style alone cannot tell which bits to take away;
// that has to be remembered from before.
TEST_F(AssocEditorReactorTest, ASupportKeepsItsOwnBit20WhenTheSelectionIsClearedAndLosesTheHighlight)
{
    const int com = component(101);
    const AcDbObjectId own = support(com, 0x20 | 0x01);
    const AcDbObjectId plain = support(com, 0x01);
    pickFirst(own);
    pickFirst(plain);
    // 0x21 | 0x24 and 0x01 | 0x24 both give 0x25.
    EXPECT_EQ(styleOf(own), 0x25);
    EXPECT_EQ(styleOf(plain), 0x25) << "a later selection keeps the earlier highlighted";

    clearPickFirst();
    // Only the added bits go: 0x25 returns to 0x21 where 0x20 was there before, and to 0x01 where
    // it was not.
    EXPECT_EQ(styleOf(own), 0x21);
    EXPECT_EQ(styleOf(plain), 0x01);
    EXPECT_TRUE(GetAssocEditorReactor()->SelectedSupports.isEmpty());
}

// The line comes first in the set but has no component, so the report passes over it to the first
// support. The second support is highlighted yet not reported.
TEST_F(AssocEditorReactorTest, OnlyTheFirstObjectWithAComponentIsReportedAndHighlightingNeedsNoCallback)
{
    const int first = component(101);
    const int second = component(102);
    const AcDbObjectId plainLine = line();
    const AcDbObjectId a = support(first, 0);
    const AcDbObjectId b = support(second, 0);
    AcDbObjectIdArray ids;
    ids.append(plainLine);
    ids.append(a);
    ids.append(b);

    SubCallBack::SubUIControl::SetReSetUI_SelComponent(&recordPick);
    pickFirst(ids);
    ASSERT_EQ(reported().size(), 1u);
    // The pair is the component's id and then its type, here the 101 given to component().
    EXPECT_EQ(reported()[0], std::make_pair(first, 101));

    // Cleared with the callback still in place: the count of one checked below also shows that
    // clearing reports nothing.
    clearPickFirst();
    SubCallBack::SubUIControl::SetReSetUI_SelComponent(nullptr);
    pickFirst(ids);
    EXPECT_EQ(reported().size(), 1u);
    EXPECT_EQ(styleOf(b) & 0x24, 0x24);
}

TEST_F(AssocEditorReactorTest, ARefusedPickFirstSetPrintsItsMessageAndLeavesTheHighlights)
{
    const AcDbObjectId zz = support(component(101), 0);
    pickFirst(zz);
    // Emptied first, so that the comparison below sees the message of this one event.
    tessarel::cad::clearCommandLine();
    tessarel::cad::setPickFirstRefused(true);
    // Fires the event by itself, with no change to the selection, and the refusal is in force for
    // just this call.
    tessarel::cad::firePickfirstModified();
    tessarel::cad::setPickFirstRefused(false);

    EXPECT_EQ(tessarel::cad::commandLine(), L"\nCannot set pickfirst selection set!");
    EXPECT_EQ(styleOf(zz) & 0x24, 0x24);
}

// The bar is put on the revived list by hand, so no real undo has to bring it back. Ending the
// command must erase it and empty the list; a fresh bar for each spelling keeps the rounds
// independent.
TEST_F(AssocEditorReactorTest, UndoInAnyLetterCaseErasesTheRevivedOrphanRebarAgain)
{
    for (const wchar_t* name : {L"u", L"U", L"undo", L"UNDO", L"Undo"}) {
        SCOPED_TRACE(tessarel::toUtf8(name));
        tessarel::suite::RebarSpec spec;
        const AcDbObjectId bar = builder->addRebar(spec);
        RevivedOrphanIds().append(bar);
        tessarel::cad::runCommand(name);
        EXPECT_TRUE(bar.isErased());
        EXPECT_TRUE(RevivedOrphanIds().isEmpty());
    }
}

// Two supports of one component must give that component's id once, not twice. Erasing a wall must
// still make the refresh call, with an empty list.
TEST_F(AssocEditorReactorTest, EraseRefreshesTheLabelsOfTheErasedSupportsComponentsAndAlsoWhenThereAreNone)
{
    const int com = component(101);
    const AcDbObjectId zz1 = support(com, 0);
    const AcDbObjectId zz2 = support(com, 0);
    const AcDbObjectId wall = builder->addWall(component(302), AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 200);
    struct Case {
        AcDbObjectIdArray erased;
        std::vector<int> comIds;
    };
    AcDbObjectIdArray supports, walls;
    supports.append(zz1);
    supports.append(zz2);
    walls.append(wall);
    for (const Case& c : {Case{supports, {com}}, Case{walls, {}}}) {
        // The record of calls keeps growing, so each round checks for exactly one more than
        // before.
        const std::size_t before = ComAct::RefreshJZBZOfComIdCalls().size();
        // The pick-first set is what gives ERASE its objects.
        pickFirst(c.erased);
        tessarel::cad::runCommand(L"ERASE");
        ASSERT_EQ(ComAct::RefreshJZBZOfComIdCalls().size(), before + 1);
        const AcArray<int>& comIds = ComAct::RefreshJZBZOfComIdCalls().back();
        EXPECT_EQ(std::vector<int>(comIds.asArrayPtr(), comIds.asArrayPtr() + comIds.length()), c.comIds);
        EXPECT_TRUE(ErasedEntityIds().isEmpty());
    }
}

// The last entity is noted when the command starts, before anything is pasted. The first round
// runs with no entity drawn and yields a null id; the second runs after the wall is added and
// yields the wall. The two spellings also show that letter case does not matter.
TEST_F(AssocEditorReactorTest, APasteHandsOnTheLastEntityBeforeItNullInAnEmptyDrawing)
{
    tessarel::cad::fireCommandWillStart(L"PASTECLIP");
    tessarel::cad::fireCommandEnded(L"PASTECLIP");
    const AcDbObjectId wall = builder->addWall(component(302), AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 200);
    tessarel::cad::fireCommandWillStart(L"pasteclip");
    tessarel::cad::fireCommandEnded(L"pasteclip");

    const AcDbObjectIdArray& calls = CCmdLogic::Instance()->PasteCalls();
    ASSERT_EQ(calls.length(), 2);
    EXPECT_TRUE(calls[0].isNull());
    EXPECT_EQ(calls[1], wall);
}

TEST_F(AssocEditorReactorTest, OpeningADrawingSavedInTheDualViewportStateSetsThePaneTheDocumentAndTheProject)
{
    tessarel::cad::drawingViewports(database.get())->inUse.twoViewports = true;
    tessarel::cad::fireDwgFileOpened(database.get(), L"floor.dwg");

    // A temporary pane is enough to ask with, because GetPane answers with the one live pane and
    // not the object it is called on.
    CKVPane* pane = CKVMultiViewPane().GetPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetStyle(), CKVPane::kStyleOn);
    EXPECT_EQ(theDocDataManager.GetDocData(document).GetMultiViewFlag(), 1);
    EXPECT_EQ(CProjectVar::IsCurMultiView(), 1);
    // The project flag is static and would carry over into later tests.
    CProjectVar::SetCurMultiView(0);
}

TEST_F(AssocEditorReactorTest, ASavedDrawingHasItsContainerInformationRefreshedAndEveryCommandEndReleasesTheJigUpdate)
{
    const std::size_t saved = CKcManager::SavedDrawingRefreshes().size();
    tessarel::cad::fireSaveComplete(database.get(), L"floor.dwg");
    ASSERT_EQ(CKcManager::SavedDrawingRefreshes().size(), saved + 1);
    EXPECT_EQ(CKcManager::SavedDrawingRefreshes().back(), database.get());

    // Counted as a difference, since earlier commands may already have raised the total.
    const int releases = CKvEntJig::CUpdate::ReleaseCalls();
    tessarel::cad::fireCommandEnded(L"REGEN");
    EXPECT_EQ(CKvEntJig::CUpdate::ReleaseCalls(), releases + 1);
}

// Null ids will do here, because only the emptying of the lists is checked. Without a database the
// entries cannot be worked on, and keeping them would carry them into a later command.
TEST_F(AssocEditorReactorTest, ACommandEndingWithoutAWorkingDatabaseDropsBothIdLists)
{
    RevivedOrphanIds().append(AcDbObjectId());
    ErasedEntityIds().append(AcDbObjectId());
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    tessarel::cad::fireCommandEnded(L"LINE");
    // Put back before the checks, so that teardown finds the working database whatever they give.
    acdbHostApplicationServices()->setWorkingDatabase(database.get());
    EXPECT_TRUE(RevivedOrphanIds().isEmpty());
    EXPECT_TRUE(ErasedEntityIds().isEmpty());
}

TEST_F(AssocEditorReactorTest, PickFirstListIsKeptTestedAndMadeThePickFirstSetWithMore)
{
    AssocEditorReactor* reactor = GetAssocEditorReactor();
    const AcDbObjectId a = support(component(101), 0);
    const AcDbObjectId b = support(component(102), 0);
    AcDbObjectIdArray list, more;
    list.append(a);
    more.append(b);
    reactor->SetPickFirstList(list);
    EXPECT_TRUE(reactor->IsInPickFirstList(a));
    EXPECT_FALSE(reactor->IsInPickFirstList(b));
    // The kept list and the extra ids are joined: one and one give the two picked below.
    ASSERT_TRUE(reactor->SelectPickFirstList(more));
    AcDbObjectIdArray picked;
    GetPickFirstIds(picked);
    EXPECT_EQ(picked.length(), 2);

    tessarel::cad::clearCommandLine();
    // One null id among the extras is enough to make the whole call fail with a message.
    more.append(AcDbObjectId());
    EXPECT_FALSE(reactor->SelectPickFirstList(more));
    EXPECT_EQ(tessarel::cad::commandLine(), L"\nCannot get entity name from objectID!");
}
