// What the host says a run and a build did, on the example project: the run's summary of entities,
// project tables and files, the line of a gate that refused its command, a click that found nothing
// the prompt takes, and what a build built.
#include "HostProject.h"

#include <gmock/gmock.h>

#include <string>

namespace fs = std::filesystem;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class HostRunReport : public ExampleProjectTest {};

// The summary after each script, run on a fresh copy of the example floor; a script error takes
// the run back and leaves no summary.
TEST_F(HostRunReport, RunSummary_EntitiesByKindThenTablesAndFiles)
{
    const std::string genDJ = "<component DJ1>\nGENDJ\n<press IDOK>\n<select all>\n";
    struct Case {
        std::string name;
        std::string script;
        std::string summary;
    };
    const Case cases[] = {
        // The host makes the floor it opens the current one.
        {"empty", "",
         "tessarel: added: none\ntessarel: changed: none\ntessarel: erased: none\n"
         "tessarel: project tables written: meta\ntessarel: files written: 首层.bak, 首层.dwg\n"},
        {"recognise", "RECOGNISEZZ\n<select all>\n",
         "tessarel: added: CKvAcLiangZZ 15\ntessarel: changed: CKvAcLiang 20\ntessarel: erased: none\n"},
        {"gendj", genDJ,
         "tessarel: added: CKvAcDiaoJin 2\ntessarel: changed: CKvAcLiang 4\ntessarel: erased: none\n"
         "tessarel: project tables written: meta\n"},
        // Taken back whole: the current component stays written.
        {"gendj-undone", genDJ + "u\n",
         "tessarel: added: none\ntessarel: changed: none\ntessarel: erased: none\n"
         "tessarel: project tables written: meta\n"},
        {"schedule", "DOCMD_TABLEZHU\n<press 259>\n<press 1>\n<press 2>\n",
         "tessarel: files written: zhutabledata.xml, 首层.bak, 首层.dwg\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir scratch(c.name);
        const fs::path copy = scratch.path() / "frame";
        ASSERT_TRUE(buildExample(copy));
        const HostResult result = runScript(copy, scratch.write(c.name + ".scr", c.script));
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_THAT(result.err, HasSubstr(c.summary));
    }

    const std::string pole = handlesOf(project / "首层.dwg", "CKvAcPole").at(0);
    HostResult result = run("erase.scr", "<pickfirst " + pole + ">\nerase\n", {"--dxf", (dir.path() / "floor.dxf").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.err, HasSubstr("tessarel: erased: CKvAcPole 1\n"));
    EXPECT_THAT(result.err, HasSubstr("tessarel: files written: 首层.bak, 首层.dwg, " + (dir.path() / "floor.dxf").string() + "\n"));

    result = run("error.scr", "RECOGNISEZZ\n<select all>\nNOSUCHCOMMAND\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, Not(HasSubstr("tessarel: added:")));
}

// Without a current component each family's gated command does nothing and says so on standard
// error, naming the line that would open it; its command line stays silent.
TEST_F(HostRunReport, RefusedGate_OneLineOnStandardErrorNamingTheComponentLine)
{
    const std::string components = "(NAME one of KL1, KL2, L1, KZ1, Q1, Q2, LL1, B1, M1, DJ1, BDJ1, BMJ1)\n";
    for (const char* command : {"GENDJ", "DRAWSLGJ_X", "KVG_L_DRAWLIANLIANGFREE"}) {
        SCOPED_TRACE(command);
        const HostResult result = run("gate.scr", std::string(command) + "\n");
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "\n");
        EXPECT_EQ(result.err.find(std::string(command) + ": no component"), 0u) << "the run's first word";
        EXPECT_THAT(result.err, HasSubstr(std::string(command) +
                                          ": no component is current, so the command does nothing; a line "
                                          "<component NAME> before it makes one current " +
                                          components));
    }
    const HostResult opened = run("gate-open.scr", "<component DJ1>\nGENDJ\n<press IDCANCEL>\n");
    EXPECT_THAT(opened.err, Not(HasSubstr("no component is current")));
}

// A click the prompt does not take: a column's corner under a slab, and empty ground; and one
// whose panel would open out of sight.
TEST_F(HostRunReport, MissedClick_SaysWhatLayUnderThePoint)
{
    const HostResult result = run("click.scr", "LABELLIANG\n<pick @ 6240,6240>\n<esc>\nLABELLIANG\n<pick @ 1500,-5000>\n<esc>\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.err, HasSubstr("click.scr:2: the click at 6240,6240 finds nothing the prompt takes; under the "
                                      "point, topmost first: CKvAcBan "));
    EXPECT_THAT(result.err, HasSubstr(", CKvAcPole "));
    EXPECT_THAT(result.err, HasSubstr("click.scr:5: the click at 1500,-5000 finds nothing the prompt takes; nothing "
                                      "lies under the point\n"));
    // On a recognised beam's bottom axis the click takes its support object, whose data panel
    // would show below the drawing window.
    const HostResult onAxis = run("axis.scr", "RECOGNISEZZ\n<select all>\nLABELLIANG\n<pick @ 1500,0>\n<esc>\n");
    ASSERT_EQ(onAxis.status, 0) << onAxis.err;
    EXPECT_THAT(onAxis.err, HasSubstr("the data panel at 1500,0 lies outside the drawing window and stays hidden (a "
                                      "zoom that shows the point shows it)\n"));
}

// The build names what it wrote: floors and components, then each floor's lists in the
// description's order, an axis grid by its lines.
TEST(HostBuildReport, Build_SaysTheFloorsComponentsAndMembersPerList)
{
    ScratchDir dir("build-report");
    const fs::path description = dir.write("floor.json", R"({
  "floors": [ { "name": "首层", "storeyHeight": 3600,
                "axes": {"x": [0, 6000], "y": [0]},
                "columns": [ {"component": "KZ1", "at": [0, 0], "width": 500, "depth": 500},
                             {"component": "KZ1", "at": [6000, 0], "width": 500, "depth": 500} ],
                "beams": [ {"component": "KL1", "course": [[0, 0], [6000, 0]], "width": 300, "height": 600} ] },
              { "name": "第2层", "order": 2, "storeyHeight": 3000 } ],
  "components": [ {"type": 201, "floor": "首层", "name": "KZ1"}, {"type": 101, "floor": "首层", "name": "KL1"} ]
})");
    const fs::path project = dir.path() / "project";
    const HostResult built = runHost({"build", description.string(), project.string()});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(built.out, "built " + project.string() +
                             ": 2 floors, 2 components\n  floor 首层: axes 3, columns 2, beams 1\n  floor 第2层: no members\n");
}

} // namespace
