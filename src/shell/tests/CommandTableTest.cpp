/*
 * Compares the commands found on the host's command stack after loading with an expected table
 * kept in this test. The table is written as runs of similar rows and unrolled into single rows,
 * which the tests walk for order, names, groups and flags, and for what each handler does with and
 * without a current component. Further tests compare handler addresses, which tell the bodies
 * apart without running them. The fixture's load() has to run before a command is looked up, and a
 * test that needs a current component chooses it before loading.
 */
#include "ModuleFixture.h"

#include "beam/commands/LiangCmds.h"
#include "cad/AcEdCommandStack.h"
#include "shell/CommandHandlers.h"
#include "shell/TessarelCommands.h"
#include "slab/BanCmds.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"
#include "tools/ComponentOpr.h"
#include "wall_column/ZhuCmds.h"

#include <memory>
#include <span>
#include <vector>
#include <unistd.h>

namespace {

using tessarel::testing::DiagCapture;

// The group names are spelled out here instead of taken from TessarelCommands.h, so a change to
// either constant there makes the order test fail.
constexpr const wchar_t* W = L"WNTTESSAREL";
constexpr const wchar_t* Q = L"Qz";
// Marks a command that must do nothing while there is no current component, that is, while
// GetCurComID answers -1.
constexpr int kGated = 1;
// The body of a row that its own subsystem has built: it writes no marker of its own, so the
// row is checked by its handler (BuiltAndTestBodies_AreTheirRowsHandlers) instead; "REFRESHJZBZ"
// by the argument its handler reads (RefreshJZBZArgument).
constexpr const char* kBuilt = "<built>";

// One expected command. The name serves as both the global and the local name, as the order test
// checks.
struct Row {
    const wchar_t* name;
    const wchar_t* group;
    int flags;
    const char* body; // what the body's marker names; null for a body that writes nothing
    int gate = 0;
};

// The command table in registration order, as runs of consecutive rows alike but for the name.
struct Run {
    // The first four fields apply to each of the names; rowsOf copies them into every row it
    // makes.
    const wchar_t* group;
    int flags;
    const char* body;
    int gate;
    std::vector<const wchar_t*> names;
};

// Order matters here, because the rows are compared by position with the command stack. A command
// whose group, flags, body or gate differs from its neighbours needs a run of its own, even if a
// similar run stands elsewhere. Flags of 3 are ACRX_CMD_TRANSPARENT (1) together with
// ACRX_CMD_USEPICKSET (2). The last run returns to the module's own group after the three tool
// rows.
const Run kRuns[] = {
    {W, 3, kBuilt, 0, {L"RECOGNISEZZ", L"LABELLIANG"}},
    {W, 3, nullptr, 0, {L"wntShowDlg"}},
    {W, 3, kBuilt, 0, {L"TESTZZ", L"EDITZZ"}},
    {W, 3, kBuilt, kGated, {L"GENDJ"}},
    {W, 3, kBuilt, 0, {L"APPLYSAMENAME", L"COPYDATA_GJ", L"COPYDATA_KUA", L"COPYDATA_LIANG", L"PFLABEL",
                       L"COMBINELIANG", L"BATCHCOMBINELIANG", L"COMBINELIANGAREA", L"DISGROUP", L"DELETEZZ",
                       L"CHECKZZSTATE", L"CHECKLIANGBYKUA", L"CLEARILLEGALZZ"}},
    {W, 3, kBuilt, kGated, {L"GENZJGJ"}},
    {W, 3, kBuilt, 0, {L"CORRECTZZ", L"REFRESHJZBZ", L"TESTINFORATION", L"UPDATEKUAINFO"}},
    {W, 3, kBuilt, kGated, {L"KVG_L_DRAWANLIANG"}},
    {W, 3, kBuilt, 0, {L"KV_L_JIAYECOMMON", L"KV_L_JIAYEJCVERTI", L"KV_L_DRAWHEXINQU", L"KV_L_HEXINQUGJCG",
                       L"TRQ_ZHULXSZ", L"TRQ_AJZHULX"}},
    {W, 3, kBuilt, kGated, {L"TRQ_ADZZJ", L"TRQ_BZZJBW", L"TRQ_BZZJBL", L"TRQ_BZZJBB", L"TRQ_ADLCBD",
                            L"TRQ_RDLCBD", L"TRQ_BLCBDBB", L"DRAWSLGJ_X", L"DRAWSLGJ_Y", L"DRAWSLGJ_XY",
                            L"DRAWSLGJ_PARALLEL", L"DRAWSLGJ_FREE", L"DRAWFSJ_AUTO", L"DRAWFSJ_FREE",
                            L"DRAWFSJ_CORNER"}},
    {W, 3, nullptr, kGated, {L"DRAWYXJ"}},
    {W, 3, kBuilt, 0, {L"COMBINEBANJIN", L"COPYBANJIN", L"DRAWBANJINAREA", L"DRAWBANJINAREA_RECT",
                       L"CHECKBANJINAREA"}},
    {W, 3, kBuilt, kGated, {L"TRQ_DRAWCJ"}},
    {W, 3, kBuilt, 0, {L"DOCMD_ZZBZSZ", L"DOCMD_ZYHHBZ", L"KV_BJ_DZZBZSZ", L"KV_FB_DZZBZSZ", L"YWLABEL"}},
    {W, 3, kBuilt, kGated, {L"KVG_FB_ADZZJ", L"KVG_FB_BZZJBW", L"KVG_FB_BZZJBL", L"KVG_FB_BZZJBB",
                            L"KVG_FB_ADLCBD", L"KVG_FB_RDLCBD", L"KVG_FB_BLCBDBB", L"KVG_FB_DRAWSLGJ_X",
                            L"KVG_FB_DRAWSLGJ_Y", L"KVG_FB_DRAWSLGJ_XY", L"KVG_FB_DRAWSLGJ_PARALLEL",
                            L"KVG_FB_DRAWSLGJ_FREE", L"KVG_FB_DRAWFSJ_AUTO", L"KVG_FB_DRAWFSJ_FREE",
                            L"KVG_FB_DRAWFSJ_CORNER", L"KVG_FB_DRAWUXFBJ", L"KVG_FB_DRAWUXFBJ_EDGE"}},
    {W, 3, nullptr, 0, {L"FB_DRAWYXJ"}},
    {W, 3, kBuilt, 0, {L"KVG_FB_COMBINEBANJIN", L"KVG_FB_COPYBANJIN", L"KVG_FB_DRAWBANJINAREA",
                       L"KVG_FB_DRAWBANJINAREA_RECT", L"KVG_FB_CHECKBANJINAREA"}},
    {W, 3, kBuilt, kGated, {L"KVG_FB_TRQ_DRAWCJ"}},
    {W, 3, kBuilt, 0, {L"FB_DOCMD_ZZBZSZ", L"FB_DOCMD_ZYHHBZ"}},
    {W, 3, kBuilt, kGated, {L"KVG_L_DRAWLIANLIANGFREE", L"KVG_L_DRAWLIANLIANGONHOLE", L"KVG_Q_DRAWQTJJ_PT",
                            L"KVG_Q_DRAWQTJJ_ZHU", L"KVG_Q_DRAWQTJJ_CROSS"}},
    {W, 3, kBuilt, 0, {L"KV_WALL_CHECKDZQ", L"DOCMD_GBGJGJTZ", L"DOCMD_TABLEZHU", L"DOCMD_TABLELIANLIANG",
                       L"DOCMD_TABLEGZH", L"DOCMD_TABLEQIANG", L"DOCMD_TABLEDULIJICHU", L"RESETBG",
                       L"TESTPFInput"}},
    {W, 3, nullptr, 0, {L"bxr_testzhu"}},
    {W, 3, kBuilt, 0, {L"KvCmd_TableYaoJin", L"KvCmd_RecogniseLiangLabel", L"TestReFreshLiangZZ",
                       L"QJJJADAPTWALLHdl", L"TOOL_MODIFYLJ"}},
    {Q, 3, kBuilt, 0, {L"VIEW_DOMULTIVIEWPORT"}},
    {Q, 0x200000, kBuilt, 0, {L"TOOL_FLOOR_RECTIFY"}},
    {Q, 3, kBuilt, 0, {L"TOOL_KVCATCH"}},
    {W, 3, kBuilt, 0, {L"KVTESTTOSTR"}},
};

// Unrolls the runs and keeps their order: the first run yields rows 0 and 1, RECOGNISEZZ and
// LABELLIANG, and the second yields row 2, wntShowDlg.
std::vector<Row> rowsOf(std::span<const Run> runs)
{
    std::vector<Row> rows;
    for (const Run& run : runs)
        for (const wchar_t* name : run.names)
            rows.push_back({name, run.group, run.flags, run.body, run.gate});
    return rows;
}

// Built during static initialisation. It has to stay below kRuns, since objects in one source file
// are initialised in the order they are defined. The rows copy only pointers to string literals,
// so they stay valid for the whole run.
const std::vector<Row> kTable = rowsOf(kRuns);

// The module's own group is accepted by group name alone, so a surplus command in it changes the
// count and fails the order test. A command in the tool group must also have a name from the
// table; others in that group are passed over.
bool isModuleCommand(const AcEdCommand& command)
{
    if (std::wstring_view(command.groupName()) == W)
        return true;
    for (const Row& row : kTable)
        if (std::wstring_view(command.groupName()) == Q && std::wstring_view(command.globalName()) == row.name)
            return true;
    return false;
}

// Collects the module's commands in the order the stack's iterator gives them, which the order
// test takes as registration order. The pointers still belong to the command stack and must not be
// deleted here.
std::vector<const AcEdCommand*> moduleCommands()
{
    std::vector<const AcEdCommand*> found;
    // The caller owns the iterator that the stack hands out, hence the unique_ptr.
    std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
    for (; !it->done(); it->next())
        if (isModuleCommand(*it->command()))
            found.push_back(it->command());
    return found;
}

// Converts character by character, which suits the plain ASCII command names used in the failure
// messages; it is no general conversion for wide text.
std::string narrow(const wchar_t* text)
{
    return std::string(text, text + std::wcslen(text));
}

// A command's handler as the command stack must hold it.
struct HandlerRow {
    const wchar_t* name;
    AcRxFunctionPtr expected;
};

// One marker, naming the row's body.
void expectBodyMarker(const std::vector<std::string>& markers, const Row& row)
{
    // A wrong count is reported without ending the function, so the emptiness check below is
    // needed before markers[0] is read.
    EXPECT_EQ(markers.size(), 1u);
    if (!markers.empty()) {
        EXPECT_NE(markers[0].find(row.body), std::string::npos) << markers[0];
    }
}

// Shared steps of the table tests: running a handler, comparing handler addresses, and making a
// throwaway project with one current component. Tests that never ask for a project leave the path
// empty, and the teardown then has no project to close.
class CommandTableTest : public tessarel::testing::ModuleTest {
protected:
    // Runs one command's handler as the command stack holds it; answers the markers it wrote.
    std::vector<std::string> run(const Row& row)
    {
        AcEdCommand* command = acedRegCmds->lookupGlobalCmd(row.name);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing command is
        // reported here and the explicit return below avoids the null pointer.
        EXPECT_NE(command, nullptr) << narrow(row.name);
        if (!command)
            return {};
        // Made right before the call, so that the lines it returns come from this handler alone.
        DiagCapture capture;
        // Calls the stored function pointer directly, without going through the command line.
        command->functionAddr()();
        return capture.notBuiltLines();
    }

