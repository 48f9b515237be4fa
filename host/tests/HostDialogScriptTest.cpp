// Reading dialogs and panels from a script on the example floor: "<print>" inside a modal dialog,
// a grid's columns named by title, field or number, and a command that comes while a dialog is open.
#include "HostProject.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using ::testing::HasSubstr;

class HostDialogScript : public ExampleProjectTest {
protected:
    HostResult run(const std::string& script) const { return ExampleProjectTest::run("dialog.scr", script); }
};

// The column schedule as it opens and once filled from the project: its buttons with their ids,
// the grid's fields by number, and the example's column KZ1 in its rows.
TEST_F(HostDialogScript, PrintInTheColumnSchedule_WritesItsControlsAndGridOnTheCommandLine)
{
    const HostResult result = run("DOCMD_TABLEZHU\n<print>\n<press 259>\n<print>\n<press 2>\n");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string opened = "\n[dialog 216] \"柱表\"\n  262 CGridCtrl\n    head: [0 isjzbz] | [1 zhuname] | ";
    EXPECT_EQ(result.out.find(opened), 0u) << result.out;
    EXPECT_THAT(result.out, HasSubstr("[8 jmcc] | "));
    EXPECT_THAT(result.out, HasSubstr("\n  213 button \"增加楼层(&F)\" (disabled)\n"));
    EXPECT_THAT(result.out, HasSubstr("\n    0: 1 | KZ1 | "));
    EXPECT_THAT(result.out, HasSubstr("\n    1: 0 |  | 1 | 1 | 首层 | "));
    EXPECT_THAT(result.out, HasSubstr("\n  1 button \"保存(&S)\"\n  2 button \"关闭(&C)\"\n  282 text \"第1行/共2行\""));
}

// The span grid of the plane-notation panel: the bottom bars by their title, field or number;
// the elevation column is hidden, and two columns share the title of the through bars.
TEST_F(HostDialogScript, CellInThePlaneNotationPanel_ByTitleFieldOrNumber_HiddenAndSharedTitlesRefused)
{
    struct Case {
        const char* column;
        const char* bars;
        const char* error; // "" when the bottom bars take the text
    };
    // A run that fails saves nothing; one that goes through keeps its bars for the next.
    const Case cases[] = {
        {"标高(m)", "3", "dialog.scr:3: cell 0 标高(m) is in a hidden column"},
        {"1", "3", "dialog.scr:3: cell 0 1 is in a hidden column"},
        {"通长筋", "3B22", "dialog.scr:3: the grid has columns 10 and 14 titled 通长筋: name one by its number or field"},
        {"下部钢筋", "3B22", ""},
        {"xbgj", "3B20", ""},
        {"15", "3B18", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const HostResult result = run(std::string("LABELLIANG\n<pick @ 1500,-130>\n<panel 203 cell 1140 0 ") + c.column +
                                      " " + c.bars + ">\n<print 203>\n<esc>\n");
        if (*c.error) {
            EXPECT_EQ(result.status, 2);
            EXPECT_THAT(result.err, HasSubstr(c.error));
            continue;
        }
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_THAT(result.out, HasSubstr(std::string("\n    0: 1 |  |  |  |  |  | ") + c.bars + " | "));
    }
}

// A save that leaves the schedule open, then a command: the run stops at the command's line,
// naming the dialog and the buttons that close it.
TEST_F(HostDialogScript, CommandWhileTheScheduleIsOpen_IsAScriptErrorNamingTheDialogAndItsClosingButtons)
{
    const HostResult result = run("DOCMD_TABLEZHU\n<press 259>\n<press 1>\nLABELLIANG\n<pick @ 1500,-130>\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("dialog.scr:4: dialog 216 \"柱表\" is still open and takes no line \"LABELLIANG\": "
                                      "<press 1> (\"保存(&S)\") or <press 2> (\"关闭(&C)\") closes it\n"));
}

} // namespace
