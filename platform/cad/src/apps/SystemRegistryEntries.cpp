// The host's services in the system registry, under the names applications look them up by.
#include "cad/AcEdCommandStack.h"
#include "cad/AcEditorReactor.h"
#include "cad/AcRxDictionary.h"
#include "cad/AcRxDynamicLinker.h"

namespace {

struct SystemRegistryEntries {
    SystemRegistryEntries()
    {
        acrxSysRegistry()->atPut(L"ACAD_REGISTERED_COMMANDS", acedRegCmdsPtr());
        acrxSysRegistry()->atPut(L"DynamicLinker", acrxDynamicLinkerPtr());
        acrxSysRegistry()->atPut(L"AcEditor", acedEditorPtr());
    }
};

const SystemRegistryEntries entries;

} // namespace
