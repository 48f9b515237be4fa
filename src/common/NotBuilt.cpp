#include "common/NotBuilt.h"

#include "win32/DiagnosticLog.h"

#include <string>

namespace tessarel {

void reportNotBuilt(const char* function)
{
    diag::write(std::string(function) + ": not built yet");
}

} // namespace tessarel