    // Loads the module itself, so a caller need not do so first. A missing command ends the whole
    // comparison, while a wrong address is reported and the remaining rows are still checked.
    void expectHandlers(std::span<const HandlerRow> rows)
    {
        load();
        for (const HandlerRow& row : rows) {
            AcEdCommand* command = acedRegCmds->lookupGlobalCmd(row.name);
            ASSERT_NE(command, nullptr) << narrow(row.name);
            EXPECT_EQ(command->functionAddr(), row.expected) << narrow(row.name);
        }
    }

    void chooseCurrentComponent()
    {
        // The process id in the folder name keeps test processes running side by side apart. A
        // folder left over under the same name is removed before the project is created.
        projectDir_ = std::filesystem::temp_directory_path() / ("tessarel-shell-project-" + std::to_string(::getpid()));
        std::filesystem::remove_all(projectDir_);
        tessarel::suite::ProjectDb& project = tessarel::suite::createProject(projectDir_);
        tessarel::suite::ComponentRecord slab;
        slab.type = 1101;
        slab.name = L"B1";
        // The new component's id becomes the current one, which is what opens the gated commands.
        CSLComponentManager::Instance()->SetCurComID(project.addComponent(slab));
        // An id of -1 would mean no current component, and the gated handlers would then be tested
        // shut.
        ASSERT_NE(CSLComponentManager::Instance()->GetCurComID(), -1);
    }

