// The selection object driven through the host's script: single and multiple selection, the
// operation, component-type and group filters, and cancelling.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "KernelFloor.h"
#include "cad/AcedSelection.h"
#include "cad/AdsDefs.h"
#include "cad/DocumentHost.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/project/ProjectDb.h"
#include "win32/ScriptQueue.h"

namespace {

// Each test draws entities into a test floor, queues the lines a user would type or pick, then
// runs a selection that takes its answers from that queue. The queue, the selection state, the
// open document and the project are reached through global functions, so SetUp and TearDown both
// reset them to keep tests apart.
class GjSelBaseTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running at the same time out of each other's
    // project folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tessarel-kernel-sel-" + std::to_string(::getpid()));
    kerneltest::Floor floor;
    AcApDocument* document = nullptr;
    // The selections are given pointers to these operations, so they live in the fixture and
    // outlast every CGjSelBase a test creates.
    kerneltest::ClassOp beamOp{CKvAcLiang::desc()};
    kerneltest::ClassOp columnOp{CKvAcPole::desc()};
    // Ids returned by addComponent in SetUp. The first component has type 101 and the second 102,
    // which is what the component-type filter tells apart.
    int frameBeam = 0, secondaryBeam = 0;

    void SetUp() override
    {
        // A line left in the queue would answer the first prompt of the next test.
        tessarel::script::InputQueue::instance().clear();
        tessarel::cad::resetSelections();
        document = tessarel::cad::openDocument(&floor.db);
        // Clears a folder left by an aborted run before the project is created in it.
        std::filesystem::remove_all(dir);
        auto& project = tessarel::suite::createProject(dir);
        const int f = project.addFloor({0, L"第1层", 1, 3000, 0, 1, 1, L"F1.dwg"});
        frameBeam = project.addComponent({0, 101, f, L"KL1", L""});
        secondaryBeam = project.addComponent({0, 102, f, L"L1", L""});
    }
    // Runs before the fixture's members are destroyed, so the document is closed while floor.db
    // still exists.
    void TearDown() override
    {
        tessarel::cad::closeDocument(document);
        tessarel::cad::resetSelections();
        tessarel::script::InputQueue::instance().clear();
        tessarel::suite::closeProject();
        std::filesystem::remove_all(dir);
    }

    // Gives the entity's handle as text, the form in which the script lines name an entity.
    static std::wstring hex(AcDbObjectId id)
    {
        wchar_t buffer[32] = {};
        id.handle().getIntoAsciiBuffer(buffer, 32);
        return buffer;
    }
    static void script(const std::wstring& line) { tessarel::script::InputQueue::instance().push(line); }
    // Takes what the script still holds.
    static size_t remaining()
    {
        size_t left = 0;
        // Counting consumes the lines, so the queue is empty afterwards.
        while (tessarel::script::InputQueue::instance().next())
            ++left;
        return left;
    }
};

TEST_F(GjSelBaseTest, SingleSel_KeepsAClaimedPickWithItsPoint)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId column = floor.column({0, 3000, 0});
    script(L"<pick " + hex(beam) + L" @ 2000,10>");
    script(L"<pick " + hex(column) + L" @ 0,3000>");

    CGjSelBase sel(&beamOp);
    sel.SetSelPromp(L"\n请选择梁:");
    sel.SetWCSelMod(0);
    ASSERT_EQ(sel.DoUserSingleSel(0), RTNORM);
    ASSERT_EQ(sel.GetSelIdArr().length(), 1);
    EXPECT_EQ(sel.GetSelIdArr()[0], beam);
    // The point is kept as scripted, 10 units off the beam's axis, and is not moved onto it.
    EXPECT_TRUE(sel.GetClickPt().isEqualTo(AcGePoint3d(2000, 10, 0)));

    // The same object is used again and the column is not claimed by the beam operation. The
    // result code alone doesn't show the refusal; the emptied array does, and it also shows that
    // the first pick was dropped.
    EXPECT_EQ(sel.DoUserSingleSel(0), RTNORM) << "a refused pick still answers RTNORM";
    EXPECT_TRUE(sel.GetSelIdArr().isEmpty());
}

