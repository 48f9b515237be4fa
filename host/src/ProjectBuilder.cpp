#include "ProjectBuilder.h"

#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace fs = std::filesystem;
using nlohmann::json;

namespace tessarel::host {
namespace {

std::wstring wide(const json& value, const char* key, const std::string& fallback = {})
{
    return fromUtf8(value.value(key, fallback));
}

void addFloors(suite::ProjectDb& project, const json& floors, std::map<std::wstring, int>& ids)
{
    int order = 0;
    for (const auto& f : floors) {
        suite::FloorRecord floor;
        floor.name = wide(f, "name");
        floor.order = f.value("order", ++order);
        floor.storeyHeight = f.value("storeyHeight", 3000);
        floor.baseElevation = f.value("baseElevation", 0);
        floor.showId = f.value("showId", floor.order);
        floor.drawing = wide(f, "drawing", toUtf8(floor.name) + ".dwg");
        ids[floor.name] = project.addFloor(floor);
    }
}

void addComponents(suite::ProjectDb& project, const json& components, const std::map<std::wstring, int>& floors)
{
    for (const auto& c : components) {
        suite::ComponentRecord component;
        component.type = c.at("type").get<int>();
        component.name = wide(c, "name");
        component.remark = wide(c, "remark");
        std::wstring floorName = wide(c, "floor");
        auto floor = floors.find(floorName);
        if (floor == floors.end())
            throw std::runtime_error("component \"" + toUtf8(component.name) + "\" names an unknown floor \"" +
                                     toUtf8(floorName) + "\"");
        component.floorId = floor->second;
        int id = project.addComponent(component);
        // "attributes": { "group": { "name": "value" } }, the group "" holding the own attributes.
        const json attributes = c.value("attributes", json::object());
        for (const auto& [group, values] : attributes.items())
            for (const auto& [name, value] : values.items())
                project.setAttribute(id, fromUtf8(group), fromUtf8(name), fromUtf8(value.get<std::string>()));
    }
}

} // namespace

std::string buildProject(const fs::path& description, const fs::path& folder)
{
    std::ifstream in(description);
    if (!in)
        return description.string() + ": cannot read the description";
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::exception& e) {
        return description.string() + ": " + e.what();
    }
    std::error_code ec;
    if (fs::exists(folder / suite::ProjectDb::kFileName, ec))
        return folder.string() + ": already holds a project";
    try {
        auto project = suite::ProjectDb::create(folder);
        std::map<std::wstring, int> floors;
        addFloors(*project, doc.value("floors", json::array()), floors);
        addComponents(*project, doc.value("components", json::array()), floors);
    } catch (const std::exception& e) {
        fs::remove(folder / suite::ProjectDb::kFileName, ec);
        return description.string() + ": " + e.what();
    }
    return {};
}

} // namespace tessarel::host
