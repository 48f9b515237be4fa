// The side-bar table opened from a host script: conditions and cells entered through the
// dialogs, the table saved into the project folder, exported, shown, imported, and left.
#include "HostProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HostSideBarTable, EditSaveExportImportAndLeave_TheProjectKeepsTheSavedTable)
{
    ScratchDir dir("sidebartable");
    const fs::path project = dir.path() / "frame";
    const fs::path description = fs::path(TESSAREL_EXAMPLES_DIR) / "frame" / "frame.json";
    ASSERT_EQ(runHost({"build", description.string(), project.string()}).status, 0);
    const fs::path script = dir.write("table.scr", "KvCmd_TableYaoJin\n"
                                                   "<press 213>\n<set 289 450>\n<choose 293 梁高>\n<set 290 650>\n<press IDOK>\n"
                                                   "<press 213>\n<set 289 0>\n<set 290 450>\n<press IDOK>\n"
                                                   "<press 216>\n<set 289 0>\n<set 290 200>\n<press IDOK>\n"
                                                   "<cell 288 0 1 g4b12>\n"
                                                   "<cell 288 0 2 2x3b12>\n<ok>\n"
                                                   "<cell 288 0 2 4B14>\n"
                                                   "<press 287>\n<ok>\n"
                                                   "<press 283>\n导出\n"
                                                   "<press 290>\n<ok>\n"
                                                   "<press 284>\n导出.xml\n"
                                                   "<press 2>\n");
    const HostResult run = runHost({"run", project.string(), "--floor", "首层", "--script", script.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("[message box] 输入不符合规则! <ok>"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[message box] 保存成功! <ok>"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("应用规则说明:"), std::string::npos) << run.out;

    const std::string saved = readFile(project / "YaoJinTable.xml");
    for (const char* part : {"name=\"lklg\"", "name=\"bb0xxhwdd450ee\"", "name=\"bb450xxhdd650ee\"",
                             "v=\"0&lt;w&lt;=200\"", "v=\"G4B12\"", "v=\"4B14\""})
        EXPECT_NE(saved.find(part), std::string::npos) << part << " in " << saved;
    EXPECT_EQ(readFile(project / "导出.xml"), saved) << "exported as saved";
}

// Applied to the recognised frame beams of the first floor and undone again: the floor's drawing
// is saved with the side bars and then without them.
TEST(HostSideBarTable, ApplyAndUndo_TheFloorDrawingIsSavedWithTheSideBarsAndWithout)
{
    ScratchDir dir("sidebarapply");
    const fs::path project = dir.path() / "frame";
    const fs::path description = fs::path(TESSAREL_EXAMPLES_DIR) / "frame" / "frame.json";
    ASSERT_EQ(runHost({"build", description.string(), project.string()}).status, 0);
    const std::string choose = "<check 首层 1>\n<check 框架梁 1>\n<press IDOK>\n";
    const fs::path apply = dir.write("apply.scr", "RECOGNISEZZ\n<select all>\nKvCmd_TableYaoJin\n"
                                                  "<press 213>\n<set 289 0>\n<choose 293 梁腹高>\n<set 290 800>\n<press IDOK>\n"
                                                  "<press 216>\n<set 289 0>\n<choose 293 梁宽>\n<set 290 300>\n<press IDOK>\n"
                                                  "<cell 288 0 1 G4B12>\n<press 287>\n<ok>\n<press 285>\n" +
                                                      choose + "<ok>\n<press 2>\n");
    HostResult run = runHost({"run", project.string(), "--floor", "首层", "--script", apply.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("[message box] 应用成功! <ok>"), std::string::npos) << run.out;
    EXPECT_NE(readFile(project / "首层.dwg").find("G4B12"), std::string::npos);
    EXPECT_TRUE(fs::exists(project / "首层.bak"));

    const fs::path undo = dir.write("undo.scr", "KvCmd_TableYaoJin\n<press 289>\n" + choose + "<press 2>\n");
    run = runHost({"run", project.string(), "--floor", "首层", "--script", undo.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("[message box]"), std::string::npos) << run.out;
    EXPECT_EQ(readFile(project / "首层.dwg").find("G4B12"), std::string::npos);
}

} // namespace
