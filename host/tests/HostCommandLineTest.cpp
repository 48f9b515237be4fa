/*
 * Runs the host program from outside, with a command or a script against a small one-floor
 * project, and checks its exit status, its two output streams and the files it leaves. The fixture
 * builds the project anew for each test, so no test sees a drawing saved by another. Within one
 * test, state does pass from run to run through the floor's drawing on disk, and the tests of
 * saving and of failed scripts depend on that. The tests of the command list need no project, and
 * the rebuild test makes its own.
 */
#include "HostProject.h"

#include <gtest/gtest.h>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLine.h"
#include "win32/Utf8.h"

#include <filesystem>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// One floor and one beam component but no placed members, so what a test finds drawn it has put
// there itself. The floor's name is also the stem of its drawing file.
const char* kDescription = R"({
  "floors": [ { "name": "首层", "storeyHeight": 3600 } ],
  "components": [ { "type": 101, "floor": "首层", "name": "KL1", "attributes": { "": { "jm": "300*600" } } } ]
})";

// A run on the described project, built afresh in a scratch folder named after the test.
class HostRunOnProject : public ::testing::Test {
protected:
    // Must stay declared before the project: members are initialised in declaration order, and the
    // project is built inside this folder.
    ScratchDir dir{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    const fs::path project = buildProject(dir, kDescription);
};

} // namespace

TEST(HostCommands, ListsEachCommandAsGroupNameAndHexFlags)
{
    auto listed = runHost({"commands"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::istringstream lines(listed.out);
    // Matched against the whole line: three non-empty fields parted by tabs, so a missing or a
    // fourth field fails, as do upper-case hex digits.
    const std::regex form("[^\t]+\t[^\t]+\t0x[0-9a-f]+");
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(std::regex_match(line, form)) << line;
}

TEST(HostCommands, NothingStaysRegisteredAfterUnload)
{
    auto listed = runHost({"commands", "--after-unload"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, "");
}

TEST_F(HostRunOnProject, MissingScriptIsAScriptError)
{
    auto run = runScript(project, dir.path() / "none.scr");
    expectRefused(run, "none.scr");
}

TEST_F(HostRunOnProject, UnknownFloorAndMissingProjectAreErrors)
{
    // The script exists and is empty, so each of the two runs can fail only for its floor or its
    // project.
    fs::path script = dir.write("empty.scr", "");
    auto unknownFloor = runScript(project, script, {}, "屋面");
    expectRefused(unknownFloor, "屋面");
    auto noProject = runScript(dir.path() / "nowhere", script);
    EXPECT_EQ(noProject.status, 2);
}

TEST_F(HostRunOnProject, UnknownCommandNamesFileAndLine)
{
    fs::path script = dir.write("bad.scr", "; first line is a comment\n\nNOSUCHCOMMAND\n");
    auto run = runScript(project, script);
    expectRefused(run, "bad.scr:3");
}

TEST_F(HostRunOnProject, ScriptErrorAtTheLastLine_LeavesTheDrawingAsItWasAndReportsOnce)
{
    // A first run that succeeds saves the drawing to compare with. The backup is then removed, so
    // one found later could come only from the failing run.
    fs::path empty = dir.write("empty.scr", "");
    ASSERT_EQ(runScript(project, empty).status, 0);
    fs::remove(project / "首层.bak");
    const std::string before = readFile(project / "首层.dwg");

    // A command that changes the drawing, then a line that fits no prompt.
    const fs::path line = dir.path() / "line.dxf";
    fs::path script = dir.write("bad.scr", "RECOGNISEZZ\n<select all>\nCHECKZZSTATE\nnot a selection\n");
    auto run = runScript(project, script, {"--dxf", line.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(readFile(project / "首层.dwg"), before);
    EXPECT_FALSE(fs::exists(project / "首层.bak"));
    EXPECT_FALSE(fs::exists(line)) << "nothing is exported either";
    const std::string where = "bad.scr:4:";
    const size_t first = run.err.find(where);
    ASSERT_NE(first, std::string::npos) << run.err;
    // The search resumes one character past the first hit, so a second report of the same place
    // would be found.
    EXPECT_EQ(run.err.find(where, first + 1), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("does not fit"), std::string::npos) << run.err;
}

TEST_F(HostRunOnProject, EnterAndEscAtTheBareCommandLineDoNothing)
{
    // Four lines: an empty one, an escape, one of blanks only and another escape. The single
    // newline expected below is also what a run prints when its command writes nothing.
    fs::path script = dir.write("idle.scr", "\n<esc>\n  \n<esc>\n");
    auto run = runScript(project, script);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\n");
}

TEST_F(HostRunOnProject, SavesTheFloorDrawingAndReadsItBack)
{
    fs::path script = dir.write("empty.scr", "; nothing to do\n");
    auto first = runScript(project, script);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(fs::exists(project / "首层.dwg"));
    // Reads the drawing saved by the first run and writes both copies outside the project folder.
    auto second = runScript(project, script,
                            {"--out", (dir.path() / "copy.dwg").string(), "--dxf", (dir.path() / "copy.dxf").string()});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(fs::exists(dir.path() / "copy.dwg"));
    EXPECT_TRUE(fs::exists(dir.path() / "copy.dxf"));
}

TEST(HostBuild, RefusesAFolderThatHoldsAProject)
{
    ScratchDir dir("rebuild");
    fs::path project = buildProject(dir, kDescription);
    // The same description under another file name, so only the occupied folder can be the ground
    // for refusal.
    auto again = runHost({"build", dir.write("floor2.json", kDescription).string(), project.string()});
    expectRefused(again, "already holds a project");
}

TEST_F(HostRunOnProject, ExportsWhatTheEntitiesDrawAsSvgAndDxf)
{
    {
        // The inner block ends the database's life before the host reads the file. Once appended,
        // the line belongs to the database and is closed, not deleted; it and the model space are
        // closed before saving.
        AcDbDatabase db;
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
        AcDbObjectId id;
        ASSERT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
        line->close();
        space->close();
        ASSERT_EQ(db.saveAs(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);
    }
    fs::path script = dir.write("empty.scr", "");
    auto run = runScript(project, script,
                         {"--svg", (dir.path() / "floor.svg").string(), "--dxf", (dir.path() / "floor.dxf").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = readFile(dir.path() / "floor.svg");
    // SVG's y axis points down, so y is written negated, and a line at y = 0 shows as -0.
    EXPECT_NE(text.find("<path d=\"M0,-0 L6000,-0\""), std::string::npos) << text;
    const std::string dxfText = readFile(dir.path() / "floor.dxf");
    EXPECT_NE(dxfText.find("LINE"), std::string::npos);
}