    void TearDown() override
    {
        // The project is closed before its folder is deleted, and both happen before the base
        // class tears the module down.
        if (!projectDir_.empty()) {
            tessarel::suite::closeProject();
            std::filesystem::remove_all(projectDir_);
        }
        ModuleTest::TearDown();
    }

private:
    std::filesystem::path projectDir_;
};

TEST_F(CommandTableTest, Load_RegistersEveryCommandInTableOrderWithItsGroupAndFlags)
{
    load();
    std::vector<const AcEdCommand*> commands = moduleCommands();
    // Fatal on purpose: the loop below indexes kTable with the positions of the commands found, so
    // the sizes must agree first.
    ASSERT_EQ(commands.size(), std::size(kTable));
    int inOwnGroup = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        // Rows are numbered from one in failure messages, so "row 1" is kTable[0].
        SCOPED_TRACE("row " + std::to_string(i + 1) + " " + narrow(kTable[i].name));
        EXPECT_STREQ(commands[i]->globalName(), kTable[i].name);
        EXPECT_STREQ(commands[i]->localName(), kTable[i].name);
        EXPECT_STREQ(commands[i]->groupName(), kTable[i].group);
        EXPECT_EQ(commands[i]->commandFlags(), kTable[i].flags);
        inOwnGroup += std::wstring_view(commands[i]->groupName()) == W;
    }
    // The table has 108 rows, of which three are in the tool group, leaving 105. Adding or
    // removing a command in the module's own group means changing this number along with kRuns.
    EXPECT_EQ(inOwnGroup, 105);
}

