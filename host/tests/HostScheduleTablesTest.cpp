// The five member schedules opened from host scripts on a built project: extracted, edited,
// applied, saved and closed, the schedule files left in the project folder.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

namespace fs = std::filesystem;

namespace {

struct Schedule {
    const char* command;
    const char* file;
    const char* edits;   // script lines after the extract
    const char* applied; // the apply's message
    const char* inFile;  // a text the saved schedule holds
};

class HostScheduleTables : public ExampleProjectTest {};

TEST_F(HostScheduleTables, EachScheduleExtractsAppliesSavesAndCloses)
{
    // Each schedule is extracted, a member added by its button, a value of it typed in, a floor
    // row added through the grid's menu, and the whole applied.
    const Schedule schedules[] = {
        // The columns' extract gives KZ1 a head row and a floor row: the added member is the third.
        {"DOCMD_TABLEZHU", "zhutabledata.xml", "<cell 262 2 jmcc 600*600>\n", "应用成功！", "600*600"},
        {"DOCMD_TABLEQIANG", "qiangtabledata.xml", "<cell 262 0 qh 250>\n", "应用成功！", "250"},
        {"DOCMD_TABLEGZH", "gzhtabledata.xml", "<cell 262 0 d 800>\n", "应用成功！", "800"},
        {"DOCMD_TABLEDULIJICHU", "dulijichutabledata.xml", "<cell 262 0 djc 1500>\n", "应用成功！", "1500"},
        {"DOCMD_TABLELIANLIANG", "LianLiangtabledata.xml", "<cell 262 0 jmcc 250*550>\n", "应用成功！", "250*550"},
    };
    for (const Schedule& s : schedules) {
        SCOPED_TRACE(s.command);
        const HostResult result = run(std::string(s.file) + ".scr", std::string(s.command) +
                                                                        "\n<press 259>\n<press 212>\n" + s.edits +
                                                                        "<menu 增加楼层(&F)>\n"
                                                                        "<press 257>\n<ok>\n<press 1>\n<press 2>\n");
        ASSERT_EQ(result.status, 0) << result.err << result.out;
        EXPECT_NE(result.out.find(std::string("[message box] ") + s.applied + " <ok>"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("REFRESHCOMTYPE2"), std::string::npos) << result.out;
        EXPECT_NE(readFile(project / s.file).find(s.inFile), std::string::npos) << s.file;
    }
}

// The example's own script: the column extract lists the example's column KZ1, the column the
// script adds is KZ2, and the apply leaves KZ1 with the section its drawing shows.
TEST_F(HostScheduleTables, ExampleScript_ExtractsTheColumnsAndKeepsTheirSections)
{
    const HostResult result = runScript(project, exampleDescription().parent_path() / "demo.scr");
    ASSERT_EQ(result.status, 0) << result.err << result.out;
    EXPECT_NE(result.out.find("[message box] 应用成功！ <ok>"), std::string::npos) << result.out;

    const std::string schedule = readFile(project / "zhutabledata.xml");
    EXPECT_NE(schedule.find(R"(v="KZ1")"), std::string::npos) << schedule;
    EXPECT_NE(schedule.find(R"(v="KZ2")"), std::string::npos) << schedule;

    auto db = tessarel::suite::ProjectDb::open(project);
    ASSERT_TRUE(db);
    std::map<std::wstring, int> ids;
    for (const auto& c : db->components())
        ASSERT_TRUE(ids.emplace(c.name, c.id).second) << "two components named " << tessarel::toUtf8(c.name);
    ASSERT_TRUE(ids.count(L"KZ1") && ids.count(L"KZ2"));
    EXPECT_EQ(db->attribute(ids[L"KZ1"], L"", L"jm"), L"500*500");
    EXPECT_EQ(db->vectorParm(ids[L"KZ1"], L"B"), L"500");
    EXPECT_EQ(db->vectorParm(ids[L"KZ1"], L"H"), L"500");
    EXPECT_EQ(db->attribute(ids[L"KZ2"], L"", L"jm"), L"600*600");
}

} // namespace
