// The dual viewport, its status-bar pane, the object-snap settings, the floor tidy-up and the
// single-member adjustment run from host scripts on the example project.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class HostShellTools : public ::testing::Test {
protected:
    // Builds the example project and runs the script its maker writes on the ground floor, with
    // the trace on so the opened dialogs and the commands run show on standard error.
    HostResult run(const std::string& name, const std::function<std::string(const fs::path&)>& scriptOf)
    {
        ScratchDir dir(name);
        const fs::path project = dir.path() / "frame";
        EXPECT_TRUE(buildExample(project));
        const fs::path script = dir.write(name + ".scr", scriptOf(project));
        HostResult result =
            runHost({"--verbose", "run", project.string(), "--floor", "首层", "--script", script.string()});
        EXPECT_EQ(result.status, 0) << result.err;
        return result;
    }
};

TEST_F(HostShellTools, DualViewportTwice_ThenThePane_RunsTheCommandAThirdTime)
{
    const HostResult result = run("multiview", [](const fs::path&) {
        return std::string("VIEW_DOMULTIVIEWPORT\nVIEW_DOMULTIVIEWPORT\n<pane 双视口>\n");
    });
    EXPECT_EQ(count(result.err, "\ncommand VIEW_DOMULTIVIEWPORT\n"), 3u) << result.err;
    EXPECT_NE(result.err.find("sendStringToExecute VIEW_DOMULTIVIEWPORT"), std::string::npos);
    EXPECT_EQ(result.out, "\n") << "the floor holds no rebar to show in 3-D, so nothing fails";
}

TEST_F(HostShellTools, PaneLine_ATextNoPaneShows_IsAScriptErrorNamingTheLine)
{
    ScratchDir dir("nopane");
    const fs::path project = dir.path() / "frame";
    buildExample(project);
    const HostResult result = runScript(project, dir.write("nopane.scr", "<pane 三视口>\n"));
    expectRefused(result, "nopane.scr:1: the status bar has no pane \"三视口\"");
}

TEST_F(HostShellTools, KVCatch_DialogAnswered_TheSettingsAreTaken)
{
    const HostResult result =
        run("kvcatch", [](const fs::path&) { return std::string("TOOL_KVCATCH\n<check 269 1>\n<check 271 1>\n<press IDOK>\n"); });
    EXPECT_NE(result.err.find("[dialog 288] \""), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("cancelled"), std::string::npos) << result.err;
}

TEST_F(HostShellTools, FloorRectify_TheDialogChoosesBothFloors_EachIsUpdatedInTurn)
{
    const HostResult result = run("rectify", [](const fs::path&) {
        return std::string("TOOL_FLOOR_RECTIFY\n<set floors 首层,第2层>\n<set types 301,302>\n<press IDOK>\n");
    });
    const size_t first = result.err.find("正在更新首层层");
    const size_t second = result.err.find("正在更新第2层层");
    ASSERT_NE(first, std::string::npos) << result.err;
    ASSERT_NE(second, std::string::npos) << result.err;
    EXPECT_LT(first, second);
    EXPECT_EQ(result.out, "\n");
}

TEST_F(HostShellTools, FloorRectify_AnUnknownFloor_IsRefusedAndTheDialogStaysOpen)
{
    const HostResult result = run("rectify-bad", [](const fs::path&) {
        return std::string("TOOL_FLOOR_RECTIFY\n<set floors 第9层>\n<press IDOK>\n<ok>\n<press IDCANCEL>\n");
    });
    EXPECT_EQ(result.out, "\n[message box: 楼层区域构件整理] 没有楼层\"第9层\" <ok>\n");
    EXPECT_EQ(result.err.find("正在更新"), std::string::npos);
}

TEST_F(HostShellTools, GBGJGJTZ_TwoWallsOfTheExampleFloor_TheDialogShowsTwoWalls)
{
    const HostResult result = run("gbgjgjtz", [](const fs::path& project) {
        const std::vector<std::string> walls = handlesOf(project / "首层.dwg", "CKvAcWall");
        EXPECT_GE(walls.size(), 2u);
        return "DOCMD_GBGJGJTZ\n<select " + walls.at(0) + " " + walls.at(1) + ">\n<press IDCANCEL>\n";
    });
    // The dialog as "<print>" writes it: the count of walls in its text.
    EXPECT_NE(result.err.find("[dialog 207] \"个别构件钢筋调整\" opened\n  230 button \"选择构件(&X)\"\n  231 text \"已选取2个墙构件\""), std::string::npos)
        << result.err;
}

} // namespace
