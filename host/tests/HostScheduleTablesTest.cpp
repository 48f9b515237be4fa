// The five member schedules opened from host scripts on a built project: extracted, edited,
// applied, saved and closed, the schedule files left in the project folder.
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

struct Schedule {
    const char* command;
    const char* file;
    const char* edits;   // script lines after the extract
    const char* applied; // the apply's message
    const char* inFile;  // a text the saved schedule holds
};

TEST(HostScheduleTables, EachScheduleExtractsAppliesSavesAndCloses)
{
    // Each schedule is extracted, a member added by its button, a value of it typed in, a floor
    // row added through the grid's menu, and the whole applied.
    const Schedule schedules[] = {
        {"DOCMD_TABLEZHU", "zhutabledata.xml", "<cell 262 0 jmcc 600*600>\n", "应用成功！", "600*600"},
        {"DOCMD_TABLEQIANG", "qiangtabledata.xml", "<cell 262 0 qh 250>\n", "应用成功！", "250"},
        {"DOCMD_TABLEGZH", "gzhtabledata.xml", "<cell 262 0 d 800>\n", "应用成功！", "800"},
        {"DOCMD_TABLEDULIJICHU", "dulijichutabledata.xml", "<cell 262 0 djc 1500>\n", "应用成功！", "1500"},
        {"DOCMD_TABLELIANLIANG", "LianLiangtabledata.xml", "<cell 262 0 jmcc 250*550>\n", "应用成功！", "250*550"},
    };
    ScratchDir dir("schedules");
    const fs::path project = dir.path() / "frame";
    const fs::path description = fs::path(TESSAREL_EXAMPLES_DIR) / "frame" / "frame.json";
    ASSERT_EQ(runHost({"build", description.string(), project.string()}).status, 0);
    for (const Schedule& s : schedules) {
        SCOPED_TRACE(s.command);
        const fs::path script = dir.write(std::string(s.file) + ".scr", std::string(s.command) +
                                                                            "\n<press 259>\n<press 212>\n" + s.edits +
                                                                            "<menu 增加楼层(&F)>\n"
                                                                            "<press 257>\n<ok>\n<press 1>\n<press 2>\n");
        const HostResult run = runHost({"run", project.string(), "--floor", "首层", "--script", script.string()});
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_NE(run.out.find(std::string("[message box] ") + s.applied + " <ok>"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("REFRESHCOMTYPE2"), std::string::npos) << run.out;
        EXPECT_NE(readFile(project / s.file).find(s.inFile), std::string::npos) << s.file;
    }
}

} // namespace
