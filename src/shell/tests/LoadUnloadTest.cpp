/*
 * Loads and unloads the module through its entry point and checks what it leaves in the state it
 * shares with the host: commands, callbacks, system variables, settings, window classes and the
 * resource chain. Most tests set a starting value that the load has to change, call load(), and
 * compare. Where several cases run in one test, each ends with unload() so that the next load
 * starts afresh. Two tests force a failure by throwing from the diagnostic log's hook, one inside
 * a command and one part-way through the load, and check that the exception goes no further and
 * what is done about it.
 */
#include "ModuleFixture.h"

#include "cad/AcApDocManager.h"
#include "cad/AcEdCommandStack.h"
#include "common/ModuleExtensionRecord.h"
#include "common/ModuleResource.h"
#include "mfc/AfxModule.h"
#include "mfc/CException.h"
#include "ops/SelectSteelBar.h"
#include "shell/ModuleInstance.h"
#include "shell/SuiteUICallbacks.h"
#include "shell/TessarelApp.h"
#include "shell/TessarelCommands.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/base/KVTryCatch.h"
#include "suite/kernel/DataTransportManager.h"
#include "suite/kernel/KvCommonUIInterface.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/project/CProjectVar.h"
#include "suite/project/testsupport/ProjectVarChecks.h"
#include "win32/Cursor.h"

#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

using tessarel::testing::DiagCapture;

// Fits only variables held as a short, as it reads the rint member. The buffer starts zeroed, so a
// failed read gives 0 as well as a test failure.
short shortVar(const wchar_t* name)
{
    resbuf value{};
    EXPECT_EQ(acedGetVar(name, &value), RTNORM);
    return value.resval.rint;
}

void setShortVar(const wchar_t* name, short v)
{
    resbuf value{};
    // The type code says which member of the union holds the value, so it has to be set together
    // with rint.
    value.restype = RTSHORT;
    value.resval.rint = v;
    ASSERT_EQ(acedSetVar(name, &value), RTNORM);
}

// Every command on the stack, as "group/name", in order.
std::vector<std::wstring> stackContents()
{
    std::vector<std::wstring> names;
    // The caller owns the iterator, hence the unique_ptr.
    std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
    for (; !it->done(); it->next())
        names.push_back(std::wstring(it->command()->groupName()) + L"/" + it->command()->globalName());
    return names;
}

// Registration needs a function address; the command is looked up but not run, so the body stays
// empty.
void otherToolCommand() {}

class LoadUnloadTest : public tessarel::testing::ModuleTest {};

TEST_F(LoadUnloadTest, Unload_LeavesNoModuleCommand_AnotherModulesToolCommandStays_SecondUnloadChangesNothing)
{
    // Registered under another group before the load, so that an unload which removed commands by
    // the look of their names, or cleared the whole stack, would be noticed.
    acedRegCmds->addCommand(L"Qz", L"OTHER_TOOL", L"OTHER_TOOL", ACRX_CMD_MODAL, &otherToolCommand);
    load();
    unload();
    for (const tessarel::shell::TessarelCommand& command : tessarel::shell::tessarelCommandTable())
        EXPECT_EQ(acedRegCmds->lookupGlobalCmd(command.name), nullptr);
    EXPECT_NE(acedRegCmds->lookupGlobalCmd(L"OTHER_TOOL"), nullptr);
    EXPECT_FALSE(CDataTransportManager::Exists());
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackZoom(), nullptr);

    std::vector<std::wstring> afterFirst = stackContents();
    // The quit message after an unload takes the clean-up path a second time: it must answer OK
    // and leave the stack as the first pass left it.
    ASSERT_EQ(acrxEntryPoint(AcRx::kQuitMsg, appId()), AcRx::kRetOK);
    EXPECT_EQ(stackContents(), afterFirst);
    EXPECT_FALSE(CDataTransportManager::Exists());
    // The command stack outlives the test, so the foreign command is taken off by hand.
    acedRegCmds->removeCmd(L"Qz", L"OTHER_TOOL");
}

