// The suite's error log, module trackers and property exception, as callers see them.
#include "suite/base/KvError.h"
#include "suite/base/ModuleTracker.h"
#include "suite/base/PropException.h"
#include "suite/base/Timing.h"
#include "LogCapture.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

class Diagnostics : public ::testing::Test {
protected:
    LogCapture capture;
    std::vector<std::string>& log = capture.lines;
    // The verbose switch outlives a test, so its value is taken here and put back in TearDown.
    bool previousVerbose = tessarel::diag::verbose();

    void TearDown() override { tessarel::diag::setVerbose(previousVerbose); }
};

TEST_F(Diagnostics, PrintInfoWritesCodeAndTextAsGiven)
{
    KVERROR::PrintInfo(L"CLiangDatasetImp::GetPFDataFromZZ出错!句柄:2A3", 1001);
    KVERROR::PrintInfo(L"KZ1\n 控件未关闭", 3333);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "KVERROR 1001: CLiangDatasetImp::GetPFDataFromZZ出错!句柄:2A3");
    EXPECT_EQ(log[1], "KVERROR 3333: KZ1\n 控件未关闭");
}

// A line is "KVERROR <code>: " and the text as UTF-8, however long the text and whatever the code.
TEST_F(Diagnostics, PrintInfoLineIsTheCodeAndTheTextAsUtf8)
{
    // Puts a character of three UTF-8 bytes after 255 ASCII ones, so it fills the text's bytes 255
    // to 257 and would be split by a cut at 256.
    const std::wstring longText = std::wstring(255, L'x') + L"梁" + std::wstring(300, L'y');
    const std::pair<std::wstring, int> cases[] = {
        {L"", 0},
        {L"预处理发现外包自相交，已移除出计算队列!,构件名称:梁,插入点:(1,2,0)", -1},
        {std::wstring(256, L'\U0001F600'), INT_MIN},
        {std::wstring(257, L'梁'), INT_MAX},
        {longText, 1001},
        {std::wstring{wchar_t(0xD83D), wchar_t(0xDE00), wchar_t(0x110000)}, 42},
    };
    for (const auto& [text, code] : cases) {
        KVERROR::PrintInfo(text.c_str(), code);
        ASSERT_FALSE(log.empty());
        // The expected text comes from toUtf8 itself, so for the surrogate halves and the value
        // above 0x10FFFF the test asks only that both agree.
        EXPECT_EQ(log.back(), "KVERROR " + std::to_string(code) + ": " + tessarel::toUtf8(text)) << text.size();
    }
    KVERROR::PrintInfo(nullptr, 7);
    EXPECT_EQ(log.back(), "KVERROR 7: ");
    // One line for each case and one for the null text: nothing was split or dropped.
    EXPECT_EQ(log.size(), std::size(cases) + 1);
}

TEST_F(Diagnostics, ModuleTrackerTracesTheScopeOfItsPhase)
{
    tessarel::diag::setVerbose(true);
    {
        // The braces destroy the tracker before the log is read; otherwise the leave line would
        // still be missing and the count would be two.
        kvcommon::CModuleTracker unload(nullptr, 1001);
        tessarel::diag::trace("inside");
    }
    ASSERT_EQ(log.size(), 3u);
    // The module address that follows is printed with %p, whose form depends on the platform, so
    // only the start of the line is compared.
    EXPECT_EQ(log[0].rfind("CModuleTracker enter 1001", 0), 0u);
    EXPECT_EQ(log[1], "inside");
    EXPECT_EQ(log[2].rfind("CModuleTracker leave 1001", 0), 0u);
}

TEST_F(Diagnostics, ModuleTrackerIsSilentWithoutVerboseTrace)
{
    tessarel::diag::setVerbose(false);
    { kvcommon::CModuleTracker detach(nullptr, 2002); }
    EXPECT_TRUE(log.empty());
}

} // namespace

TEST(PropException, CarriesItsMessageAndCodeAndWhatIsTheMessageInUtf8)
{
    try {
        throw CPropException(L"找不到相邻跨", 0);
    } catch (const std::exception& e) {
        // The message is read through the base class, as a handler for std::exception would; the
        // cast then reaches the wide text and the code.
        EXPECT_STREQ("找不到相邻跨", e.what());
        const auto* prop = dynamic_cast<const CPropException*>(&e);
        ASSERT_NE(nullptr, prop);
        EXPECT_EQ(CString(L"找不到相邻跨"), prop->GetMessage());
        EXPECT_EQ(0, prop->GetCode());
    }
}

// A step timed again and again (once for every support of every run) is recorded once, so the
// record stays as small as the set of timed steps however long the process runs.
TEST(Timing, RecordsEachStepOnceInTheOrderFirstStarted)
{
    // The list is shared by the whole process, so names from earlier timings must go first.
    CTiming::ClearRecord();
    for (int run = 0; run < 3; ++run) {
        CTiming outer(L"CCalParmPreparer::GetCalParm3", L"CCalParmPreparer");
        for (int support = 0; support < 100; ++support)
            CTiming each(L"CCalLiangSteelBar::Cal", L"DoCal");
    }
    // This third name follows 3 outer and 300 inner timings: the list must hold three entries, not
    // 304.
    CTiming last(L"CTessarelOpExport::GetLiangPFDataSet", L"CTessarelOpExport");
    EXPECT_THAT(CTiming::Started(), ::testing::ElementsAre(CString(L"CCalParmPreparer::GetCalParm3"),
                                                           CString(L"CCalLiangSteelBar::Cal"),
                                                           CString(L"CTessarelOpExport::GetLiangPFDataSet")));
    CTiming::ClearRecord();
    EXPECT_TRUE(CTiming::Started().empty());
}
