#pragma once
// Where the suite and its modules write their diagnostic dumps: a setting of the host. By default
// "tessarel" in the system's temporary folder.
#include <filesystem>

namespace tessarel::suite {

void setDiagnosticFolder(const std::filesystem::path& folder);
// The folder as set; it is not created here.
std::filesystem::path diagnosticFolder();

} // namespace tessarel::suite
