#include "ProjectBuilder.h"

#include "suite/builder/FloorDescription.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace tessarel::host {
namespace {

// What the description built, in its own order: "1 floor, 21 components", then per floor the
// number of members of each of its lists ("columns 12, walls 4"; an axis grid counts its lines).
std::string builtSummary(const std::filesystem::path& description, const std::filesystem::path& folder)
{
    std::ifstream in(description, std::ios::binary);
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return {};
    auto countOf = [](const nlohmann::ordered_json& list) -> std::size_t { return list.is_array() ? list.size() : 0; };
    const nlohmann::ordered_json none = nlohmann::ordered_json::array();
    const auto& floors = doc.contains("floors") ? doc["floors"] : none;
    const auto& components = doc.contains("components") ? doc["components"] : none;
    auto plural = [](std::size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::string text = "built " + folder.string() + ": " + plural(countOf(floors), "floor", "floors") + ", " +
                       plural(countOf(components), "component", "components") + "\n";
    for (const auto& floor : floors) {
        if (!floor.is_object())
            continue;
        std::string lists;
        for (const auto& [key, value] : floor.items()) {
            std::size_t members = 0;
            if (value.is_array())
                members = value.size();
            else if (key == "axes" && value.is_object())
                members = countOf(value.value("x", none)) + countOf(value.value("y", none));
            else
                continue;
            lists += (lists.empty() ? "" : ", ") + key + " " + std::to_string(members);
        }
        text += "  floor " + floor.value("name", std::string()) + ": " + (lists.empty() ? "no members" : lists) + "\n";
    }
    return text;
}

} // namespace

std::string buildProject(const std::filesystem::path& description, const std::filesystem::path& folder,
                         std::string* summary)
{
    std::vector<std::string> warnings;
    const std::string error = suite::buildProjectFromDescription(description, folder, &warnings);
    for (const std::string& warning : warnings)
        std::cerr << warning << '\n';
    if (error.empty() && summary)
        *summary = builtSummary(description, folder);
    return error;
}

} // namespace tessarel::host