TEST_F(GjSelBaseTest, Click_PicksTheClaimedEntityUnderTheOneOnTop)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    floor.column({3000, 0, 0}); // drawn later, so on top of the beam at the click
    // Both spellings of a click, the tagged pick and the bare coordinates, must resolve to the
    // same entity.
    for (const wchar_t* click : {L"<pick @ 3000,0>", L"3000,0"}) {
        script(click);
        CGjSelBase single(&beamOp);
        ASSERT_EQ(single.DoUserSingleSel(0), RTNORM) << click;
        ASSERT_EQ(single.GetSelIdArr().length(), 1) << click;
        EXPECT_EQ(single.GetSelIdArr()[0], beam) << click;

        script(click);
        // An empty line is Enter. It ends the rounds, as no limit is set on this selection.
        script(L"");
        CGjSelBase multi(&beamOp);
        ASSERT_EQ(multi.DoUserMultiSel(), RTNORM) << click;
        ASSERT_EQ(multi.GetSelIdArr().length(), 1) << click;
        EXPECT_EQ(multi.GetSelIdArr()[0], beam) << click;
    }
    // Where the claimed entity is not under the click, the one on top is refused.
    script(L"<pick @ 3000,240>");
    CGjSelBase single(&beamOp);
    ASSERT_EQ(single.DoUserSingleSel(0), RTNORM);
    EXPECT_TRUE(single.GetSelIdArr().isEmpty());
}

// Nothing is queued here, which differs from queuing an empty line: that is Enter, not a cancel.
TEST_F(GjSelBaseTest, Cancel_AnswersRTCANAndSelectsNothing)
{
    CGjSelBase single(&beamOp);
    EXPECT_EQ(single.DoUserSingleSel(0), RTCAN) << "an empty script cancels the prompt";
    EXPECT_TRUE(single.GetSelIdArr().isEmpty());
    CGjSelBase multi(&beamOp);
    EXPECT_EQ(multi.DoUserMultiSel(), RTCAN);
}

TEST_F(GjSelBaseTest, MultiSel_FiltersByOperationAndComponentType)
{
    // The last argument ties the beam to a project component, and through it to type 101 or 102.
    const AcDbObjectId frame = floor.beam({0, 0, 0}, {6000, 0, 0}, 300, 0.0, frameBeam);
    const AcDbObjectId secondary = floor.beam({0, 1000, 0}, {6000, 1000, 0}, 300, 0.0, secondaryBeam);
    const AcDbObjectId column = floor.column({0, 3000, 0});
    // The column is listed first on purpose: the one-kind case below takes its kind from the first
    // object.
    const std::wstring all = L"<select " + hex(column) + L" " + hex(secondary) + L" " + hex(frame) + L">";

    script(all);
    AcArray<CGjOp*> ops;
    ops.append(&beamOp);
    ops.append(&columnOp);
    CGjSelBase any(ops);
    ASSERT_EQ(any.DoUserMultiSel(), RTNORM);
    EXPECT_EQ(any.GetSelIdArr().length(), 3);

    script(all);
    CGjSelBase beams(&beamOp);
    AcArray<int> types;
    // Of the three listed objects, the column fails the beam operation and the frame beam has type
    // 101, so only the secondary beam is left.
    types.append(102);
    beams.SetFilterComTypeArr(types);
    ASSERT_EQ(beams.DoUserMultiSel(), RTNORM);
    AcDbObjectIdArray ids;
    beams.GetSelIdArr(ids);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], secondary);

    script(L"<select " + hex(column) + L">");
    CGjSelBase none(&beamOp);
    // Unlike a refused single pick, which answers RTNORM with an empty array, a multiple selection
    // left with nothing answers RTERROR.
    EXPECT_EQ(none.DoUserMultiSel(), RTERROR) << "nothing passes the filters";

    script(all);
    CGjSelBase oneKind(ops);
    // The operations claim all three objects, but the column comes first, so both beams are
    // dropped and one object remains.
    oneKind.SetOnlyForOneGj(1);
    ASSERT_EQ(oneKind.DoUserMultiSel(), RTNORM);
    ASSERT_EQ(oneKind.GetSelIdArr().length(), 1) << "only the first object's kind";
    EXPECT_EQ(oneKind.GetSelIdArr()[0], column);
}

