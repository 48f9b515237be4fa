#pragma once
// `tessarel run` and `tessarel demo`.
#include "HostOptions.h"

namespace tessarel::host {

int runProject(const RunOptions& options);
// The example project under examples/, run on a copy so the example itself stays as it is.
int runDemo();

} // namespace tessarel::host
