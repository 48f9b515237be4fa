// The plane-notation tables of the example floor from a host run: one block per support object
// with the table's columns, written after the script.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Keeps empty fields, also at the end, because the callers compare field counts. A line of "a",
// tab, "b", tab gives "a", "b" and an empty third field; an empty line gives no fields.
std::vector<std::string> split(const std::string& line, char sep)
{
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, sep))
        out.push_back(part);
    // getline reports no further field after a closing separator, so the last empty one is added
    // by hand.
    if (!line.empty() && line.back() == sep)
        out.emplace_back();
    return out;
}

// The blocks of the file, each as its lines.
std::vector<std::vector<std::string>> blocksOf(const fs::path& file)
{
    std::ifstream in(file);
    // Starts with one open block, and each blank line opens the next. A blank line at the end
    // leaves an empty block, dropped below; a file that cannot be opened therefore gives no
    // blocks.
    std::vector<std::vector<std::string>> blocks(1);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            blocks.emplace_back();
            continue;
        }
        blocks.back().push_back(line);
    }
    if (blocks.back().empty())
        blocks.pop_back();
    return blocks;
}

} // namespace

class HostNotation : public ExampleProjectTest {};

TEST_F(HostNotation, RecognisedExampleFloor_EverySupportsTableWithItsElevations)
{
    const fs::path tsv = dir.path() / "frame.tsv";
    // The second script line answers the first command's selection prompt; the tables are written
    // only after the last command has run.
    const HostResult result =
        run("notation.scr", "RECOGNISEZZ\n<select all>\nUPDATEKUAINFO\n", {"--notation", tsv.string()});
    ASSERT_EQ(result.status, 0) << result.err;

    const auto blocks = blocksOf(tsv);
    ASSERT_GT(blocks.size(), 3u);
    for (const auto& block : blocks) {
        ASSERT_GE(block.size(), 3u);
        // The head holds names and values in turn, with the value of "built" at index 3. The size
        // is asserted first because the fields up to index 4 are read next; a sixth field means at
        // least one related member.
        const std::vector<std::string> head = split(block[0], '\t');
        ASSERT_GE(head.size(), 5u);
        EXPECT_EQ(head[0], "support");
        EXPECT_EQ(head[2], "built");
        EXPECT_EQ(head[3], "1") << block[0];
        EXPECT_EQ(head[4], "related");
        EXPECT_GT(head.size(), 5u) << "the members around the beam: " << block[0];
        const std::vector<std::string> columns = split(block[1], '\t');
        // Asserted, not just expected, since the columns are indexed below and every row is
        // measured against this count.
        ASSERT_EQ(columns.size(), 58u);
        EXPECT_EQ(columns[0], "xh");
        EXPECT_EQ(columns[2], "bg");
        for (size_t r = 2; r < block.size(); ++r) {
            const std::vector<std::string> row = split(block[r], '\t');
            ASSERT_EQ(row.size(), columns.size()) << block[r];
            // Rows begin at the block's third line and are numbered from 1, so r = 2 must show
            // "1".
            EXPECT_EQ(row[0], std::to_string(r - 1));
            EXPECT_FALSE(row[2].empty()) << block[0];
        }
    }
}
