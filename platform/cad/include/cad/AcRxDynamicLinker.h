#pragma once
// Application messages and the "DynamicLinker": what the CAD program tells a loaded application,
// and the record it keeps of each one (locked against unloading, MDI-aware).
#include "cad/AcRxClass.h"

#include <string>

namespace AcRx {

enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
};

enum AppRetCode {
    kRetOK = 0,
    kRetError = 3,
};

} // namespace AcRx

class AcRxDynamicLinker : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxDynamicLinker);

    // An application is locked (cannot be unloaded) from its load until it unlocks itself.
    bool unlockApplication(void* appId);
    bool lockApplication(void* appId);
    bool isApplicationLocked(void* appId) const;
    bool registerAppMDIAware(void* appId);
    bool isAppMDIAware(void* appId) const;

    // Called by the loader around an application's life.
    void addApplication(void* appId, const std::string& name);
    void removeApplication(void* appId);
    bool isApplicationLoaded(void* appId) const;
};

// The linker registered as "DynamicLinker" in acrxSysRegistry().
AcRxDynamicLinker* acrxDynamicLinkerPtr();
#define acrxDynamicLinker (acrxDynamicLinkerPtr())
