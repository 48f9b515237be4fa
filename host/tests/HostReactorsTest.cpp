// The module's reactors from host scripts on the example floor, with the database reactor
// attached through --db-reactor: pick-first highlights, the label refresh after "erase" and the
// undo of it.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The trace lines after the first line that holds from, up to the next "command " line.
std::string traceAfter(const std::string& err, const std::string& from)
{
    const size_t begin = err.find(from);
    if (begin == std::string::npos)
        return {};
    const size_t end = err.find("\ncommand ", begin + from.size());
    return err.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

class HostReactors : public ExampleProjectTest {
protected:
    // Recognises the supports of every beam of the example's ground floor; the support objects'
    // handles in supports.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ExampleProjectTest::SetUp());
        ASSERT_EQ(ExampleProjectTest::run("recognise.scr", "RECOGNISEZZ\n<select all>\n").status, 0);
        supports = handlesOf(drawing(), "CKvAcLiangZZ");
        ASSERT_GE(supports.size(), 2u);
    }
    HostResult run(const std::string& script)
    {
        const fs::path file = dir.write("reactors.scr", script);
        return runHost({"--verbose", "run", project.string(), "--floor", "首层", "--script", file.string(),
                        "--db-reactor"});
    }
    fs::path drawing() const { return project / "首层.dwg"; }

    std::vector<std::string> supports;
};

TEST_F(HostReactors, PickFirstHighlightsBothSupportsAndClearingWritesThemBack)
{
    const HostResult result =
        run("<pickfirst " + supports[0] + " " + supports[1] + ">\n<pickfirst>\n");
    ASSERT_EQ(result.status, 0) << result.err;
    for (const std::string& handle : {supports[0], supports[1]}) {
        const std::string write = "close write CKvAcLiangZZ " + handle + "\n";
        const size_t first = result.err.find(write);
        ASSERT_NE(first, std::string::npos) << result.err;
        EXPECT_NE(result.err.find(write, first + 1), std::string::npos) << "highlighted, then written back";
    }
}

TEST_F(HostReactors, ErasingASupportEndsWithTheLabelRefreshAndUndoBringsItBackWithItsLabelName)
{
    const HostResult result = run("<pickfirst " + supports[0] + ">\nerase\nu\n");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string erase = traceAfter(result.err, "command erase");
    EXPECT_NE(erase.find("erase CKvAcLiangZZ " + supports[0]), std::string::npos) << result.err;
    EXPECT_NE(erase.find("editor reactor commandEnded erase"), std::string::npos) << result.err;
    const std::string undo = traceAfter(result.err, "command u\n");
    EXPECT_NE(undo.find("downgradeOpen CKvAcLiangZZ " + supports[0]), std::string::npos)
        << "the undone support's label name is rebuilt through its own notification\n"
        << result.err;
    EXPECT_NE(undo.find("reactors erased(false) CKvAcLiangZZ " + supports[0]), std::string::npos) << result.err;
    const std::vector<std::string> after = handlesOf(drawing(), "CKvAcLiangZZ");
    EXPECT_NE(std::find(after.begin(), after.end(), supports[0]), after.end()) << "the undo brought it back";
}

TEST_F(HostReactors, APickFirstHandleTheDrawingLacksIsAScriptError)
{
    const HostResult result = run("<pickfirst FFFFFF>\n");
    expectRefused(result, "the drawing has no entity FFFFFF");
}

} // namespace
