// The side-bar table opened from a host script: conditions and cells entered through the
// dialogs, the table saved into the project folder, exported, shown, imported, and left.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

namespace {

class HostSideBarTable : public ExampleProjectTest {};

TEST_F(HostSideBarTable, EditSaveExportImportAndLeave_TheProjectKeepsTheSavedTable)
{
    const HostResult result = run("table.scr", "KvCmd_TableYaoJin\n"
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
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("[message box] 输入不符合规则! <ok>"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("[message box] 保存成功! <ok>"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("应用规则说明:"), std::string::npos) << result.out;

    const std::string saved = readFile(project / "YaoJinTable.xml");
    for (const char* part : {"name=\"lklg\"", "name=\"bb0xxhwdd450ee\"", "name=\"bb450xxhdd650ee\"",
                             "v=\"0&lt;w&lt;=200\"", "v=\"G4B12\"", "v=\"4B14\""})
        EXPECT_NE(saved.find(part), std::string::npos) << part << " in " << saved;
    EXPECT_EQ(readFile(project / "导出.xml"), saved) << "exported as saved";
}

// Applied to the recognised frame beams of the first floor and undone again: the floor's drawing
// is saved with the side bars and then without them.
TEST_F(HostSideBarTable, ApplyAndUndo_TheFloorDrawingIsSavedWithTheSideBarsAndWithout)
{
    const std::string choose = "<check 首层 1>\n<check 框架梁 1>\n<press IDOK>\n";
    HostResult result = run("apply.scr", "RECOGNISEZZ\n<select all>\nKvCmd_TableYaoJin\n"
                                         "<press 213>\n<set 289 0>\n<choose 293 梁腹高>\n<set 290 800>\n<press IDOK>\n"
                                         "<press 216>\n<set 289 0>\n<choose 293 梁宽>\n<set 290 300>\n<press IDOK>\n"
                                         "<cell 288 0 1 G4B12>\n<press 287>\n<ok>\n<press 285>\n" +
                                             choose + "<ok>\n<press 2>\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("[message box] 应用成功! <ok>"), std::string::npos) << result.out;
    EXPECT_NE(readFile(project / "首层.dwg").find("G4B12"), std::string::npos);
    EXPECT_TRUE(fs::exists(project / "首层.bak"));

    result = run("undo.scr", "KvCmd_TableYaoJin\n<press 289>\n" + choose + "<press 2>\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.find("[message box]"), std::string::npos) << result.out;
    EXPECT_EQ(readFile(project / "首层.dwg").find("G4B12"), std::string::npos);
}

} // namespace