TEST_F(CommandTableTest, WithoutCurrentComponent_GatedCommandsDoNothingAndPrintNothing_OthersRunTheirBody)
{
    load();
    // Checks the starting condition, because with a component already current the gated commands
    // would not stay silent.
    ASSERT_EQ(CSLComponentManager::Instance()->GetCurComID(), -1);
    for (const Row& row : kTable) {
        SCOPED_TRACE(narrow(row.name));
        // Cleared for every row, so that text printed by an earlier command is not blamed on this
        // one.
        tessarel::cad::clearCommandLine();
        std::vector<std::string> markers = run(row);
        // An ungated built command is still run, but its output depends on its own subsystem, so
        // nothing is expected of its markers here.
        if (!row.gate && row.body == kBuilt)
            continue;
        // Gated rows and rows without a body share one expectation: no marker and nothing on the
        // command line. The gate is tested first, so a gated row with a built body is held to
        // silence as well.
        if (row.gate || !row.body) {
            EXPECT_TRUE(markers.empty());
            EXPECT_TRUE(tessarel::cad::commandLine().empty());
        } else {
            expectBodyMarker(markers, row);
        }
    }
}

TEST_F(CommandTableTest, WithCurrentComponent_EveryCommandRunsItsRowsBody)
{
    // The component is chosen before the module loads, so it is already current when the commands
    // are registered and run.
    chooseCurrentComponent();
    load();
    for (const Row& row : kTable) {
        SCOPED_TRACE(narrow(row.name));
        std::vector<std::string> markers = run(row);
        // With a component current the gate is open, so gated built rows are passed over here too,
        // unlike in the test above. Running them still exercises the call.
        if (row.body == kBuilt)
            continue;
        if (!row.body) {
            EXPECT_TRUE(markers.empty());
        } else {
            expectBodyMarker(markers, row);
        }
    }
}

