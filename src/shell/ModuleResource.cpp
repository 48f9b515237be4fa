#include "shell/ModuleResource.h"

#include "cad/AcApDocManager.h"
#include "shell/ModuleExtensionRecord.h"

void PopModuleResource()
{
    acDocManager->popResourceHandle();
}

CModuleResourceScope::CModuleResourceScope()
{
    acDocManager->pushResourceHandle(theModuleExtension().moduleResourceHandle);
}

CModuleResourceScope::~CModuleResourceScope()
{
    PopModuleResource();
}