TEST_F(LoadUnloadTest, Load_HandsOverSelectionProviderAndUICallbacks)
{
    load();
    const auto& registered = CDataTransportManager::Instance()->Registrations();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].kind, 9);
    EXPECT_NE(dynamic_cast<CSelectSteelBar*>(registered[0].select), nullptr);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackFromWnd(), &MainWndCallback);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackDrawFree(), &DrawFreeCallback);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackZoom(), &ZoomCallback);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackPickUp(), &PickUpCallback);
    // System cursors loaded with a null instance are shared, so two loads give the same handle and
    // can be compared. The next line rules out a match of two nulls.
    EXPECT_EQ(ResizeCursor, LoadCursorW(nullptr, IDC_SIZEWE));
    EXPECT_NE(ResizeCursor, nullptr);
}

TEST_F(LoadUnloadTest, Load_SetsGroupSelectionInPickStyle_KeepingItsOtherBits)
{
    struct Case {
        short before;
        short after;
    };
    // The load sets bit 1 and keeps the rest: 2 becomes 3, 1 stays 1 and 0 becomes 1.
    for (Case c : {Case{2, 3}, Case{1, 1}, Case{0, 1}}) {
        tessarel::cad::resetSystemVariables();
        setShortVar(L"PICKSTYLE", c.before);
        // This and the next variable start at the opposite of what the load should leave, so a
        // load that skipped them would fail.
        setShortVar(L"TRANSPARENCYDISPLAY", 0);
        setShortVar(L"ROLLOVERTIPS", 1);
        load();
        EXPECT_EQ(shortVar(L"PICKSTYLE"), c.after) << c.before;
        EXPECT_EQ(shortVar(L"TRANSPARENCYDISPLAY"), 1);
        EXPECT_EQ(shortVar(L"ROLLOVERTIPS"), 0);
        unload();
    }
}

TEST_F(LoadUnloadTest, Load_WithoutAnnotationSettings_PassesTheDefaults)
{
    // SetUp has only named a settings file in an empty directory, so no stored value can stand in
    // for a default.
    load();
    projecttest::expectAnnotationSettings({150, 50, 0.33, 150, 256}, {150, 50, 150, 256, 400});
}

TEST_F(LoadUnloadTest, Load_StoredTextSizeWithoutSpan_SpanIsAThirdOfTheSize)
{
    {
        // The braces close the file, and so write it out, before the path is set again and the
        // module reads it.
        std::ofstream file(configFile());
        file << "[" << "Liang" << "]\n"
             << "iJZBZTextSize=200\n"
             << "iYWBZTextSize=200\n"
             << "iYWBZTextSpan=70\n";
    }
    tessarel::suite::setConfigPath(configFile());
    load();
    EXPECT_EQ(CProjectVar::GetJZBZConfig().textSize, 200);
    // With no span stored, 200 gives the whole number 66. The other group has the same size but
    // stores 70, and that value must win over the computed one.
    EXPECT_EQ(CProjectVar::GetJZBZConfig().textSpan, 66);
    EXPECT_EQ(CProjectVar::GetYWBZConfig().textSpan, 70);
}