TEST_F(CommandTableTest, BuiltAndTestBodies_AreTheirRowsHandlers)
{
    using tessarel::shell::guardedFunctionHandler;
    using tessarel::shell::guardedHandler;
    // The wrapper matters as much as the body: a gated command registered through guardedHandler
    // has another address and fails, even though the same method would run.
    const HandlerRow rows[] = {
        {L"RECOGNISEZZ", &guardedHandler<&CLiangCmds::RecogniseZZ>},
        {L"EDITZZ", &guardedHandler<&CLiangCmds::EditZZ>},
        {L"COMBINELIANG", &guardedHandler<&CLiangCmds::CombineLiang>},
        {L"BATCHCOMBINELIANG", &guardedHandler<&CLiangCmds::BatchCombineLiang>},
        {L"COMBINELIANGAREA", &guardedHandler<&CLiangCmds::CombineLiangArea>},
        {L"DISGROUP", &guardedHandler<&CLiangCmds::DisGroup>},
        {L"DELETEZZ", &guardedHandler<&CLiangCmds::DeleteZZ>},
        {L"CHECKZZSTATE", &guardedHandler<&CLiangCmds::CheckZZState>},
        {L"CHECKLIANGBYKUA", &guardedHandler<&CLiangCmds::CheckLiangByKua>},
        {L"CLEARILLEGALZZ", &guardedHandler<&CLiangCmds::ClearIllegalZZ>},
        {L"CORRECTZZ", &guardedHandler<&CLiangCmds::CorrectZZ>},
        {L"RESETBG", &guardedHandler<&CLiangCmds::ReSetBG>},
        {L"TESTZZ", &guardedHandler<&CLiangCmds::TestZZ>},
        {L"KV_L_DRAWHEXINQU", &guardedHandler<&CLiangCmds::DrawHeXinQu>},
        {L"KV_L_HEXINQUGJCG", &guardedHandler<&CLiangCmds::HeXinQuGJCG>},
        {L"TOOL_MODIFYLJ", &guardedHandler<&CLiangCmds::ModifyLJ>},
        {L"UPDATEKUAINFO", &guardedFunctionHandler<&UpdateKuaInfoOfAll>},
        {L"TESTPFInput", &guardedFunctionHandler<&TestPFInput>},
        {L"TESTINFORATION", &guardedFunctionHandler<&TestGetLKInforation>},
        {L"TestReFreshLiangZZ", &guardedFunctionHandler<&TestRefreshLiangZZ>},
        {L"TRQ_ZHULXSZ", &guardedHandler<&CZhuCmds::ZhuLxSz>},
        {L"TRQ_AJZHULX", &guardedHandler<&CZhuCmds::AJZhuLx>},
        {L"TRQ_ADZZJ", &tessarel::shell::gatedHandler<&CBanCmds::ADZZJ>},
        {L"TRQ_BZZJBW", &tessarel::shell::gatedHandler<&CBanCmds::BZZJBW>},
        {L"TRQ_BZZJBL", &tessarel::shell::gatedHandler<&CBanCmds::BZZJBL>},
        {L"TRQ_BZZJBB", &tessarel::shell::gatedHandler<&CBanCmds::BZZJBB>},
        {L"KVG_FB_BZZJBB", &tessarel::shell::gatedHandler<&CBanCmds::FB_BZZJBB>},
        {L"TRQ_ADLCBD", &tessarel::shell::gatedHandler<&CBanCmds::ADLCBD>},
        {L"TRQ_RDLCBD", &tessarel::shell::gatedHandler<&CBanCmds::RDLCBD>},
        {L"TRQ_BLCBDBB", &tessarel::shell::gatedHandler<&CBanCmds::BLCBDBB>},
        {L"KVG_FB_BLCBDBB", &tessarel::shell::gatedHandler<&CBanCmds::FB_BLCBDBB>},
        {L"DRAWBANJINAREA", &guardedHandler<&CBanCmds::DrawBanJinArea>},
        {L"DRAWBANJINAREA_RECT", &guardedHandler<&CBanCmds::DrawBanJinArea_Rect>},
        {L"CHECKBANJINAREA", &guardedHandler<&CBanCmds::CheckBanJinArea>},
        {L"TRQ_DRAWCJ", &tessarel::shell::gatedHandler<&CBanCmds::DrawCJ>},
        {L"KVG_FB_DRAWUXFBJ", &tessarel::shell::gatedHandler<&CBanCmds::DrawUXFBJ>},
        {L"KVG_FB_DRAWUXFBJ_EDGE", &tessarel::shell::gatedHandler<&CBanCmds::DrawUXFBJ_Edge>},
        {L"KVG_FB_DRAWBANJINAREA", &guardedHandler<&CBanCmds::DrawFBanJinArea>},
        {L"KVG_FB_DRAWBANJINAREA_RECT", &guardedHandler<&CBanCmds::DrawFBanJinArea_Rect>},
        {L"KVG_FB_CHECKBANJINAREA", &guardedHandler<&CBanCmds::CheckFBanJinArea>},
        {L"KVG_FB_TRQ_DRAWCJ", &tessarel::shell::gatedHandler<&CBanCmds::DrawFBCJ>},
        {L"DOCMD_GBGJGJTZ", &guardedHandler<&CComponentOpr::DoGBGJGJTZ>},
        {L"VIEW_DOMULTIVIEWPORT", &guardedHandler<&CComponentOpr::ViewDoMultiViewport>},
        {L"TOOL_FLOOR_RECTIFY", &guardedHandler<&CComponentOpr::ToolFloorRectify>},
        {L"TOOL_KVCATCH", &guardedHandler<&CComponentOpr::ToolKVCatch>},
    };
    expectHandlers(rows);
}

