/*
 * Checks the table of component type codes twice: by sampling codes inside and outside it, and by
 * comparing it whole with the table in the README.
 */
#include "suite/builder/ComponentTypeCodes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

using tessarel::suite::componentTypeCodes;
using tessarel::suite::isKnownComponentType;

TEST(ComponentTypeCodes, KnownCodes_TheTableOnly)
{
    struct Case {
        int code;
        bool known;
    };
    // The samples include near misses, such as 114 just after 113 and 1209 just before 1210, so a
    // test by range would fail.
    for (const Case& c : {Case{101, true}, Case{113, true}, Case{114, false}, Case{401, true}, Case{1015, true},
                          Case{1109, true}, Case{1209, false}, Case{1210, true}, Case{0, false}, Case{-101, false}})
        EXPECT_EQ(isKnownComponentType(c.code), c.known) << c.code;
}

// The README's table of codes is the table the descriptions are checked against.
TEST(ComponentTypeCodes, ReadmeListsEveryCodeWithItsKind)
{
    std::ifstream in(TESSAREL_SOURCE_DIR "/README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    const std::string text = readme.str();
    const size_t start = text.find("| code | kind |");
    ASSERT_NE(start, std::string::npos);
    const std::string table = text.substr(start, text.find("\n\n", start) - start);
    // The digits keep the heading and ruler lines out. A match takes the newline before its row
    // but not the one after, which leaves it for the next row.
    const std::regex row("\n\\| ([0-9]+) \\| (.*) \\|");
    std::vector<std::pair<int, std::string>> listed, built;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it)
        listed.emplace_back(std::stoi((*it)[1]), (*it)[2]);
    for (const auto& code : componentTypeCodes())
        built.emplace_back(code.code, code.meaning);
    // Compares the lists in order, so a moved or repeated row fails as well as a missing one.
    EXPECT_EQ(listed, built);
}
