// The single-member rebar adjustment and the schedule commands of the component operations, on
// a floor with the module loaded: what the selection keeps, when the loop goes on, and what
// dialog 207 was given (read from the dialog's opening trace).
#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"

#include "cad/AdsDefs.h"
#include "common/NotBuilt.h"
#include "tools/ComponentOpr.h"
#include "win32/Utf8.h"

namespace {

// Collects the trace lines of dialog 207 as the commands run, so a test can count how often the
// dialog opened and read the text it showed.
class ComponentOprTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        tessarel::diag::setVerbose(true);
        tessarel::diag::setSink([this](std::string_view line) {
            // rfind from position 0 is a test for the prefix; lines of other dialogs are dropped.
            if (line.rfind("[dialog 207] ", 0) == 0)
                opened.emplace_back(line);
        });
    }
    void TearDown() override
    {
        tessarel::diag::setVerbose(false);
        // The sink from SetUp holds this fixture's address, so it is replaced before the fixture
        // goes away.
        tessarel::diag::setSink([](std::string_view) {});
        BeamCommandFloor::TearDown();
    }
    // The trace's wording for control 231: shown("abc") gives 231 text "abc", quotes included.
    static std::string shown(const char* text) { return std::string("231 text \"") + text + "\""; }

    std::vector<std::string> opened;
};

TEST_F(ComponentOprTest, ColumnsOfAnotherComponentThanTheFirst_LeaveTheSelection_WallsAllStay)
{
    const int first = component(201);
    const int other = component(201);
    AcDbObjectIdArray columns;
    columns.append(column(first, 0, 0));
    columns.append(column(other, 3000, 0));
    columns.append(column(first, 6000, 0));
    // Three columns are picked, but the second belongs to another component than the first, so two
    // are counted. The cancel line closes the dialog.
    run(L"DOCMD_GBGJGJTZ", {selectLine(columns), L"<press IDCANCEL>"});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(shown("已选取2个柱构件")), std::string::npos) << opened[0];

    // Lines pile up over several runs, so the list is emptied before the next count.
    opened.clear();
    AcDbObjectIdArray walls;
    walls.append(wall(component(302), AcGePoint3d(0, 3000, 0), AcGePoint3d(6000, 3000, 0)));
    walls.append(wall(component(303), AcGePoint3d(0, 6000, 0), AcGePoint3d(6000, 6000, 0)));
    // Goes last, after two walls of different components: the walls both count although their
    // components differ, and the column drops out.
    walls.append(columns[1]);
    run(L"DOCMD_GBGJGJTZ", {selectLine(walls), L"<press IDCANCEL>"});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(shown("已选取2个墙构件")), std::string::npos)
        << "the column is of another kind than the first wall: " << opened[0];
}

TEST_F(ComponentOprTest, SelectAgainAnswer_StartsTheNextSelection_CancelEndsTheCommand)
{
    const int comId = component(203);
    AcDbObjectIdArray one, two;
    one.append(column(comId, 0, 0));
    two.append(column(comId, 3000, 0));
    two.append(column(comId, 6000, 0));
    // Button 230 sends the same command back to selecting, which reads the next line of the queue.
    // The counts 1 and then 2 show that the second selection replaces the first; added together
    // they would give 3.
    run(L"DOCMD_GBGJGJTZ", {selectLine(one), L"<press 230>", selectLine(two), L"<press IDCANCEL>"});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find(shown("已选取1个柱构件")), std::string::npos) << opened[0];
    EXPECT_NE(opened[1].find(shown("已选取2个柱构件")), std::string::npos) << opened[1];

    opened.clear();
    run(L"DOCMD_GBGJGJTZ", {selectLine(one), L"<press IDOK>"});
    EXPECT_EQ(opened.size(), 1u) << "OK ends the command too";
    // Escape at the selection opens no dialog, so the count stays at the 1 left by the run before.
    run(L"DOCMD_GBGJGJTZ", {L"<esc>"});
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ComponentOprTest, AdjustRebar_WithoutAColumnOrWall_AnswersRTERRORAndShowsNothing)
{
    const AcDbObjectIdArray beam = builder->addBeam(component(101), {{AcGePoint3d(0, 0, 0)}, {AcGePoint3d(6000, 0, 0)}}, 300, 600);
    // Component id -1 makes a column that belongs to no component.
    const AcDbObjectId bare = builder->addColumn(-1, AcGePoint3d(0, 9000, 0), 500, 500);
    struct Case {
        const char* what;
        AcArray<AcDbObjectId> ids;
    };
    AcArray<AcDbObjectId> beamIds, bareIds;
    beamIds.append(beam[0]);
    bareIds.append(bare);
    // Calls the logic directly, past the selection, with an empty list, an entity of the wrong
    // kind and a column without a component.
    for (const Case& c : {Case{"no id", AcArray<AcDbObjectId>()}, Case{"a beam", beamIds}, Case{"no component", bareIds}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CComponentOprLogic::Instance()->AdjustRebar(c.ids), RTERROR);
    }
    EXPECT_TRUE(opened.empty());
    // The selection takes columns and walls only, so a beam picked ends the command at once.
    run(L"DOCMD_GBGJGJTZ", {selectLine(beam)});
    EXPECT_TRUE(opened.empty());
}

TEST_F(ComponentOprTest, ScheduleCommands_OpenTheirDialogsInTheModuleResources)
{
    for (const wchar_t* command :
         {L"DOCMD_TABLEZHU", L"DOCMD_TABLEGZH", L"DOCMD_TABLELIANLIANG", L"DOCMD_TABLEQIANG", L"DOCMD_TABLEDULIJICHU"}) {
        SCOPED_TRACE(tessarel::toUtf8(command));
        std::vector<std::string> lines;
        tessarel::resetNotBuiltReports();
        tessarel::diag::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
        // Compared after the run: a command that switches to the module's resources must put the
        // earlier handle back.
        const HINSTANCE before = acDocManager->currentResourceHandle();
        // The dialog takes the close button; a command that opened none would leave it unused.
        run(command, {L"<press 2>"});
        EXPECT_EQ(acDocManager->currentResourceHandle(), before);
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(": not built yet"), std::string::npos) << line;
    }
}

} // namespace
