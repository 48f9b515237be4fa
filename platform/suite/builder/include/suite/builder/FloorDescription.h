#pragma once
// A floor description file (JSON) made into a project folder: the project database with its floors
// and components, and one drawing per floor holding that floor's members. FORMAT.md describes it.
#include <filesystem>
#include <string>

namespace tessarel::suite {

// Answers "" or the reason. Everything is checked before anything is written: a description that
// names an unknown floor or component writes nothing, and a folder that already holds a project is
// left unchanged.
std::string buildProjectFromDescription(const std::filesystem::path& description,
                                        const std::filesystem::path& folder);

} // namespace tessarel::suite
