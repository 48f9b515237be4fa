// The support-bar label commands run from a host script: their prompts byte for byte, and the
// labels they leave in the SVG export.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

namespace {

// A beam carrying one support bar, a second support bar, a cross-slab negative bar and a slab bar.
// The labels' texts start at: the carried bar (3000, -500) and (3000, 500), the other bar
// (3000, 2500) and (3000, 3500), the negative bar (0, 6000) and (0, 9000).
const char* const kFloor = R"({"floors": [{"name": "首层", "order": 1, "storeyHeight": 3000, "baseElevation": 0, "beams": [{"component": "KL1", "course": [[0, 0], [6000, 0]], "width": 300, "height": 600}], "rebar": [{"component": "Z1", "kind": "supportBar", "begin": [0, 0], "end": [6000, 0], "left": 1000, "right": 1000}, {"component": "Z1", "kind": "supportBar", "begin": [0, 3000], "end": [6000, 3000], "left": 1000, "right": 1000, "leftLabel": "1350"}, {"component": "F1", "kind": "negativeBar", "begin": [0, 6000], "end": [0, 9000], "left": 700, "right": 900, "outline": [[-100, 5900], [100, 5900], [100, 9100], [-100, 9100]]}, {"component": "B1", "kind": "slabBar", "at": [3000, 12000], "outline": [[0, 11000], [6000, 11000], [6000, 13000], [0, 13000]]}]}], "components": [{"type": 101, "floor": "首层", "name": "KL1"}, {"type": 1105, "floor": "首层", "name": "Z1"}, {"type": 1103, "floor": "首层", "name": "F1"}, {"type": 1101, "floor": "首层", "name": "B1"}]})";

const std::string kPickLabel = "\n选择支座标注:";
const std::string kSelectBars = "选择钢筋";
const std::string kSelectSlabBar = "\n 请选择板筋:";

std::string repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

std::string label(int x, int y, const std::string& text)
{
    // The SVG turns the drawing's y upwards.
    const std::string sy = std::to_string(-y);
    return "<text x=\"" + std::to_string(x) + "\" y=\"" + sy + "\" font-size=\"300\" fill=\"#000000\" transform=\"rotate(-0 " +
           std::to_string(x) + " " + sy + ")\">" + text + "<";
}

TEST(HostSupportBarLabels, TheSevenLabelCommands_PromptsAndLabels)
{
    ScratchDir dir("zzlabels");
    const fs::path project = dir.path() / "labels";
    ASSERT_TRUE(buildProject(dir.write("labels.json", kFloor), project));
    const std::string script = "DOCMD_ZZBZSZ\n<pick @ 3020,-480>\n<pick @ 3020,520>\n<pick @ 3020,2520>\n\n"
                               "<set 225 1500>\n<press IDOK>\n"
                               "DOCMD_ZYHHBZ\n<pick @ 3020,2520>\n\n<esc>\n"
                               "KV_BJ_DZZBZSZ\n<pick @ 20,6020>\n1250\n<esc>\n"
                               "FB_DOCMD_ZZBZSZ\n<pick @ 20,9020>\n<esc>\n"
                               "KV_FB_DZZBZSZ\n<esc>\n"
                               "FB_DOCMD_ZYHHBZ\n<esc>\n"
                               "YWLABEL\n<pick @ 3000,12000>\n<esc>\n";
    const std::string out = repeat(kPickLabel, 4) + repeat(kSelectBars, 3) + repeat(kPickLabel, 5) + kSelectBars +
                            repeat(kSelectSlabBar, 2) + "\n";
    expectRunDraws(dir, project, "labels.scr", script, out,
                   {{"settings: the carried bar's left", label(3000, -500, "1500")},
                    {"settings: its right", label(3000, 500, "1500")},
                    {"swapped: the other bar's left", label(3000, 2500, "1000")},
                    {"swapped: its right", label(3000, 3500, "1500")},
                    {"edited in place", label(0, 6000, "1250")},
                    {"untouched: the negative bar's right value", label(0, 9000, "900")}});
}

} // namespace
