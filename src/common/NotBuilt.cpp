#include "common/NotBuilt.h"

#include "win32/DiagnosticLog.h"

#include <set>
#include <string>

namespace tessarel {
namespace {

std::set<std::string>& reported()
{
    static std::set<std::string> functions;
    return functions;
}

} // namespace

void reportNotBuilt(const char* function)
{
    // One line per function: a body met on every run of a command, or at every unload, would
    // otherwise bury the diagnostics under the same lines.
    if (reported().insert(function).second)
        diag::write(std::string(function) + ": not built yet");
}

void resetNotBuiltReports()
{
    reported().clear();
}

} // namespace tessarel
