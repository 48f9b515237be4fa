#pragma once
// `tessarel build DESCRIPTION PROJECT`: writes a project folder from a floor description file.
#include <filesystem>
#include <string>

namespace tessarel::host {

// Answers "" or the reason; a project folder that already holds a project is left unchanged.
std::string buildProject(const std::filesystem::path& description, const std::filesystem::path& folder);

} // namespace tessarel::host
