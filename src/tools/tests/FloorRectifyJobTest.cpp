// The floor tidy-up over a project of three floors, with the tidy-up dialog a test registers in
// the sibling module's place: which floors the kernel tidies, what the progress window shows,
// and that the floor current before is current again.
#include "tools/FloorRectifyJob.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcedCommandLine.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/project/CFloorDwg_Control.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"
#include "suite/ui/ProgressDlg.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace {

using tessarel::ui::ProgressEvent;

// What the registered dialog hands back.
struct Answer {
    std::vector<int> floors;
    std::vector<int> types;
    int mode = 0;
    // 1 stands for a confirmed dialog, 0 for a cancelled one.
    int result = 1;
};
// Global because the dialog is registered as a plain function pointer and can carry no state of
// its own.
Answer answer;

// Fills the lists and the mode even when the result is 0, so the cancel test shows that the job
// goes by the result and not by empty lists.
int scriptedDialog(CUIntArray& floors, CUIntArray& types, int& mode)
{
    for (int floor : answer.floors)
        floors.Add(static_cast<UINT>(floor));
    for (int type : answer.types)
        types.Add(static_cast<UINT>(type));
    mode = answer.mode;
    return answer.result;
}

// Builds a project on disk for each test, with the first floor open as the current one, and
// registers scriptedDialog. A test fills answer, runs the job, then reads three records: the tidy
// calls, the progress events and the command line.
class FloorRectifyJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side apart, and the counter does so
        // for tests within one process.
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-rectify-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        tessarel::suite::ProjectDb& db = tessarel::suite::createProject(folder);
        first = db.addFloor({0, L"首层", 1, 3600, 0, 1, 1, L"F1.dwg"});
        second = db.addFloor({0, L"第2层", 2, 3300, 3600, 2, 1, L"F2.dwg"});
        third = db.addFloor({0, L"第3层", 3, 3300, 6900, 3, 1, L"F3.dwg"});
        for (const wchar_t* name : {L"F1.dwg", L"F3.dwg"}) { // the second floor's drawing is missing
            AcDbDatabase drawing(true, true);
            ASSERT_EQ(drawing.saveAs((folder / name).wstring().c_str()), Acad::eOk);
        }
        // Makes the first floor current, which is the state the job has to bring back.
        ASSERT_EQ(CFloorDwg_Control::Instance()->OpenDWGFile_FloorID(first, 1), 1);
        // The answer is global and would otherwise carry over from the previous test.
        answer = Answer{};
        SubCallBack::SubLogiKernel::Set_FloorRectifyDlg(&scriptedDialog);
        // The records are cleared after the floor has been opened, so they hold what the job
        // itself causes.
        CCmdLogic::Instance()->ClearRecord();
        tessarel::ui::progressEvents().clear();
        tessarel::cad::clearCommandLine();
    }
    // The drawings and the project are closed before the folder they live in is deleted.
    void TearDown() override
    {
        SubCallBack::SubLogiKernel::Set_FloorRectifyDlg(nullptr);
        CFloorDwg_Control::Instance()->CloseOtherFloor_DWG(-1, 0);
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
    }
    static std::vector<std::wstring> progressTexts()
    {
        std::vector<std::wstring> texts;
        for (const ProgressEvent& event : tessarel::ui::progressEvents())
            if (event.kind == ProgressEvent::Kind::Text)
                texts.push_back(event.text);
        return texts;
    }
    // Keeps just the opening and closing events, in order, so a test can see that the window
    // opened once and was closed again.
    static std::vector<ProgressEvent::Kind> openAndClose()
    {
        std::vector<ProgressEvent::Kind> kinds;
        for (const ProgressEvent& event : tessarel::ui::progressEvents())
            if (event.kind == ProgressEvent::Kind::Open || event.kind == ProgressEvent::Kind::Close)
                kinds.push_back(event.kind);
        return kinds;
    }

    std::filesystem::path folder;
    int first = 0, second = 0, third = 0;
};

TEST_F(FloorRectifyJobTest, AFloorThatDoesNotOpen_IsSkipped_TheOthersAreTidied_TheCurrentFloorComesBack)
{
    // The second floor has no drawing file, so three floors asked for give two tidy calls.
    answer.floors = {first, second, third};
    answer.types = {301, 302};
    answer.mode = 2;
    FloorRectifyJob().Run();
    const auto& calls = CCmdLogic::Instance()->RectifyCalls();
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        EXPECT_NE(call.db, nullptr);
        EXPECT_EQ(call.comTypes, (std::vector<int>{301, 302}));
        EXPECT_EQ(call.mode, 2);
    }
    // Two different databases show that the job moved on to another floor's drawing instead of
    // tidying the same one twice.
    EXPECT_NE(calls[0].db, calls[1].db);
    // The text for a floor is its name with 层 added, hence the doubled character. The second floor
    // is announced too, although its drawing then fails to open.
    EXPECT_EQ(progressTexts(), (std::vector<std::wstring>{L"正在进行楼层区域构件整理,请稍候!", L"正在更新首层层",
                                                          L"正在更新第2层层", L"正在更新第3层层"}));
    EXPECT_EQ(openAndClose(), (std::vector<ProgressEvent::Kind>{ProgressEvent::Kind::Open, ProgressEvent::Kind::Close}));
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), first);
    // The skipped floor leaves no message on the command line.
    EXPECT_EQ(tessarel::cad::commandLine(), L"");
}

TEST_F(FloorRectifyJobTest, NoFloorChosen_OpensAndClosesTheProgress_TidiesNothing_StaysOnTheFloor)
{
    // SetUp left the answer confirmed but without floors. The job goes through its window all the
    // same and makes no tidy call.
    FloorRectifyJob().Run();
    EXPECT_TRUE(CCmdLogic::Instance()->RectifyCalls().empty());
    EXPECT_EQ(progressTexts(), std::vector<std::wstring>{L"正在进行楼层区域构件整理,请稍候!"});
    EXPECT_EQ(openAndClose(), (std::vector<ProgressEvent::Kind>{ProgressEvent::Kind::Open, ProgressEvent::Kind::Close}));
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), first);
}

TEST_F(FloorRectifyJobTest, DialogCancelled_OrNotRegistered_DoesNothing_TheLatterSaysSo)
{
    // A floor is listed, so the missing progress window below is due to the result 0 alone.
    answer.floors = {first};
    answer.result = 0;
    FloorRectifyJob().Run();
    EXPECT_TRUE(tessarel::ui::progressEvents().empty());
    EXPECT_EQ(tessarel::cad::commandLine(), L"");

    // With no dialog registered, Ask() reports the error itself and answers 0, the same as for a
    // cancelled dialog.
    SubCallBack::SubLogiKernel::Set_FloorRectifyDlg(nullptr);
    FloorRectifyJob job;
    EXPECT_EQ(job.Ask(), 0);
    job.Run();
    EXPECT_TRUE(tessarel::ui::progressEvents().empty());
    EXPECT_TRUE(CCmdLogic::Instance()->RectifyCalls().empty());
    const std::wstring message = L"\n 严重错误! SubLogiKernel::Get_FloorRectifyDlg( 函数未注册!";
    // The message appears twice: once for the direct Ask() and once for the one inside Run().
    EXPECT_EQ(tessarel::cad::commandLine(), message + message);
}

} // namespace
