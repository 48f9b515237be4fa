#include "suite/builder/FloorDescription.h"

#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "cad/AcDbDatabase.h"
#include "mfc/CString.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace tessarel::suite {
namespace {

class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::wstring wide(const json& value, const char* key, const std::string& fallback = {})
{
    return fromUtf8(value.value(key, fallback));
}

// The list under `key`, by reference: members keep pointers into the document.
const json& listOf(const json& object, const char* key)
{
    static const json empty = json::array();
    auto it = object.find(key);
    return it == object.end() ? empty : *it;
}

bool staysInside(const fs::path& relative)
{
    if (relative.empty() || relative.is_absolute() || relative.has_root_name())
        return false;
    for (const auto& part : relative)
        if (part == "..")
            return false;
    return true;
}

AcGePoint3d pointOf(const json& xy)
{
    if (!xy.is_array() || xy.size() < 2)
        throw DescriptionError("a point is an array [x, y]");
    return AcGePoint3d(xy[0].get<double>(), xy[1].get<double>(), 0.0);
}

// [[x, y], [x, y, bulge], ...]: the bulge belongs to the segment that starts at the point.
std::vector<BuilderVertex> verticesOf(const json& points)
{
    std::vector<BuilderVertex> vertices;
    for (const auto& p : points)
        vertices.push_back({pointOf(p), p.size() > 2 ? p[2].get<double>() : 0.0});
    return vertices;
}

BeamKind beamKindOf(const std::string& kind)
{
    if (kind == "beam")
        return BeamKind::kBeam;
    if (kind == "coupling")
        return BeamKind::kCoupling;
    if (kind == "concealed")
        return BeamKind::kConcealed;
    if (kind == "ring")
        return BeamKind::kRing;
    throw DescriptionError("unknown beam kind \"" + kind + "\" (beam, coupling, concealed or ring)");
}

OpeningKind openingKindOf(const std::string& kind)
{
    if (kind == "door")
        return OpeningKind::kDoor;
    if (kind == "window")
        return OpeningKind::kWindow;
    if (kind == "hole")
        return OpeningKind::kHole;
    throw DescriptionError("unknown opening kind \"" + kind + "\" (door, window or hole)");
}

void checkWallIndex(int wall, size_t walls)
{
    if (wall < 0 || static_cast<size_t>(wall) >= walls)
        throw DescriptionError("an opening names wall " + std::to_string(wall) + ", which the floor does not have");
}

struct FloorPlan {
    FloorRecord record;
    const json* members = nullptr;
};

struct Plan {
    std::vector<FloorPlan> floors;
    std::vector<std::pair<ComponentRecord, const json*>> components; // floorId holds the floor's index
    // Per floor index: component name -> component index.
    std::vector<std::map<std::wstring, size_t>> names;
};

const char* const kMemberLists[] = {"columns", "walls", "beams", "slabs", "openings"};

Plan planOf(const json& doc)
{
    Plan plan;
    std::map<std::wstring, size_t> floorIndex;
    int order = 0;
    for (const auto& f : listOf(doc, "floors")) {
        FloorPlan floor;
        floor.record.name = wide(f, "name");
        floor.record.order = f.value("order", ++order);
        floor.record.storeyHeight = f.value("storeyHeight", 3000);
        floor.record.baseElevation = f.value("baseElevation", 0);
        floor.record.showId = f.value("showId", floor.record.order);
        floor.record.drawing = wide(f, "drawing", toUtf8(floor.record.name) + ".dwg");
        if (!staysInside(fs::path(toUtf8(floor.record.drawing))))
            throw DescriptionError("the drawing of floor \"" + toUtf8(floor.record.name) +
                                   "\" lies outside the project folder");
        if (!floorIndex.emplace(floor.record.name, plan.floors.size()).second)
            throw DescriptionError("floor \"" + toUtf8(floor.record.name) + "\" is described twice");
        floor.members = &f;
        plan.floors.push_back(floor);
    }
    plan.names.resize(plan.floors.size());
    for (const auto& c : listOf(doc, "components")) {
        ComponentRecord component;
        component.type = c.at("type").get<int>();
        component.name = wide(c, "name");
        component.remark = wide(c, "remark");
        std::wstring floorName = wide(c, "floor");
        auto floor = floorIndex.find(floorName);
        if (floor == floorIndex.end())
            throw DescriptionError("component \"" + toUtf8(component.name) + "\" names an unknown floor \"" +
                                   toUtf8(floorName) + "\"");
        component.floorId = static_cast<int>(floor->second);
        if (!plan.names[floor->second].emplace(component.name, plan.components.size()).second)
            throw DescriptionError("component \"" + toUtf8(component.name) + "\" is described twice on floor \"" +
                                   toUtf8(floorName) + "\"");
        plan.components.emplace_back(component, &c);
    }
    // Every member must name a component of its floor.
    for (size_t f = 0; f < plan.floors.size(); ++f)
        for (const char* list : kMemberLists)
            for (const auto& member : listOf(*plan.floors[f].members, list)) {
                std::wstring name = wide(member, "component");
                if (!plan.names[f].count(name))
                    throw DescriptionError("a member of \"" + std::string(list) + "\" on floor \"" +
                                           toUtf8(plan.floors[f].record.name) + "\" names an unknown component \"" +
                                           toUtf8(name) + "\"");
            }
    for (const auto& floor : plan.floors) {
        for (const auto& b : listOf(*floor.members, "beams"))
            beamKindOf(b.value("kind", std::string("beam")));
        const size_t walls = listOf(*floor.members, "walls").size();
        for (const auto& o : listOf(*floor.members, "openings")) {
            openingKindOf(o.at("kind").get<std::string>());
            checkWallIndex(o.at("wall").get<int>(), walls);
        }
    }
    return plan;
}

void drawFloor(FloorBuilder& builder, const FloorRecord& record, const json& floor,
               const std::function<int(const std::wstring&)>& comId)
{
    builder.setStorey(record.baseElevation, record.storeyHeight);
    auto idOf = [&](const json& member) { return comId(wide(member, "component")); };
    if (floor.contains("axes")) {
        const json& axes = floor["axes"];
        builder.addAxisGrid(axes.value("x", std::vector<double>{}), axes.value("y", std::vector<double>{}));
    }
    for (const auto& c : floor.value("columns", json::array())) {
        // A given "bottom" or "top" is the column's own elevation.
        ColumnElevation own;
        if (c.contains("bottom")) {
            own.mode |= CKvAcDotEnt::kOwnDiBG;
            own.bottom = c["bottom"].get<double>();
        }
        if (c.contains("top")) {
            own.mode |= CKvAcDotEnt::kOwnDingBG;
            own.top = c["top"].get<double>();
        }
        builder.addColumn(idOf(c), pointOf(c.at("at")), c.at("width").get<double>(), c.at("depth").get<double>(),
                          own);
    }
    AcDbObjectIdArray walls;
    for (const auto& w : floor.value("walls", json::array()))
        walls.append(builder.addWall(idOf(w), pointOf(w.at("from")), pointOf(w.at("to")),
                                     w.at("thickness").get<double>(), w.value("bulge", 0.0)));
    // The pieces of one described beam are one beam group, as the module expects of a drawn beam.
    for (const auto& b : floor.value("beams", json::array())) {
        const AcDbObjectIdArray pieces =
            builder.addBeam(idOf(b), verticesOf(b.at("course")), b.at("width").get<double>(),
                            b.at("height").get<double>(), beamKindOf(b.value("kind", std::string("beam"))));
        AcDbObjectId group;
        if (GroupFun::createGroup(pieces, CString(), group) != Acad::eOk)
            throw std::runtime_error("the pieces of a beam cannot be grouped");
    }
    for (const auto& s : floor.value("slabs", json::array())) {
        std::vector<std::vector<BuilderVertex>> holes;
        for (const auto& h : s.value("holes", json::array()))
            holes.push_back(verticesOf(h));
        builder.addSlab(idOf(s), verticesOf(s.at("outline")), holes);
    }
    for (const auto& o : floor.value("openings", json::array())) {
        int wall = o.at("wall").get<int>();
        checkWallIndex(wall, static_cast<size_t>(walls.length()));
        builder.addOpening(idOf(o), openingKindOf(o.at("kind").get<std::string>()), walls[wall],
                           o.at("offset").get<double>(), o.at("width").get<double>());
    }
}

void writeProject(const Plan& plan, const fs::path& folder, std::vector<fs::path>& written)
{
    auto project = ProjectDb::create(folder);
    written.push_back(folder / ProjectDb::kFileName);
    std::vector<int> floorIds;
    for (const auto& floor : plan.floors)
        floorIds.push_back(project->addFloor(floor.record));
    std::vector<int> comIds;
    for (const auto& [record, source] : plan.components) {
        ComponentRecord component = record;
        component.floorId = floorIds[record.floorId];
        int id = project->addComponent(component);
        comIds.push_back(id);
        // "attributes": { "group": { "name": "value" } }, the group "" holding the own attributes.
        const json attributes = source->value("attributes", json::object());
        for (const auto& [group, values] : attributes.items())
            for (const auto& [name, value] : values.items())
                project->setAttribute(id, fromUtf8(group), fromUtf8(name), fromUtf8(value.get<std::string>()));
    }
    for (size_t f = 0; f < plan.floors.size(); ++f) {
        AcDbDatabase db(true, true);
        FloorBuilder builder(db);
        for (const auto& [name, index] : plan.names[f]) {
            int type = plan.components[index].first.type;
            builder.setComponentType(comIds[index], type);
            if (auto info = project->layerInfo(type))
                builder.setTypeLayer(type, info->layer, info->color);
        }
        drawFloor(builder, plan.floors[f].record, *plan.floors[f].members,
                  [&](const std::wstring& name) { return comIds[plan.names[f].at(name)]; });
        fs::path file = folder / fs::path(toUtf8(plan.floors[f].record.drawing));
        fs::create_directories(file.parent_path());
        written.push_back(file);
        if (db.saveAs(fromUtf8(file.string()).c_str(), false) != Acad::eOk)
            throw DescriptionError(file.string() + ": cannot save the drawing");
    }
}

} // namespace

std::string buildProjectFromDescription(const fs::path& description, const fs::path& folder)
{
    std::ifstream in(description);
    if (!in)
        return description.string() + ": cannot read the description";
    json doc;
    Plan plan;
    try {
        doc = json::parse(in);
        plan = planOf(doc);
    } catch (const std::exception& e) {
        return description.string() + ": " + e.what();
    }
    std::error_code ec;
    if (fs::exists(folder / ProjectDb::kFileName, ec))
        return folder.string() + ": already holds a project";
    const bool folderExisted = fs::exists(folder, ec);
    std::vector<fs::path> written;
    try {
        writeProject(plan, folder, written);
    } catch (const std::exception& e) {
        for (const auto& file : written)
            fs::remove(file, ec);
        if (!folderExisted)
            fs::remove_all(folder, ec);
        return description.string() + ": " + e.what();
    }
    return {};
}

} // namespace tessarel::suite
