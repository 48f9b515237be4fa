#pragma once
// The entry points the CAD program finds in the module's shared library.
#include "cad/AcRxDynamicLinker.h"
#include "common/TessarelExport.h"

extern "C" TESSAREL_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);
extern "C" TESSAREL_EXPORT int acrxGetApiVersion();