TEST_F(LoadUnloadTest, Load_PassesTheStoredCatchModeToTheOwnSnap_MissingSettingsTurnItOff)
{
    struct Case {
        const char* stored; // the [KVCatchMode] lines
        int on;
        int mode;
    };
    // The switch and the mode are read independently. With no lines both are 0; a stored 0 still
    // passes mode 4 on; and 7 counts as on and arrives as 1, with the missing mode read as 0.
    const Case cases[] = {
        {"", 0, 0},
        {"IsKVCatch=1\nKVOsnap=33\n", 1, 33},
        {"IsKVCatch=0\nKVOsnap=4\n", 0, 4},
        {"IsKVCatch=7\n", 1, 0},
    };
    for (const Case& c : cases) {
        {
            // Opening the file empties it, so no key from the previous case is left to be read.
            std::ofstream file(configFile());
            file << "[KVCatchMode]\n" << c.stored;
        }
        tessarel::suite::setConfigPath(configFile());
        CManageKVOsnap::Instance()->SetKVOsnap(1 - c.on); // the load must overwrite both
        CManageKVOsnap::Instance()->SetKVOsnapMode(-1);
        load();
        EXPECT_EQ(CManageKVOsnap::Instance()->IsKVOsnap(), c.on) << c.stored;
        EXPECT_EQ(CManageKVOsnap::Instance()->GetKVOsnapMode(), c.mode) << c.stored;
        unload();
    }
}

TEST_F(LoadUnloadTest, Load_RegistersTheWindowClasses_OneAlreadyRegisteredIsLeftAsItIs)
{
    // An earlier test in this process may have left the classes registered. They go first, so the
    // load has to register them itself and the RegisterClassW below does not fail on a name
    // already taken.
    for (const wchar_t* name : {L"CGridCtrl", L"CVectorView"})
        UnregisterClassW(name, moduleInstance());
    UnregisterClassW(L"ZTitleTip", AfxGetInstanceHandle());
    WNDCLASSW earlier{};
    // The style serves as a mark: finding CS_OWNDC after the load shows that the earlier
    // registration was kept.
    earlier.style = CS_OWNDC;
    earlier.lpfnWndProc = &DefWindowProcW;
    earlier.hInstance = moduleInstance();
    earlier.lpszClassName = L"CVectorView";
    ASSERT_NE(RegisterClassW(&earlier), 0);

    load();
    WNDCLASSW grid{};
    ASSERT_TRUE(GetClassInfoW(moduleInstance(), L"CGridCtrl", &grid));
    EXPECT_EQ(grid.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
    // A class background may be a system colour instead of a brush, given as the colour's index
    // plus one.
    EXPECT_EQ(grid.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1)));
    EXPECT_EQ(grid.hCursor, LoadCursorW(nullptr, IDC_ARROW));
    WNDCLASSW vector{};
    ASSERT_TRUE(GetClassInfoW(moduleInstance(), L"CVectorView", &vector));
    EXPECT_EQ(vector.style, static_cast<UINT>(CS_OWNDC));
    WNDCLASSW tip{};
    ASSERT_TRUE(GetClassInfoW(AfxGetInstanceHandle(), L"ZTitleTip", &tip));
    EXPECT_EQ(tip.style, static_cast<UINT>(CS_SAVEBITS));
    EXPECT_EQ(tip.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1)));
}

TEST_F(LoadUnloadTest, ModuleResourceScope_PopsOnEveryWayOut)
{
    HINSTANCE before = acDocManager->currentResourceHandle();
    {
        // The scope pushes the module's resources when built and pops them when destroyed, so
        // leaving by exception, as tried next, must restore the handle just as the closing brace
        // does.
        CModuleResourceScope scope;
        EXPECT_EQ(acDocManager->currentResourceHandle(), theModuleExtension().moduleResourceHandle);
    }
    EXPECT_EQ(acDocManager->currentResourceHandle(), before);
    EXPECT_THROW(
        {
            CModuleResourceScope scope;
            throw std::runtime_error("dialog failed");
        },
        std::runtime_error);
    EXPECT_EQ(acDocManager->currentResourceHandle(), before);

    load();
    // Runs a real command by its function pointer, to check that the handle is back after its body
    // too.
    acedRegCmds->lookupGlobalCmd(L"KvCmd_TableYaoJin")->functionAddr()();
    EXPECT_EQ(acDocManager->currentResourceHandle(), before);
}

