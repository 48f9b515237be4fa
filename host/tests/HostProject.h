#pragma once
// What the host tests do with a project: build it through the host, run a script on a floor and
// read back what the run left in the project folder.
#include "HostProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class AcDbEntity;

// The description of the example project.
std::filesystem::path exampleDescription();

// Builds the project the description gives into the folder; fails with what the host said.
::testing::AssertionResult buildProject(const std::filesystem::path& description,
                                        const std::filesystem::path& project);
// The example project built into the folder.
::testing::AssertionResult buildExample(const std::filesystem::path& project);
// The project of the description, written as "floor.json" into the scratch folder and built into
// its "project" folder; a failed build fails the test.
std::filesystem::path buildProject(const ScratchDir& dir, const std::string& description);

// Runs the script on a floor of the project, with further arguments of the host's `run`.
HostResult runScript(const std::filesystem::path& project, const std::filesystem::path& script,
                     const std::vector<std::string>& extra = {}, const std::string& floor = "首层");

// A run the host refused as bad input (exit status 2), its error text naming what.
void expectRefused(const HostResult& run, const std::string& named);

// The bytes of a file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// The handles of the saved drawing's objects of the class, in file order.
std::vector<std::string> handlesOf(const std::filesystem::path& drawing, const std::string& className);

// Reads the saved drawing and visits every entity of its model space, open for read.
void forEachEntity(const std::filesystem::path& drawing, const std::function<void(AcDbEntity* entity)>& visit);

// Runs the statement on the project's database.
void execute(const std::filesystem::path& project, const std::string& sql);

// A run with the floor's SVG export ("floor.svg" in the scratch folder), its script written there
// under the name.
struct SvgRun {
    HostResult result;
    std::string svg;
};
SvgRun runWithSvg(const ScratchDir& dir, const std::filesystem::path& project, const std::string& name,
                  const std::string& script);

// A piece of SVG a run must have drawn, and what it shows.
struct DrawnPiece {
    const char* what;
    std::string svg;
};
// Runs the script, written into the scratch folder under the name, with the SVG export: the run
// ends well, its command line is `out` and each piece stands in what it drew.
void expectRunDraws(const ScratchDir& dir, const std::filesystem::path& project, const std::string& name,
                    const std::string& script, const std::string& out, const std::vector<DrawnPiece>& pieces);

// A test on the example project, built afresh in a scratch folder named after the test.
class ExampleProjectTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(buildExample(project)); }
    // Runs the script, written into the scratch folder under the name, on the ground floor.
    HostResult run(const std::string& name, const std::string& script, const std::vector<std::string>& extra = {}) const
    {
        return runScript(project, dir.write(name, script), extra);
    }

    ScratchDir dir{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    const std::filesystem::path project = dir.path() / "frame";
};
