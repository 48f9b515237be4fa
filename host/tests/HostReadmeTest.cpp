// The README's table of commands is the command table the module registers.
#include "HostProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

TEST(HostReadme, CommandTable_ListsEveryRegisteredCommandInItsOrder)
{
    std::ifstream in(TESSAREL_SOURCE_DIR "/README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    const std::string text = readme.str();
    const size_t start = text.find("| command | what it does | what it asks |");
    ASSERT_NE(start, std::string::npos);
    // The table ends at the first blank line after its heading.
    const std::string table = text.substr(start, text.find("\n\n", start) - start);
    // Rows are known by a backquoted name in the first cell, which leaves out the heading and the
    // rule below it. The last cell may itself hold bars, as .+ runs to the last one on the line.
    const std::regex row("\n\\| `([^`]+)` \\| [^|]+ \\| .+ \\|");
    std::string listed;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it)
        listed += (*it)[1].str() + "\n";

    const HostResult commands = runHost({"commands"});
    ASSERT_EQ(commands.status, 0) << commands.err;
    std::string registered;
    std::istringstream lines(commands.out);
    // The name stands between the first and the last tab: from "a\tNAME\tb", with tabs at 1 and 6,
    // four characters are taken from 2.
    for (std::string line; std::getline(lines, line);)
        registered += line.substr(line.find('\t') + 1, line.rfind('\t') - line.find('\t') - 1) + "\n";
    EXPECT_EQ(listed, registered);
}
