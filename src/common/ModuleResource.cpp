#include "common/ModuleResource.h"

#include "cad/AcApDocManager.h"
#include "common/ModuleExtensionRecord.h"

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
