// "KVTESTTOSTR" run from a host script on the example floor: the text form of every parameter
// of every joined item of the floor, one line each.
#include "HostProcess.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(HostCalcParm, TestToStr_PrintsEveryParameterOfTheExampleFloor)
{
    ScratchDir dir("kvtesttostr");
    const fs::path project = dir.path() / "frame";
    const fs::path description = fs::path(TESSAREL_EXAMPLES_DIR) / "frame" / "frame.json";
    ASSERT_EQ(runHost({"build", description.string(), project.string()}).status, 0);
    const fs::path script = dir.write("tostr.scr", "KVTESTTOSTR\n");
    const HostResult run = runHost({"run", project.string(), "--floor", "首层", "--script", script.string()});
    ASSERT_EQ(run.status, 0) << run.err;

    // Every line is one parameter: its class, its member's handle, component and type, and the
    // rest of its text form.
    const std::regex parameter(R"(^CKvEntParm handle=[0-9A-F]+ comId=\d+ comtype=(\d+) mirror=0 private=0 )"
                               R"(high=-?[0-9.]+ low=-?[0-9.]+ axis=-1,-1,-1,-1,"" bound=\[\(.+\] sgd=\[\] relative=\[.*\]$)");
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "");
    std::map<int, int> byType;
    while (std::getline(lines, line)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, parameter)) << line;
        ++byType[std::stoi(m[1].str())];
    }
    // 20 beam pieces, 12 columns, 4 walls, the slab and its hole, the door.
    EXPECT_EQ(byType, (std::map<int, int>{{101, 17}, {102, 3}, {201, 12}, {302, 4}, {401, 2}, {601, 1}}));
}

} // namespace
