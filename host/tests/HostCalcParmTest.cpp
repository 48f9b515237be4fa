// "KVTESTTOSTR" run from a host script on the example floor: the text form of every parameter
// of every joined item of the floor, one line each.
#include "HostProject.h"

#include <gmock/gmock.h>

#include <cmath>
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
    ASSERT_TRUE(buildExample(project));
    const HostResult run = runScript(project, dir.write("tostr.scr", "KVTESTTOSTR\n"));
    ASSERT_EQ(run.status, 0) << run.err;

    // Every line is one parameter: its class, its member's handle, component and type, and the
    // rest of its text form; every member of the example floor lies in its axis grid.
    const std::regex parameter(R"(^CKvEntParm handle=[0-9A-F]+ comId=\d+ comtype=(\d+) mirror=0 private=0 )"
                               R"(high=(-?[0-9.]+) low=(-?[0-9.]+) axis=(-?\d+,){4}"[^"]+" bound=\[\(.+\] sgd=\[.*\] relative=\[.*\]$)");
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "");
    std::map<int, int> byType;
    while (std::getline(lines, line)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, parameter)) << line;
        ++byType[std::stoi(m[1].str())];
        // Every member of the floor stands somewhere between its base and its storey height.
        EXPECT_GT(std::stod(m[2].str()), std::stod(m[3].str())) << line;
        EXPECT_LE(std::stod(m[2].str()), 3600) << line;
    }
    // 20 beam pieces, 12 columns, 5 walls, the six slabs and the hole, the door.
    EXPECT_EQ(byType, (std::map<int, int>{{101, 17}, {102, 3}, {201, 12}, {302, 5}, {401, 7}, {601, 1}}));
}

// A floor of two column sections (one column with its own bottom), beams of two heights, a
// sloped beam, a wall and a slab: each parameter carries its member's top and bottom, in mm from
// the floor's level.
TEST(HostCalcParm, TestToStr_GivesEachMemberTheElevationsItsDescriptionGives)
{
    ScratchDir dir("kvtesttostr-elevations");
    const fs::path project = dir.path() / "floor";
    const fs::path description = dir.write("floor.json", R"({
  "floors": [ { "name": "首层", "storeyHeight": 3000, "baseElevation": 0,
    "columns": [ { "component": "KZ1", "at": [0, 0], "width": 500, "depth": 500 },
                 { "component": "KZ1", "at": [6000, 0], "width": 500, "depth": 500 },
                 { "component": "KZ2", "at": [0, 6000], "width": 600, "depth": 400, "bottom": -500 } ],
    "walls": [ { "component": "Q1", "from": [0, 6000], "to": [6000, 6000], "thickness": 200 } ],
    "beams": [ { "component": "KL1", "course": [[0, 0], [6000, 0]], "width": 300, "height": 600 },
               { "component": "KL2", "course": [[0, 0], [0, 6000]], "width": 300, "height": 700 },
               { "component": "KL3", "course": [[6000, 0], [6000, 6000]], "width": 300, "height": 600,
                 "tops": [[2400, 3000]] } ],
    "slabs": [ { "component": "B1", "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]] } ] } ],
  "components": [
    { "type": 101, "floor": "首层", "name": "KL1", "attributes": { "": { "jm": "300*600" } } },
    { "type": 101, "floor": "首层", "name": "KL2", "attributes": { "": { "jm": "300*700" } } },
    { "type": 101, "floor": "首层", "name": "KL3", "attributes": { "": { "jm": "300*600" } } },
    { "type": 201, "floor": "首层", "name": "KZ1", "attributes": { "": { "jm": "500*500" } } },
    { "type": 201, "floor": "首层", "name": "KZ2", "attributes": { "": { "jm": "600*400" } } },
    { "type": 302, "floor": "首层", "name": "Q1", "attributes": { "": { "qh": "200" } } },
    { "type": 401, "floor": "首层", "name": "B1", "attributes": { "": { "bh": "120" } } } ]
})");
    ASSERT_TRUE(buildProject(description, project));
    const HostResult run = runScript(project, dir.write("tostr.scr", "KVTESTTOSTR\n"));
    ASSERT_EQ(run.status, 0) << run.err;

    // The sloped beam's bottom lies its height, measured square to its slope, below its top.
    const double slopedDepth = 600 * std::sqrt(6000.0 * 6000.0 + 600.0 * 600.0) / 6000.0;
    struct Want {
        const char* member;
        double high, low;
        int count;
    };
    // By component id, numbered from 101 in the order the components are described.
    const std::map<int, Want> want = {
        {101, {"KL1", 3000, 2400, 1}},      {102, {"KL2", 3000, 2300, 1}}, {103, {"KL3", 3000, 2400 - slopedDepth, 1}},
        {104, {"KZ1", 3000, 0, 2}},         {105, {"KZ2", 3000, -500, 1}}, {106, {"Q1", 3000, 0, 1}},
        {107, {"B1", 3000, 2880, 1}},
    };
    const std::regex parameter(R"(^CKvEntParm handle=[0-9A-F]+ comId=(\d+) .* high=(-?[0-9.]+) low=(-?[0-9.]+) axis=.*$)");
    std::map<int, int> seen;
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, parameter))
            continue;
        const int comId = std::stoi(m[1].str());
        auto it = want.find(comId);
        ASSERT_NE(it, want.end()) << line;
        ++seen[comId];
        EXPECT_NEAR(std::stod(m[2].str()), it->second.high, 0.01) << it->second.member << ": " << line;
        EXPECT_NEAR(std::stod(m[3].str()), it->second.low, 0.01) << it->second.member << ": " << line;
    }
    for (const auto& [comId, w] : want)
        EXPECT_EQ(seen[comId], w.count) << w.member;
}

} // namespace
