#pragma once
// The files a run's output options may not name: the project database, a floor's drawing (the
// floor's own one only as the drawing's save, --out), a drawing's backup, or a file the module
// keeps in the project folder.
#include "HostOptions.h"

#include <filesystem>
#include <string>

namespace tessarel::suite {
class ProjectDb;
}

namespace tessarel::host {

// The path made absolute and resolved as far as it exists: two names of one file answer one path.
std::filesystem::path resolved(const std::filesystem::path& path);

// "" when every output option may be written, else the script error naming the first that may not.
std::string outputsProblem(const suite::ProjectDb& project, const RunOptions& options,
                           const std::filesystem::path& ownDrawing);

} // namespace tessarel::host