TEST_F(GjSelBaseTest, MaxSel_CountsRoundsAndEachRoundKeepsAllItHolds)
{
    const AcDbObjectId a = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId b = floor.beam({0, 1000, 0}, {6000, 1000, 0});
    const AcDbObjectId c = floor.beam({0, 2000, 0}, {6000, 2000, 0});
    // In rounds, 0 means no limit. In click, the default point is expected when no pick gave a
    // position.
    struct Case {
        const char* what;
        int rounds;
        std::vector<std::wstring> lines;
        int selected;
        AcGePoint3d click;
        size_t left; // script lines the selection did not take
    };
    // The window spans y from -500 to 2500 and so holds the beams at 0, 1000 and 2000: three
    // objects from one round, with the second line untouched. In the last case the handle pick of
    // c has no point, so the click stays at 20,1000.
    const std::vector<Case> cases = {
        {"one window round keeps all it holds", 1, {L"<select window -500,-500 6500,2500>", L"<pick @ 3000,0>"}, 3,
         AcGePoint3d(), 1},
        {"one click round ends the selection", 1, {L"<pick @ 3000,1000>", L"<pick @ 3000,0>"}, 1,
         AcGePoint3d(3000, 1000, 0), 1},
        {"two rounds: a handle pick, then a click", 2, {L"<pick " + hex(a) + L">", L"<pick @ 3000,2000>"}, 2,
         AcGePoint3d(3000, 2000, 0), 0},
        {"Enter ends the rounds early", 3, {L"<pick " + hex(b) + L" @ 100,1000>", L""}, 1, AcGePoint3d(100, 1000, 0),
         0},
        {"no limit: clicks until Enter, the last click kept", 0,
         {L"<pick @ 10,0>", L"<pick @ 20,1000>", L"<pick " + hex(c) + L">", L""}, 3, AcGePoint3d(20, 1000, 0), 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        tessarel::script::InputQueue::instance().clear();
        for (const std::wstring& line : test.lines)
            script(line);
        CGjSelBase sel(&beamOp);
        sel.SetMaxSel(test.rounds);
        ASSERT_EQ(sel.DoUserMultiSel(), RTNORM);
        EXPECT_EQ(sel.GetSelIdArr().length(), test.selected);
        EXPECT_TRUE(sel.GetClickPt().isEqualTo(test.click));
        // Checked last because remaining() empties the queue.
        EXPECT_EQ(remaining(), test.left);
    }
    tessarel::script::InputQueue::instance().clear();
    script(L"");
    CGjSelBase empty(&beamOp);
    empty.SetMaxSel(1);
    EXPECT_EQ(empty.DoUserMultiSel(), RTERROR) << "Enter at the first round selects nothing";
}

TEST_F(GjSelBaseTest, GroupSel_APickBringsItsWholeGroupAndChoosesWhatTheFiltersClaim)
{
    const AcDbObjectId a = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId b = floor.beam({6000, 0, 0}, {12000, 0, 0});
    const AcDbObjectId c = floor.beam({12000, 0, 0}, {18000, 0, 0});
    const AcDbObjectId column = floor.column({0, 3000, 0});
    AcDbObjectIdArray members;
    // The picked beam b is third in the group, so finding it first in the result shows that the
    // pick, not the group order, decides.
    members.append(a);
    members.append(column);
    members.append(b);
    members.append(c);
    AcDbObjectId group;
    ASSERT_EQ(GroupFun::createGroup(members, L"VEXA_LIANG_1", group), Acad::eOk);

    // One line for each of the two selections below.
    script(L"<pick " + hex(b) + L" @ 9000,0>");
    script(L"<pick " + hex(b) + L" @ 9000,0>");
    CGjSelBase grouped(&beamOp);
    grouped.SetGroupSel(1);
    ASSERT_EQ(grouped.DoUserSingleSel(0), RTNORM);
    const AcDbObjectIdArray& chosen = grouped.GetSelIdArr();
    ASSERT_EQ(chosen.length(), 3);
    EXPECT_EQ(chosen[0], b) << "the picked member first";
    EXPECT_FALSE(chosen.contains(column)) << "the beam operation does not claim the column";
    AcDbObjectIdArray others;
    grouped.GetObjInGroupOnly(others);
    // Four members less the picked b gives three. The column is among them, so this list is not
    // narrowed by the operation as the chosen one is.
    ASSERT_EQ(others.length(), 3);
    EXPECT_TRUE(others.contains(a) && others.contains(c) && others.contains(column));

    CGjSelBase alone(&beamOp);
    alone.SetGroupSel(0);
    ASSERT_EQ(alone.DoUserSingleSel(0), RTNORM);
    // The beam still belongs to the group; only the switch keeps the other members out.
    EXPECT_EQ(alone.GetSelIdArr().length(), 1);
}

} // namespace
