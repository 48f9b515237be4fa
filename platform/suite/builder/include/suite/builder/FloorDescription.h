#pragma once
// A floor description file (JSON) made into a project folder: the project database with its floors
// and components, and one drawing per floor holding that floor's members. The README describes it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::suite {

// Answers "" or the reason. Everything is checked before anything is written: a description that
// names an unknown floor or component writes nothing, and a folder that already holds a project is
// left unchanged. What is legal but most likely a slip (two members with one outline at one
// place) is added to `warnings`, one line each.
std::string buildProjectFromDescription(const std::filesystem::path& description,
                                        const std::filesystem::path& folder,
                                        std::vector<std::string>* warnings = nullptr);

// Reads a description (the file's text), checks it and draws every floor in memory, writing
// nothing: "" when it would build, else the reason it is refused.
std::string checkFloorDescription(std::string_view text);

} // namespace tessarel::suite
