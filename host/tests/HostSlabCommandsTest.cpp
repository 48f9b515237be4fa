// The straight-bar commands run from a host script on the example floor: their prompts byte for
// byte, and the bars they leave in the SVG export.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kSelectObjects = "\n选择对象: ";
const std::string kSlab = "\n 请选择板:" + kSelectObjects;
const std::string kRaft = "\n 请选择筏板:" + kSelectObjects;
const std::string kPoint = "\n 请输入点:";

std::string path(int x0, int y0, int x1, int y1)
{
    // The SVG turns the drawing's y upwards.
    auto y = [](int v) { return v == 0 ? std::string("-0") : std::to_string(-v); };
    return "<path d=\"M" + std::to_string(x0) + "," + y(y0) + " L" + std::to_string(x1) + "," + y(y1) + "\"";
}

class HostSlabCommands : public ExampleProjectTest {};

TEST_F(HostSlabCommands, EachStraightBarCommand_PromptsAndBars)
{
    const std::string script = "<component BDJ1>\n"
                               "DRAWSLGJ_X\n<pick @ 3000,3000>\n\n"
                               "DRAWSLGJ_Y\n<pick @ 10000,2000>\n\n"
                               "DRAWSLGJ_XY\n<select window -500,5900 12100,12100>\n\n"
                               "DRAWSLGJ_FREE\n<pick @ 15000,3000>\n13000,1000\n17000,5000\n\n"
                               "<component BMJ1>\n"
                               "KVG_FB_DRAWSLGJ_X\n<pick @ 3000,3000>\n"
                               "KVG_FB_DRAWSLGJ_Y\n<esc>\n"
                               "KVG_FB_DRAWSLGJ_XY\n\n"
                               "KVG_FB_DRAWSLGJ_FREE\n<esc>\n";
    // The floor has no raft slab: each raft command's pick takes nothing and ends it.
    const std::string out = kSlab + kSlab + kSlab + kSlab + kSlab + kSlab + kSlab + kPoint + kPoint + kSlab + kRaft +
                            kRaft + kRaft + kRaft + "\n";
    expectRunDraws(dir, project, "bars.scr", script, out,
                   {{"X through the picked point", path(0, 3000, 6000, 3000)},
                    {"Y through the picked point", path(10000, 0, 10000, 6000)},
                    {"XY: X at its place in each slab", path(6000, 10000, 12000, 10000)},
                    {"XY: Y at its place", path(4000, 6000, 4000, 12000)},
                    {"free, along the two points", path(12000, 0, 18000, 6000)}});
}

} // namespace
