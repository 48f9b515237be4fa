/*
 * Keeps the process-wide module state: the current resource handle and the chain of extension
 * libraries. AfxInitExtensionModule fills a record, a CDynLinkLibrary built from that record puts
 * itself at the head of the chain, and AfxTermExtensionModule destroys the libraries of that
 * module again. The chain owns its libraries, so they must be created with new.
 */
#include "mfc/AfxModule.h"

#include "win32/Modules.h"

#include <algorithm>
#include <memory>

namespace {

struct ModuleState {
    HINSTANCE resource = nullptr; // null until set: the application's
    // Newest first, as each library is linked at the head of the chain.
    std::vector<std::unique_ptr<CDynLinkLibrary>> chain;
    // True while the chain destroys its own libraries, so that ~CDynLinkLibrary leaves the vector
    // alone in the middle of its change.
    bool deleting = false;

    ~ModuleState()
    {
        deleting = true;
        chain.clear();
    }
};

ModuleState& state()
{
    static ModuleState s;
    return s;
}

} // namespace

HINSTANCE AfxGetInstanceHandle()
{
    return tessarel::win32::applicationInstance();
}

HINSTANCE AfxGetResourceHandle()
{
    return state().resource ? state().resource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE resource)
{
    state().resource = resource;
}

// A second call on an initialized record succeeds but keeps the first module; a null module fails
// and leaves the record untouched.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module)
{
    if (record.bInitialized)
        return TRUE;
    if (!module)
        return FALSE;
    record.bInitialized = TRUE;
    record.hModule = module;
    record.hResource = module;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record, BOOL)
{
    auto& chain = state().chain;
    state().deleting = true;
    std::erase_if(chain, [&](const std::unique_ptr<CDynLinkLibrary>& library) { return library->m_hModule == record.hModule; });
    state().deleting = false;
    record.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& record, BOOL system)
    : m_hModule(record.hModule), m_hResource(record.hResource), m_bSystem(system)
{
    auto& chain = state().chain;
    // From here the chain owns this object and will delete it.
    chain.insert(chain.begin(), std::unique_ptr<CDynLinkLibrary>(this));
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    // Deleted by someone other than the chain: unlink without deleting again.
    auto& s = state();
    if (s.deleting)
        return;
    for (auto& library : s.chain) {
        if (library.get() == this) {
            // Gives up ownership first: erasing a pointer that still held this object would run
            // the destructor a second time.
            library.release();
            std::erase(s.chain, nullptr);
            return;
        }
    }
}

BOOL AfxRegisterClass(WNDCLASSW* wndClass)
{
    if (!wndClass)
        return FALSE;
    WNDCLASSW existing;
    // A class of that name already registered for the instance counts as success; its other fields
    // are not compared.
    if (GetClassInfoW(wndClass->hInstance, wndClass->lpszClassName, &existing))
        return TRUE;
    return RegisterClassW(wndClass) != 0;
}

namespace tessarel::mfc {

std::vector<HMODULE> resourceChain()
{
    std::vector<HMODULE> modules;
    for (const auto& library : state().chain)
        modules.push_back(library->m_hResource);
    return modules;
}

} // namespace tessarel::mfc
