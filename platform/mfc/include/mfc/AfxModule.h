#pragma once
// The MFC side of modules: the application's instance, the current resource handle, extension
// modules and the resource chain their CDynLinkLibrary objects form, and class registration.
#include "mfc/CObject.h"
#include "win32/WindowClass.h"

#include <vector>

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    CRuntimeClass* pFirstSharedClass;
    void* pFirstSharedFactory;
};

// The host program's instance (an extension module sees the application's).
HINSTANCE AfxGetInstanceHandle();
// Where resources are looked up first; the application's instance until set.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);

// Initialises the record for the module: TRUE, or FALSE for a null module. A record already
// initialised answers TRUE and is left as it is.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Deletes the CDynLinkLibrary objects made on the record's module and clears the record's
// initialised flag. all is accepted as MFC takes it; there is no thread-local data to free.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// Links an extension module into the resource chain. Made with new; the chain owns it and
// deletes it when the module terminates (or the process ends).
class CDynLinkLibrary : public CObject {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};

// Registers the class unless the instance already has a class of that name; TRUE in both cases,
// FALSE when registration fails.
BOOL AfxRegisterClass(WNDCLASSW* wndClass);

namespace tessarel::mfc {

// The modules of the resource chain, most recently linked first.
std::vector<HMODULE> resourceChain();

} // namespace tessarel::mfc
