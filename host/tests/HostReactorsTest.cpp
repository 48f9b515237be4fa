// The module's reactors from host scripts on the example floor, with the database reactor
// attached through --db-reactor: pick-first highlights, the label refresh after "erase" and the
// undo of it.
#include "HostProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The handles of the drawing's objects of the class, in file order.
std::vector<std::string> handlesIn(const fs::path& drawing, const std::string& className)
{
    std::ifstream in(drawing, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string tag = "\"class\":\"" + className + "\",\"handle\":\"";
    std::vector<std::string> handles;
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
        const size_t begin = at + tag.size();
        handles.push_back(text.substr(begin, text.find('"', begin) - begin));
    }
    return handles;
}

// The trace lines after the first line that holds from, up to the next "command " line.
std::string traceAfter(const std::string& err, const std::string& from)
{
    const size_t begin = err.find(from);
    if (begin == std::string::npos)
        return {};
    const size_t end = err.find("\ncommand ", begin + from.size());
    return err.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

class HostReactors : public ::testing::Test {
protected:
    // Builds the example project and recognises the supports of every beam of the ground floor;
    // the support objects' handles in supports.
    void SetUp() override
    {
        dir = std::make_unique<ScratchDir>(::testing::UnitTest::GetInstance()->current_test_info()->name());
        project = dir->path() / "frame";
        const fs::path description = fs::path(TESSAREL_EXAMPLES_DIR) / "frame" / "frame.json";
        ASSERT_EQ(runHost({"build", description.string(), project.string()}).status, 0);
        const fs::path recognise = dir->write("recognise.scr", "RECOGNISEZZ\n<select all>\n");
        ASSERT_EQ(runHost({"run", project.string(), "--floor", "首层", "--script", recognise.string()}).status, 0);
        supports = handlesIn(drawing(), "CKvAcLiangZZ");
        ASSERT_GE(supports.size(), 2u);
    }
    HostResult run(const std::string& script)
    {
        const fs::path file = dir->write("reactors.scr", script);
        return runHost({"--verbose", "run", project.string(), "--floor", "首层", "--script", file.string(),
                        "--db-reactor"});
    }
    fs::path drawing() const { return project / "首层.dwg"; }

    std::unique_ptr<ScratchDir> dir;
    fs::path project;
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
    const std::vector<std::string> after = handlesIn(drawing(), "CKvAcLiangZZ");
    EXPECT_NE(std::find(after.begin(), after.end(), supports[0]), after.end()) << "the undo brought it back";
}

TEST_F(HostReactors, APickFirstHandleTheDrawingLacksIsAScriptError)
{
    const HostResult result = run("<pickfirst FFFFFF>\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("the drawing has no entity FFFFFF"), std::string::npos) << result.err;
}

} // namespace
