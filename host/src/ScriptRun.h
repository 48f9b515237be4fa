#pragma once
// Runs a loaded script: each line that no prompt takes is a command name; the command's prompts,
// message boxes and dialogs take the lines after it.
#include "HostOptions.h"

#include <string>

namespace tessarel::host {

struct ScriptResult {
    ExitStatus status = kExitOk;
    std::string message; // for standard error: "FILE:LINE: reason" on a script error
};

// Runs what the host's input queue holds until it is empty or has failed.
ScriptResult runQueuedScript();

} // namespace tessarel::host
