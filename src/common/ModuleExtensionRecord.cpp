#include "common/ModuleExtensionRecord.h"

BOOL ModuleExtensionRecord::Attach(HINSTANCE instance)
{
    if (attached)
        return FALSE;
    attached = AfxInitExtensionModule(extensionModule, instance);
    if (attached) {
        defaultResourceHandle = AfxGetResourceHandle();
        moduleResourceHandle = instance;
        new CDynLinkLibrary(extensionModule); // the resource chain owns it
    }
    return attached;
}

void ModuleExtensionRecord::Detach()
{
    if (!attached)
        return;
    AfxTermExtensionModule(extensionModule, FALSE);
    attached = FALSE;
}

ModuleExtensionRecord& theModuleExtension()
{
    static ModuleExtensionRecord theRecord;
    return theRecord;
}
