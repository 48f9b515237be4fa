// The column type commands run from host scripts on the example floor: the dialog driven by its
// script lines, the recognition of the rest, and the columns' colours in the SVG export.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kSelectObjects = "\n选择对象: ";

std::string box(const std::string& text) { return "\n[message box] " + text + " <ok>"; }

// The outlines the SVG export strokes in the colour.
int strokes(const std::string& svg, const std::string& rgb)
{
    const std::regex stroke("stroke=\"" + rgb + "\"");
    return static_cast<int>(std::distance(std::sregex_iterator(svg.begin(), svg.end(), stroke), std::sregex_iterator()));
}

SvgRun runOnExampleFloor(const std::string& name, const std::string& script)
{
    ScratchDir dir(name);
    const fs::path project = dir.path() / "frame";
    EXPECT_TRUE(buildExample(project));
    SvgRun run = runWithSvg(dir, project, name + ".scr", script);
    EXPECT_EQ(run.result.status, 0) << run.result.err;
    return run;
}

TEST(HostZhuCommands, SetByHandInTheDialogThenRecognised_ColumnsShowTheirTypeColours)
{
    // The corner column at the origin becomes an edge column on its H side by hand; the
    // recognition types the other corners (3), the edges (231) and leaves the middle two by layer.
    const SvgRun run = runOnExampleFloor("zhulx", "TRQ_ZHULXSZ\n<select window -300,-300 300,300>\n<press 219>\n"
                                               "<choose 255 H边>\n<press 215>\n<ok>\n<press IDOK>\n"
                                               "TRQ_AJZHULX\n<ok>\n");
    EXPECT_EQ(run.result.out, kSelectObjects + box("修改成功！") + box("识别完成！") + "\n");
    EXPECT_EQ(strokes(run.svg, "#00a000"), 3);
    EXPECT_EQ(strokes(run.svg, "#ff80bf"), 7);
}

TEST(HostZhuCommands, CancelledSelection_EndsWithoutADialog)
{
    const SvgRun run = runOnExampleFloor("zhulx-cancel", "TRQ_ZHULXSZ\n<esc>\n");
    EXPECT_EQ(run.result.out, kSelectObjects + "\n");
    EXPECT_EQ(strokes(run.svg, "#00a000"), 0);
}

} // namespace
