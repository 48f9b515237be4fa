#pragma once
// The module's extension record: links its resources into the resource chain at process attach
// and keeps the resource handles the module needs later.
#include "mfc/AfxModule.h"

struct ModuleExtensionRecord {
    BOOL attached = FALSE;
    HINSTANCE defaultResourceHandle = nullptr; // current when the module attached
    HINSTANCE moduleResourceHandle = nullptr;  // the module's own; pushed around every modal dialog
    AFX_EXTENSION_MODULE extensionModule{};

    // FALSE (and nothing done) when already attached; otherwise the result of initialising the
    // extension module, which on success joins the resource chain.
    BOOL Attach(HINSTANCE instance);
    // Terminates the extension module when attached.
    void Detach();
};

ModuleExtensionRecord& theModuleExtension();
