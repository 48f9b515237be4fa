#pragma once
// `tessarel build DESCRIPTION PROJECT`: writes a project folder from a floor description file.
#include <filesystem>
#include <string>

namespace tessarel::host {

// Answers "" or the reason; a project folder that already holds a project is left unchanged.
// Once built, summary (when given) says what: the floors and components, and per floor the
// members of each of its lists.
std::string buildProject(const std::filesystem::path& description, const std::filesystem::path& folder,
                         std::string* summary = nullptr);

} // namespace tessarel::host
