// The entry points of the module: process attach and detach (the shared library's constructor
// and the end of its static data), and the application entry point the CAD program sends its
// messages to.
#include "cad/AcedCommandLine.h"
#include "cad/AcRxDynamicLinker.h"
#include "cad/AcUiDialog.h"
#include "common/ModuleExtensionRecord.h"
#include "common/TessarelExport.h"
#include "mfc/CException.h"
#include "mfc/CString.h"
#include "shell/ModuleInstance.h"
#include "shell/TessarelApp.h"
#include "shell/TessarelEntry.h"
#include "suite/base/ModuleTracker.h"
#include "win32/Modules.h"

#include <exception>

namespace {

constexpr int kDetachTrackerCode = 2002;
constexpr int kApiVersion = 18;

HINSTANCE theInstance = nullptr;

void processDetach()
{
    kvcommon::CModuleTracker tracker(theInstance, kDetachTrackerCode);
    theModuleExtension().Detach();
    tessarel::win32::unregisterModule(theInstance);
}

// Detach runs as the module's static data goes (at unload of the library or at exit). The
// platform's module, class and string registries are never destroyed, so dropping the instance
// is safe whenever this runs.
struct DetachAtExit {
    ~DetachAtExit() { processDetach(); }
};

__attribute__((constructor)) void processAttach()
{
    theInstance = tessarel::win32::registerModule("libtessarel.so");
    theModuleExtension().Attach(theInstance);
    InitAcUiDLL();
    static DetachAtExit detach;
}

// A load that fails part way (a window class that cannot be registered) leaves no half-loaded
// module behind: what was registered is withdrawn again and the program goes on.
void initOrWithdraw()
{
    try {
        initApplication();
    } catch (CException* error) {
        error->Delete();
        acutPrintf(L"\n模块加载失败: 资源不足, 已卸载。");
        unloadApplication();
    } catch (const std::exception& error) {
        acutPrintf(L"\n模块加载失败: %s, 已卸载。", CString(error.what()));
        unloadApplication();
    }
}

} // namespace

HINSTANCE moduleInstance()
{
    return theInstance;
}

extern "C" TESSAREL_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    switch (message) {
    case AcRx::kInitAppMsg:
        if (AcRxDynamicLinker* linker = acrxDynamicLinker) {
            linker->unlockApplication(appId);
            linker->registerAppMDIAware(appId);
        }
        initOrWithdraw();
        break;
    case AcRx::kUnloadAppMsg:
    case AcRx::kQuitMsg:
        unloadApplication();
        break;
    default:
        break;
    }
    return AcRx::kRetOK;
}

extern "C" TESSAREL_EXPORT int acrxGetApiVersion()
{
    return kApiVersion;
}
