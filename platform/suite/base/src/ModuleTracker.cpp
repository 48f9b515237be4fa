/*
 * Traces one line when a tracker is constructed and one when it is destroyed, so the two lines
 * bracket whatever else is traced during its lifetime.
 */
#include "suite/base/ModuleTracker.h"

#include "win32/DiagnosticLog.h"

#include <cstdio>

namespace kvcommon {
namespace {

void traceEdge(const char* edge, HINSTANCE module, int code)
{
    char line[96];
    std::snprintf(line, sizeof line, "CModuleTracker %s %d module %p", edge, code,
                  static_cast<void*>(module));
    tessarel::diag::trace(line);
}

} // namespace

CModuleTracker::CModuleTracker(HINSTANCE module, int code) : module_(module), code_(code)
{
    traceEdge("enter", module_, code_);
}

CModuleTracker::~CModuleTracker()
{
    traceEdge("leave", module_, code_);
}

} // namespace kvcommon
