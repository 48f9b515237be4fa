// `tessarel calc` playing the calculation engine on the example floor: both sides as one JSON
// document, to a file or to standard output, and a usage error for an unknown floor.
#include "HostProject.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Adds nothing to the shared example fixture; the project, the scratch folder and the script
// runner come from there, and the derived class only gives these tests their own suite name.
class HostCalc : public ExampleProjectTest {};

TEST_F(HostCalc, ExampleFloor_BothSidesAndTheQuantitySideOfTheTextForm)
{
    const HostResult calc = runHost({"calc", project.string(), "--floor", "首层"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    // The progress line goes to the error stream, which leaves standard output as pure JSON that
    // the next line can parse whole.
    EXPECT_THAT(calc.err, ::testing::HasSubstr("正在准备1层钢筋计算用数据......\n"));
    const nlohmann::json doc = nlohmann::json::parse(calc.out);
    EXPECT_EQ(doc["floor"], "首层");
    EXPECT_TRUE(doc["quantity"]["errors"].empty());
    EXPECT_TRUE(doc["rebar"]["errors"].empty());

    // Handles are gathered item by item in document order and kept in a vector, since the
    // comparison at the end is about order as well as content.
    std::vector<std::string> quantity;
    for (const auto& item : doc["quantity"]["items"])
        for (const auto& parm : item["parameters"]) {
            quantity.push_back(parm["handle"]);
            EXPECT_FALSE(parm["axis"]["text"].get<std::string>().empty()) << parm.dump();
        }
    // A multiset keeps duplicates, so count gives the number of parameters of a class; a plain set
    // would stop at 1.
    std::multiset<std::string> rebarClasses;
    for (const auto& parm : doc["rebar"]["parameters"]) {
        rebarClasses.insert(parm["class"].get<std::string>());
        EXPECT_EQ(parm["segment"], -1) << "the example floor has no construction segment";
    }
    EXPECT_EQ(rebarClasses.count("CGJ_PoleParm"), 12u);
    // Agrees with the text form of the same floor, where 17 parameters of type 101 and 3 of type
    // 102 make 20.
    EXPECT_EQ(rebarClasses.count("CGJ_LiangParm"), 20u);
    EXPECT_EQ(rebarClasses.count("CGJ_WallParm"), 5u);

    // The text form of the quantity side lists the same parameters in the same order.
    const HostResult tostr = run("tostr.scr", "KVTESTTOSTR\n");
    ASSERT_EQ(tostr.status, 0) << tostr.err;
    std::vector<std::string> listed;
    const std::regex handle(R"(^CKvEntParm handle=([0-9A-F]+) )");
    std::istringstream lines(tostr.out);
    // The pattern covers only the start of a line, hence a search and not a full match; lines
    // without a handle, such as the empty first one, are passed over.
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, handle))
            listed.push_back(m[1].str());
    }
    EXPECT_EQ(listed, quantity);
}

TEST_F(HostCalc, OutFile_HoldsTheDocumentAndStandardOutputStaysEmpty)
{
    const fs::path out = dir.path() / "calc.json";
    const HostResult calc = runHost({"calc", project.string(), "--floor", "首层", "--out", out.string()});
    ASSERT_EQ(calc.status, 0) << calc.err;
    EXPECT_EQ(calc.out, "");
    std::ifstream file(out);
    const nlohmann::json doc = nlohmann::json::parse(file);
    EXPECT_FALSE(doc["rebar"]["parameters"].empty());
    // The name with the added ending must be gone too, so that a finished run leaves just the one
    // file.
    EXPECT_FALSE(fs::exists(out.string() + ".partial"));
}

TEST_F(HostCalc, UnknownFloor_IsAUsageErrorNamingItAndWritesNothing)
{
    const fs::path out = dir.path() / "calc.json";
    const HostResult calc = runHost({"calc", project.string(), "--floor", "九层", "--out", out.string()});
    EXPECT_EQ(calc.status, 2);
    EXPECT_THAT(calc.err, ::testing::HasSubstr("\"九层\""));
    // The scratch folder held no such file before, so its absence shows that the run stopped
    // before writing.
    EXPECT_FALSE(fs::exists(out));
}

} // namespace