TEST_F(LoadUnloadTest, ProcessAttach_LinksTheModuleIntoTheResourceChain)
{
    // load() is not called here: the record must already be filled in when the test starts, before
    // the initialise message.
    const ModuleExtensionRecord& record = theModuleExtension();
    EXPECT_TRUE(record.attached);
    EXPECT_EQ(record.moduleResourceHandle, moduleInstance());
    EXPECT_NE(moduleInstance(), nullptr);
    std::vector<HMODULE> chain = tessarel::mfc::resourceChain();
    EXPECT_NE(std::find(chain.begin(), chain.end(), moduleInstance()), chain.end());
    // Works on a copy, so the module's own record is not touched; the copy carries the attached
    // flag, which makes Attach refuse.
    EXPECT_FALSE(ModuleExtensionRecord(record).Attach(moduleInstance())); // already attached
}

// A body that throws ends its command through the guard, which saves the drawing; the program
// goes on. A modal dialog that opens writes to the verbose diagnostic log, so a log that throws
// there stands in for a failing body.
TEST_F(LoadUnloadTest, GuardedBodyThatThrows_EndsTheCommand_SaveRoutineRuns)
{
    load();
    int faultsBefore = CKVTryCatch::Instance()->FaultCount();
    DiagCapture capture;
    bool thrown = false;
    capture.hook = [&thrown](const std::string& line) {
        // Throws once only. The guard's own handling writes lines as well, and a second throw from
        // there would escape the handling being tested.
        if (!thrown && line.find("[dialog ") == 0 && line.find(" opened") != std::string::npos) {
            thrown = true;
            throw std::runtime_error("body failed");
        }
    };
    const bool wasVerbose = tessarel::diag::verbose();
    // The dialog's opening line is needed to trigger the hook, so verbose output is on just for
    // the call, and then the earlier setting returns.
    tessarel::diag::setVerbose(true);
    EXPECT_NO_THROW(acedRegCmds->lookupGlobalCmd(L"KvCmd_TableYaoJin")->functionAddr()());
    tessarel::diag::setVerbose(wasVerbose);
    capture.hook = nullptr;
    EXPECT_TRUE(thrown);
    // The counter belongs to a shared instance, so the rise is checked and not the total.
    EXPECT_EQ(CKVTryCatch::Instance()->FaultCount(), faultsBefore + 1);
    bool saved = false;
    for (const std::string& line : capture.lines)
        saved = saved || line.find("CGUtilDb::SaveCurDb") != std::string::npos;
    EXPECT_TRUE(saved);
}

// A step of the load that raises the resource exception (as a window class that cannot be
// registered does) leaves nothing of the module behind, and the program goes on.
TEST_F(LoadUnloadTest, LoadFailingPartWay_ReportsIt_WithdrawsWhatWasRegistered_AnswersOK)
{
    DiagCapture capture;
    capture.hook = [](const std::string& line) {
        // Matches the whole line. By this step the commands, the operations and the selection
        // provider are registered, so there is something to withdraw.
        if (line == "editor reactor added")
            AfxThrowResourceException();
    };
    tessarel::diag::setVerbose(true);
    // The answer is still OK although the load failed; the failure shows on the command line
    // instead.
    EXPECT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, appId()), AcRx::kRetOK);
    tessarel::diag::setVerbose(false);
    capture.hook = nullptr;
    EXPECT_NE(tessarel::cad::commandLine().find(L"模块加载失败"), std::wstring::npos);
    for (const tessarel::shell::TessarelCommand& command : tessarel::shell::tessarelCommandTable())
        EXPECT_EQ(acedRegCmds->lookupGlobalCmd(command.name), nullptr);
    EXPECT_FALSE(CDataTransportManager::Exists());
    CGjOp* op = nullptr;
    // 53 and -10 are the first and the last operation the load registers, so both ends of the list
    // must be gone.
    EXPECT_EQ(CRegistOpSingle::GetMe(53, op), 0) << "the operations registered before the fault";
    EXPECT_EQ(CRegistOpSingle::GetMe(-10, op), 0);
}

} // namespace
