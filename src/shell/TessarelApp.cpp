#include "shell/TessarelApp.h"

#include "beam/commands/DlgJiaYeCom.h"
#include "beam/commands/LiangCmds.h"
#include "beam/commands/LiangHIM.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/panels/ModelessDlgManager.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcEdCommandStack.h"
#include "calc/CalSelect.h"
#include "calc/ParmInitRegistry.h"
#include "common/ModuleExtensionRecord.h"
#include "ops/KcContainOp.h"
#include "ops/LiangZZOp.h"
#include "ops/SelectSteelBar.h"
#include "ops/SteelBarOpBase.h"
#include "reactors/AssocDbReactor.h"
#include "reactors/edreact.h"
#include "shell/KVPane.h"
#include "shell/ModuleInstance.h"
#include "shell/SuiteUICallbacks.h"
#include "shell/SystemVariables.h"
#include "shell/TessarelCommands.h"
#include "shell/TessarelSettings.h"
#include "shell/WindowClasses.h"
#include "slab/BanCmds.h"
#include "slab/BanHIM.h"
#include "slab/BanJinNotifier.h"
#include "slab/BanLogic.h"
#include "suite/base/ModuleTracker.h"
#include "suite/kernel/DataTransportManager.h"
#include "suite/kernel/GenCommandManager.h"
#include "suite/kernel/KvCommonUIInterface.h"
#include "tools/CsSteelPline.h"
#include "tools/MultiViewFilter.h"
#include "wall_column/ZhuCmds.h"
#include "win32/Cursor.h"
#include "tables/SharedFloorCC.h"
#include "win32/StringTable.h"

#include <array>
#include <string_view>

HCURSOR ResizeCursor = nullptr;

namespace {

constexpr int kUnloadTrackerCode = 1001;
constexpr int kLocalNameLength = 64;

void registerCommands()
{
    for (const tessarel::shell::TessarelCommand& command : tessarel::shell::tessarelCommandTable())
        addTessarelCommand(command.group, command.name, command.name, command.flags, command.handler);
}

// The group of the module's own commands goes whole; the tool group is shared with other
// modules, so only the module's three commands leave it.
void removeCommands()
{
    AcEdCommandStack* stack = acedRegCmds;
    if (!stack)
        return;
    stack->removeGroup(tessarel::shell::kTessarelGroup);
    for (const tessarel::shell::TessarelCommand& command : tessarel::shell::tessarelCommandTable()) {
        if (std::wstring_view(command.group) == tessarel::shell::kToolGroup)
            stack->removeCmd(command.group, command.name);
    }
}

void createOperations()
{
    CSteelBarOpBase_DiaoJin::Instance();
    CSteelBarOpBase_ZJGJ::Instance();
    CSteelBarOpBase_DiJin::Instance();
    CSteelBarOpBase_MJ::Instance();
    CSteelBarOpBase_KBFJ::Instance();
    CSteelBarOpBase_SCSX::Instance();
    CSteelBarOpBase_WDJ::Instance();
    CSteelBarOpBase_ZZJ::Instance();
    CSteelBarOpBase_LCBD::Instance();
    CSteelBarOpBase_CJ::Instance();
    CSteelBarOpBase_FSJ::Instance();
    CSteelBarOpBase_FBDJ::Instance();
    CSteelBarOpBase_FBMJ::Instance();
    CSteelBarOpBase_FBZCJ::Instance();
    CSteelBarOpBase_FBKBFJ::Instance();
    CSteelBarOpBase_FBCJ::Instance();
    CSteelBarOpBase_FBFSJ::Instance();
    CSteelBarOpBase_UXFBJ::Instance();
    CSteelBarOpBase_FBZZJ::Instance();
    CSteelBarOpBase_FBLCBD::Instance();
    CSteelBarOpBase_BJArea::Instance();
    CSteelBarOpBase_QTJJOld::Instance();
    CLiangZZOp::Instance();
    CKcContainOp::Instance();
}

void releaseOperations()
{
    CSteelBarOpBase_DiaoJin::Release();
    CSteelBarOpBase_ZJGJ::Release();
    CSteelBarOpBase_DiJin::Release();
    CSteelBarOpBase_MJ::Release();
    CSteelBarOpBase_KBFJ::Release();
    CSteelBarOpBase_SCSX::Release();
    CSteelBarOpBase_WDJ::Release();
    CSteelBarOpBase_ZZJ::Release();
    CSteelBarOpBase_LCBD::Release();
    CSteelBarOpBase_CJ::Release();
    CSteelBarOpBase_FSJ::Release();
    CSteelBarOpBase_FBDJ::Release();
    CSteelBarOpBase_FBMJ::Release();
    CSteelBarOpBase_FBZCJ::Release();
    CSteelBarOpBase_FBKBFJ::Release();
    CSteelBarOpBase_FBCJ::Release();
    CSteelBarOpBase_FBFSJ::Release();
    CSteelBarOpBase_UXFBJ::Release();
    CSteelBarOpBase_FBZZJ::Release();
    CSteelBarOpBase_FBLCBD::Release();
    CSteelBarOpBase_BJArea::Release();
    CSteelBarOpBase_QTJJOld::Release();
    CLiangZZOp::Release();
    CKcContainOp::Release();
}

void registerSuiteUICallbacks()
{
    CKvCommonUIInterface::RegistCallBackFromWnd(&MainWndCallback);
    CKvCommonUIInterface::RegistCallBackDrawFree(&DrawFreeCallback);
    CKvCommonUIInterface::RegistCallBackZoom(&ZoomCallback);
    CKvCommonUIInterface::RegistCallBackPickUp(&PickUpCallback);
}

} // namespace

void addTessarelCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
                        std::int32_t flags, AcRxFunctionPtr function, int stringId)
{
    AcEdCommandStack* stack = acedRegCmds;
    if (!stack)
        return;
    std::array<wchar_t, kLocalNameLength> loaded{};
    if (stringId != -1) {
        LoadStringW(moduleInstance(), static_cast<UINT>(stringId), loaded.data(), kLocalNameLength);
        localName = loaded.data();
    }
    stack->addCommand(group, globalName, localName, flags, function, nullptr, -1, nullptr, nullptr);
}

void initApplication()
{
    CBanJinNotifier::rxInit();
    CCsSteelPline::rxInit();
    registerCommands();
    RegisterTessarelWindowClasses();
    RegisterSelectSteelBar();
    createOperations();
    AttachEditorReactor();
    RegisterParmInits();
    SetLoadSystemVariables();
    LoadJZBZTextConfig();
    LoadYWBZTextConfig();
    registerSuiteUICallbacks();
    LoadCatchModeConfig();
    ResizeCursor = LoadCursorW(nullptr, IDC_SIZEWE);
    RegisterMultiViewFilter();
    CKVMultiViewPane().AddToStatusBar(0);
    LoadGjCalSelect();
    LoadSlCalSelect();
}

void unloadApplication()
{
    kvcommon::CModuleTracker tracker(moduleInstance(), kUnloadTrackerCode);
    removeCommands();
    CModelessDlgManager::Release();
    FreeGjCalSelect();
    FreeSlCalSelect();
    releaseOperations();
    DetachEditorReactor();
    DetachDbReactor(nullptr);
    CLiangLogic::Release();
    CZhuCmds::Release();
    // The slab singletons hold no state, but their only pointers go with the module's image.
    CBanCmds::Release();
    CBanHIM::Release();
    CBanLogic::Release();
    CLiangDatasetImp::Release();
    CLiangHIM::Release();
    CLiangCmds::Release();
    CDlgJiaYeCom::ReleaseShared();
    CDataTransportManager::Release();
    CGenCommandManager::Release();
    ReleaseParmInits();
    // The schedules' floor-storey table lives until the module goes.
    ReleaseSharedFloorCC();
    CKvCommonUIInterface::UnRegistCallBackFun();
    RemoveMultiViewFilter();
    RemoveCatchModePane();
    RemoveMultiViewPane();
    // A later load in the same process registers the class afresh, and no class is left
    // pointing into an unloaded library.
    CBanJinNotifier::rxUninit();
}
