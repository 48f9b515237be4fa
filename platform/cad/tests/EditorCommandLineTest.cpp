/*
 * Checks the records kept of what code sends to the editor: command-line text, command calls,
 * alerts, display updates and regeneration requests. They are reached through free functions and
 * so outlive a single test, which is why the fixture clears the command line and the editor
 * records before each one. The regeneration queue is outside that setup, so its test clears it
 * itself.
 */
#include "cad/AcDbRegen.h"
#include "cad/AcedCommandLine.h"
#include "mfc/CString.h"

#include <gtest/gtest.h>

namespace {

class EditorCommandLine : public testing::Test {
protected:
    void SetUp() override
    {
        tessarel::cad::clearCommandLine();
        tessarel::cad::clearEditorRecords();
    }
};

TEST_F(EditorCommandLine, Printf_FollowsTheWideFormatRules)
{
    CString name(L"KL1");
    acutPrintf(L"\n 已删除%d个错误的集中标注", 3);
    // The CString goes to %s as an object, without a cast, next to a plain wide literal. %.0f
    // rounds 1234.6 to 1235 and %02d pads 7 to 07.
    acutPrintf(L"\n%s|%s|%.0f|%02d", L"宽", name, 1234.6, 7);
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n 已删除3个错误的集中标注\n宽|KL1|1235|07");
}

TEST_F(EditorCommandLine, PromptAppendsItsTextAsItStands)
{
    // No argument follows the %d: the text must come through unformatted.
    acedPrompt(L"100%d");
    EXPECT_EQ(tessarel::cad::commandLine(), L"100%d");
}

TEST_F(EditorCommandLine, CommandCallsAreRecordedAsTheirArguments)
{
    ads_point centre = {1.5, 2, 0};
    // Arguments come as pairs of type code and value, ended by 0 or RTNONE. Neither the codes nor
    // the end mark reach the record, only the values as text.
    EXPECT_EQ(acedCommand(RTSTR, L"-VPORTS", RTSTR, L"R", RTSTR, L"KVPLAN", 0), RTNORM);
    acedCommand(RTSTR, L"shademode", RTSTR, L"G", RTNONE);
    // The zero z is dropped, so {1.5, 2, 0} is recorded as "1.5,2", and 250.0 loses its decimals.
    acedCommand(RTSTR, L"ZOOM", RTSTR, L"C", RTPOINT, centre, RTREAL, 250.0, RTSHORT, 3, 0);
    acedCommandS(RTSTR, CString(L"TVL_KVXS"), 0);
    using Call = tessarel::cad::CommandCall;
    ASSERT_EQ(tessarel::cad::commandCalls().size(), 4u);
    EXPECT_EQ(tessarel::cad::commandCalls()[0], (Call{L"-VPORTS", L"R", L"KVPLAN"}));
    EXPECT_EQ(tessarel::cad::commandCalls()[1], (Call{L"shademode", L"G"}));
    EXPECT_EQ(tessarel::cad::commandCalls()[2], (Call{L"ZOOM", L"C", L"1.5,2", L"250", L"3"}));
    EXPECT_EQ(tessarel::cad::commandCalls()[3], (Call{L"TVL_KVXS"}));
}

TEST_F(EditorCommandLine, AlertsAndDisplayUpdatesAreRecorded)
{
    acedAlert(L"打开该层楼（3）对应的数据库失败!");
    acedUpdateDisplay();
    acedUpdateDisplay();
    ASSERT_EQ(tessarel::cad::alerts().size(), 1u);
    EXPECT_EQ(tessarel::cad::alerts()[0], L"打开该层楼（3）对应的数据库失败!");
    EXPECT_EQ(tessarel::cad::updateDisplayCount(), 2);
    EXPECT_EQ(tessarel::cad::commandLine(), L""); // an alert is a box, not a line
}

TEST_F(EditorCommandLine, RegenerationRequestsAreRecordedInOrder)
{
    tessarel::cad::clearRegenQueue();
    AcDbObjectId ids[2];
    EXPECT_EQ(acdbQueueForRegen(ids, 2), Acad::eOk);
    EXPECT_EQ(acdbQueueForRegen(nullptr, 0), Acad::eOk);
    // A null array passes only with a count of 0. The two refused calls add nothing, so the size
    // stays at the 2 from the first call.
    EXPECT_EQ(acdbQueueForRegen(nullptr, 1), Acad::eInvalidInput);
    EXPECT_EQ(acdbQueueForRegen(ids, -1), Acad::eInvalidInput);
    EXPECT_EQ(tessarel::cad::regenQueue().size(), 2u);
    tessarel::cad::clearRegenQueue();
    EXPECT_TRUE(tessarel::cad::regenQueue().empty());
}

} // namespace