// The shared slab and raft-slab routines are told the host kind: 20 for slabs, 4 for raft slabs;
// the pairs that share a handler pass nothing.
TEST_F(CommandTableTest, SlabCommandsPass20_RaftSlabTwinsPass4)
{
    using tessarel::shell::gatedHandler;
    using tessarel::shell::guardedHandler;
    // The host kind is a template argument, so each value makes a wrapper with its own address.
    // DRAWSLGJ_X registered with 4 instead of 20 would therefore fail, although both rows name the
    // same method.
    const HandlerRow rows[] = {
        {L"DRAWSLGJ_X", &gatedHandler<&CBanCmds::DrawSLGJ_X, 20>},
        {L"KVG_FB_DRAWSLGJ_X", &gatedHandler<&CBanCmds::DrawSLGJ_X, 4>},
        {L"DRAWSLGJ_Y", &gatedHandler<&CBanCmds::DrawSLGJ_Y, 20>},
        {L"KVG_FB_DRAWSLGJ_Y", &gatedHandler<&CBanCmds::DrawSLGJ_Y, 4>},
        {L"DRAWSLGJ_XY", &gatedHandler<&CBanCmds::DrawSLGJ_XY, 20>},
        {L"KVG_FB_DRAWSLGJ_XY", &gatedHandler<&CBanCmds::DrawSLGJ_XY, 4>},
        {L"DRAWSLGJ_PARALLEL", &gatedHandler<&CBanCmds::DrawSLGJ_Parallel, 20>},
        {L"KVG_FB_DRAWSLGJ_PARALLEL", &gatedHandler<&CBanCmds::DrawSLGJ_Parallel, 4>},
        {L"DRAWSLGJ_FREE", &gatedHandler<&CBanCmds::DrawSLGJ_Free, 20>},
        {L"KVG_FB_DRAWSLGJ_FREE", &gatedHandler<&CBanCmds::DrawSLGJ_Free, 4>},
        {L"DRAWFSJ_AUTO", &gatedHandler<&CBanCmds::DrawFSJ_Auto, 20>},
        {L"KVG_FB_DRAWFSJ_AUTO", &gatedHandler<&CBanCmds::DrawFSJ_Auto, 4>},
        {L"DRAWFSJ_FREE", &gatedHandler<&CBanCmds::DrawFSJ_Free, 20>},
        {L"KVG_FB_DRAWFSJ_FREE", &gatedHandler<&CBanCmds::DrawFSJ_Free, 4>},
        {L"DRAWFSJ_CORNER", &gatedHandler<&CBanCmds::DrawFSJ_Corner, 20>},
        {L"KVG_FB_DRAWFSJ_CORNER", &gatedHandler<&CBanCmds::DrawFSJ_Corner, 4>},
        {L"COMBINEBANJIN", &guardedHandler<&CBanCmds::CombineBanJin, 20>},
        {L"KVG_FB_COMBINEBANJIN", &guardedHandler<&CBanCmds::CombineBanJin, 4>},
        {L"COPYBANJIN", &guardedHandler<&CBanCmds::CopyBanJin, 20>},
        {L"KVG_FB_COPYBANJIN", &guardedHandler<&CBanCmds::CopyBanJin, 4>},
    };
    // A fatal failure inside expectHandlers leaves only that function, so this wrapper is needed
    // to stop the test before the lookups below.
    ASSERT_NO_FATAL_FAILURE(expectHandlers(rows));
    // Checks one pair that shares a handler by comparing the two registered addresses with each
    // other; the test above ties the first of them to its method.
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"TRQ_ADZZJ")->functionAddr(),
              acedRegCmds->lookupGlobalCmd(L"KVG_FB_ADZZJ")->functionAddr());
}

// Feeds one queued line per case to the reader behind REFRESHJZBZ. It needs no fixture, because
// the reader is called directly and no command is looked up.
TEST(RefreshJZBZArgument, LeadingIntegerOfTheAnswer_ZeroWithoutDigit_MinusOneWithoutAnswer)
{
    struct Case {
        const wchar_t* line; // null: nothing queued
        int expected;
    };
    // "x1" does not begin with a digit and gives 0, although one follows later. The empty string
    // is queued as a line, while null queues nothing; both must give -1, as a cancelled prompt
    // does.
    const Case cases[] = {{L"12", 12}, {L"x1", 0}, {L"<esc>", -1}, {L"", -1}, {nullptr, -1}};
    auto& queue = tessarel::script::InputQueue::instance();
    for (const Case& c : cases) {
        // Emptied before each case, so that a line the previous case left unread cannot answer
        // this one.
        queue.clear();
        if (c.line)
            queue.push(c.line);
        EXPECT_EQ(tessarel::shell::readRefreshJZBZValue(), c.expected) << (c.line ? narrow(c.line) : "nothing");
    }
    // The queue is a singleton, so it is left empty for whichever test runs next in this process.
    queue.clear();
}

} // namespace
