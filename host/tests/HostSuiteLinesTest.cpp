// The suite's steel-diagram callbacks run from host scripts on the example floor: a free bar drawn
// and picked back, saved with the floor and shown as its band in the SVG.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kStartPoint = "\n 请拾取起点:";
const std::string kNextPoint = "\n指定下一点或 [圆弧(A)/放弃(U)/闭合(C)]:";
const std::string kSelectObjects = "\n选择对象: ";

} // namespace

class HostSuiteLines : public ExampleProjectTest {
protected:
    HostResult run(const fs::path& script, const std::string& svg, int status = 0)
    {
        HostResult result = runScript(project, script, {"--svg", (dir.path() / svg).string()});
        EXPECT_EQ(result.status, status) << result.err;
        return result;
    }
};

TEST_F(HostSuiteLines, ExampleScript_DrawsAFreeBarAndPicksItBack_TheBandShowsAfterReopening)
{
    const HostResult drawn = run(fs::path(TESSAREL_EXAMPLES_DIR) / "frame" / "steelbar.scr", "drawn.svg");
    EXPECT_EQ(drawn.out, kStartPoint + kNextPoint + kNextPoint + kNextPoint +
                             "\n[suite drawfree] answer 1"
                             "\n[suite drawfree] formula L01+L02"
                             "\n[suite drawfree] row L01 2000"
                             "\n[suite drawfree] row L02 1000" +
                             kSelectObjects +
                             "\n[suite pickup] answer 1"
                             "\n[suite pickup] formula L01+L02"
                             "\n[suite pickup] row L01 2000"
                             "\n[suite pickup] row L02 1000"
                             "\n");
    const std::string band = "<path d=\"M0,3000 L2000,3000 L2000,2000\" fill=\"none\" stroke=\"#ff9f80\" "
                             "stroke-width=\"50\"/>";
    EXPECT_NE(readFile(dir.path() / "drawn.svg").find(band), std::string::npos);

    run(dir.write("nothing.scr", "; the floor as it was saved\n"), "reopened.svg");
    EXPECT_NE(readFile(dir.path() / "reopened.svg").find(band), std::string::npos);
}

TEST_F(HostSuiteLines, PickUpLinesAndZoom_PrintWhatTheCallbacksAnswer_BadLinesAreScriptErrors)
{
    const HostResult picked = run(dir.write("zoom.scr", "<suite pickup 2 0 0>\n<select all>\n<suite zoom>\n<esc>\n"),
                                  "zoom.svg");
    // The axis lines of the floor.
    EXPECT_NE(picked.out.find("\n[suite pickup] answer 1\n[suite pickup] length 14000"), std::string::npos)
        << picked.out;
    EXPECT_NE(picked.out.find("\n[suite zoom] done"), std::string::npos) << picked.out;

    for (const char* bad : {"<suite pickup 1 0>", "<suite pickup one 0 1>", "<suite paint>", "<suite zoom now>"}) {
        const HostResult failed = run(dir.write("bad.scr", std::string(bad) + "\n"), "bad.svg", 2);
        EXPECT_NE(failed.err.find("bad.scr:1"), std::string::npos) << bad << failed.err;
    }
}
