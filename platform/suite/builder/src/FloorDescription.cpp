/*
 * Turns a JSON description of floors, components and members into a project folder with a database
 * and one drawing per floor. planOf reads the JSON into a Plan and refuses what is malformed;
 * checkedPlanOf then draws the floors into throwaway databases, so that faults found by drawing
 * surface before anything is written. writeProject stores floors and components first, because the
 * drawings carry the component ids the database hands out. A Plan points into the JSON document,
 * which must outlive it. Both public functions return an empty string on success and the reason
 * otherwise.
 */
#include "suite/builder/FloorDescription.h"

#include <cmath>
#include <cwchar>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "DescriptionFields.h"
#include "DescriptionKeys.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcGeVector3d.h"
#include "cad/DrawingFileNames.h"
#include "suite/builder/ComponentTypeCodes.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/builder/ProjectFiles.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/ComponentTemplates.h"
#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace tessarel::suite {
namespace {

using description::DescriptionError;
using description::Extent;
using description::Fields;

// Matches the exact spelling, case included. checkMember calls this for the exception alone and
// drops the result; drawFloor calls it again for the value.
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
    if (kind == "bayWindow")
        return OpeningKind::kBayWindow;
    throw DescriptionError("unknown opening kind \"" + kind + "\" (door, window, hole or bayWindow)");
}

RebarKind rebarKindOf(const std::string& kind)
{
    // Built once, on the first call. A new kind also needs its case in newRebar, which throws for
    // a kind it does not know.
    static const std::map<std::string, RebarKind> kinds = {
        {"slabBar", RebarKind::kSlabBar},         {"negativeBar", RebarKind::kNegativeBar},
        {"supportBar", RebarKind::kSupportBar},   {"floorBoard", RebarKind::kFloorBoard},
        {"chair", RebarKind::kChair},             {"raftChair", RebarKind::kRaftChair},
        {"radialBar", RebarKind::kRadialBar},     {"uShapedBar", RebarKind::kUShapedBar},
        {"barZone", RebarKind::kBarZone},         {"hangerBar", RebarKind::kHangerBar},
        {"junctionBar", RebarKind::kJunctionBar}, {"masonryBar", RebarKind::kMasonryBar},
    };
    auto it = kinds.find(kind);
    if (it == kinds.end())
        throw DescriptionError("unknown rebar kind \"" + kind + "\"");
    return it->second;
}

// Messages count members from 1, as people do; the indices a description gives count from 0.
[[noreturn]] void refuseIndex(const Fields& m, const char* key, long long index, const char* list)
{
    // refuse has to throw here: a [[noreturn]] function that returns is undefined behaviour, and
    // checkedIndex would otherwise go on to return the bad index.
    m.refuse(key, std::to_string(index) + " names member " + std::to_string(index + 1) + " of \"" + list +
                      "\", which the floor does not have (indices count from 0)");
}

// An index into another list of the floor.
int checkedIndex(const Fields& m, const char* key, const char* list, size_t count)
{
    // There is no default, so the key is required, and the lower bound 0 keeps the cast below from
    // turning a negative number into a huge one.
    const int index = m.whole(key, std::nullopt, 0);
    if (static_cast<size_t>(index) >= count)
        refuseIndex(m, key, index, list);
    return index;
}

// A list of indices into another list of the floor.
void checkedIndices(const Fields& m, const char* key, const char* list, size_t count)
{
    for (const auto& index : m.list(key)) {
        // The type is tested before the value is read, and negatives are refused here so that the
        // unsigned comparison below is exact.
        if (!index.is_number_integer() || index.get<long long>() < 0)
            m.refuse(key, std::string("must be a list of indices of \"") + list + "\"");
        if (static_cast<unsigned long long>(index.get<long long>()) >= count)
            refuseIndex(m, key, index.get<long long>(), list);
    }
}

// An object field read as its own fields; none when the key is missing.
std::optional<Fields> objectField(const Fields& m, const char* key)
{
    if (!m.has(key))
        return std::nullopt;
    if (!m.at(key).is_object())
        m.refuse(key, "must be an object {...}");
    // The new Fields carries a nested place for its messages, such as: "hole" of member 2 of
    // "walls" on floor "F1".
    return Fields(m.at(key), "\"" + std::string(key) + "\" of " + m.where());
}

// One floor: the record for the database, and the JSON object that holds its member lists.
struct FloorPlan {
    FloorRecord record;
    // Borrowed from the parsed document, so the document must stay alive and unchanged for as long
    // as the plan is used.
    const json* members = nullptr;
};

// What planOf hands on. Entry f of floors and entry f of names belong together, while components
// runs on across all floors, and names[f] maps into it. Names are unique per floor only, so two
// floors may each have a component "KZ1". The JSON pointer beside a component record leads to its
// attributes and "vectorParms".
struct Plan {
    std::vector<FloorPlan> floors;
    std::vector<std::pair<ComponentRecord, const json*>> components; // floorId holds the floor's index
    // Per floor index: component name -> component index.
    std::vector<std::map<std::wstring, size_t>> names;
    // What is legal but most likely a slip.
    std::vector<std::string> warnings;
};

// The lists whose members must name a component. Containers and axes have none and are checked
// apart. Walls stand before openings, so a wall has passed its own checks when an opening is
// measured against it. Each entry needs a row in the table of outlineKeyOf.
const char* const kMemberLists[] = {"columns", "walls",    "footings", "foundations", "beams",
                                    "slabs",   "mats",     "openings", "rebar",       "pits"};

// How many members of the lists a member may name by index; the walls themselves, for the
// openings in them.
struct ListSizes {
    size_t walls = 0, beams = 0, slabs = 0, mats = 0;
    // Points into the floor's JSON; checkMember subscripts it with an index that checkedIndex has
    // passed.
    const json* wallList = nullptr;
};

std::string inQuotes(const std::wstring& name)
{
    std::string quoted(1, '"');
    quoted += toUtf8(name);
    quoted += '"';
    return quoted;
}

// The files of a project: its database and, per floor, the drawing with the files its save writes.
void checkDrawings(const std::vector<FloorPlan>& floors)
{
    // Maps each path a floor claims to that floor. The values point into the floors vector, which
    // must not grow while this map is in use.
    std::map<fs::path, const FloorPlan*> held;
    for (const auto& floor : floors) {
        const std::wstring& drawing = floor.record.drawing;
        if (auto problem = drawingNameProblem(drawing); !problem.empty())
            throw DescriptionError("the drawing of floor " + inQuotes(floor.record.name) + " " + problem);
        // Normalising folds spellings of one path together without touching the disk: "a/./1F.dwg"
        // and "a/1F.dwg" give the same key.
        const fs::path file = fs::path(toUtf8(drawing)).lexically_normal();
        // Catches a drawing that lands on a path an earlier floor has claimed. If both drawings
        // are spelled alike the floors share one; otherwise this drawing meets a file of the other
        // floor.
        if (auto other = held.find(file); other != held.end())
            throw DescriptionError(other->second->record.drawing == drawing
                                       ? "floors " + inQuotes(other->second->record.name) + " and " +
                                             inQuotes(floor.record.name) + " share the drawing " + inQuotes(drawing)
                                       : "the drawing of floor " + inQuotes(floor.record.name) + " is " +
                                             inQuotes(drawing) + ", a file of floor " +
                                             inQuotes(other->second->record.name));
        // The reverse case: the backup or temporary file of this floor may be a path claimed
        // earlier. Comparing the owner as well lets paths of one floor coincide.
        for (const fs::path& own : {file, cad::drawingBackupPath(file), cad::drawingTempPath(file)}) {
            auto [at, added] = held.emplace(own, &floor);
            if (!added && at->second != &floor)
                throw DescriptionError("the drawing of floor " + inQuotes(at->second->record.name) + " is " +
                                       inQuotes(fromUtf8(own.string())) + ", a file of floor " + inQuotes(floor.record.name));
        }
    }
}

// Reads the floor's own fields, filling gaps from its position and name. The third floor, named
// "3F" and with nothing else given, gets order 3, showId 3 and the drawing "3F.dwg".
FloorPlan floorOf(const json& f, size_t index)
{
    Fields fields(f, "floor " + std::to_string(index + 1));
    FloorPlan floor;
    floor.record.name = fields.text("name");
    if (floor.record.name.empty())
        fields.refuse("name", "is empty");
    if (hasControlCharacter(floor.record.name))
        fields.refuse("name", "holds a control character");
    // From here on messages call the floor by its name; until the name had been read and checked,
    // its position had to do.
    Fields named(f, "floor " + inQuotes(floor.record.name));
    floor.record.order = named.whole("order", static_cast<int>(index + 1));
    floor.record.storeyHeight = named.whole("storeyHeight", 3000, 1, static_cast<long long>(description::kLengthLimit));
    floor.record.baseElevation = named.whole("baseElevation", 0, -static_cast<long long>(description::kLengthLimit),
                                             static_cast<long long>(description::kLengthLimit));
    floor.record.showId = named.whole("showId", floor.record.order);
    // The default is made from the name and passes through checkDrawings like a given one, so a
    // name that does not suit a file is refused there unless "drawing" is given.
    floor.record.drawing = named.text("drawing", floor.record.name + L".dwg");
    floor.members = &f;
    return floor;
}

std::string lengthText(double value)
{
    // Twelve significant digits without trailing zeros: 1000 prints as "1000" and 900.5 as
    // "900.5", where std::to_string would give "1000.000000".
    std::ostringstream text;
    text << std::setprecision(12) << value;
    return text.str();
}

// An opening is cut from a straight wall, within its length: a wider one, or one placed past the
// wall's end, would stand outside the wall it cuts.
void checkOpeningInWall(const Fields& m, int wall, double offset, double width, const json& w)
{
    const std::string which = "member " + std::to_string(wall + 1) + " of \"walls\"";
    // Reads the wall through its own Fields, so a fault in the wall's data is reported against the
    // wall and not against the opening.
    const Fields wallFields(w, which);
    if (wallFields.number("bulge", 0.0, Extent::kCoordinate) != 0.0)
        throw DescriptionError(m.where() + " stands in " + which + ", a curved wall; openings stand in straight walls only");
    const double length = wallFields.point("from").distanceTo(wallFields.point("to"));
    // Absorbs rounding in the length of a slanted wall. In a wall 4000 long, an opening 900 wide
    // at offset 3100 ends at 4000 and fits; at offset 3200 it would end at 4100 and is refused.
    const double tolerance = 1e-6;
    // Tested apart from the end position, so that an opening too wide for its wall is told so
    // whatever its offset is.
    if (width > length + tolerance)
        throw DescriptionError(m.where() + " is " + lengthText(width) + " wide, wider than its wall (" + which + ", " +
                               lengthText(length) + " long)");
    if (offset + width > length + tolerance)
        throw DescriptionError(m.where() + " runs from " + lengthText(offset) + " to " + lengthText(offset + width) +
                               " along its wall, beyond the wall's end (" + which + ", " + lengthText(length) +
                               " long)");
}

// The member fields every list needs, checked before anything is drawn.
void checkMember(const char* list, const Fields& m, const ListSizes& sizes)
{
    // Most values read here are dropped: the reads are made for the refusals they can raise.
    // drawFloor takes the same fields straight from the JSON without bounds or range checks, so a
    // field added there needs its check here.
    const size_t walls = sizes.walls, beams = sizes.beams;
    const std::string kind = list;
    if (kind == "columns") {
        m.point("at");
        m.number("width", std::nullopt, Extent::kLength);
        m.number("depth", std::nullopt, Extent::kLength);
        m.number("bottom", 0.0, Extent::kCoordinate);
        m.number("top", 0.0, Extent::kCoordinate);
        if (auto data = objectField(m, "gjData"))
            for (const auto& [slot, value] : m.at("gjData").items()) {
                // Slot numbers are object keys and so arrive as text. Limiting them to these three
                // also means that std::stoi in drawFloor can convert each one.
                if (slot != "4" && slot != "5" && slot != "6")
                    m.refuse("gjData", "may give the slots \"4\", \"5\" and \"6\" only");
                data->whole(slot.c_str(), std::nullopt);
            }
    } else if (kind == "walls") {
        if (m.point("from").isEqualTo(m.point("to")))
            m.refuse("to", "must differ from \"from\"");
        m.number("thickness", std::nullopt, Extent::kLength);
        m.number("bulge", 0.0, Extent::kCoordinate);
        if (m.has("doorFrame") && !m.at("doorFrame").is_boolean())
            m.refuse("doorFrame", "must be true or false");
        if (auto hole = objectField(m, "hole")) {
            // "doorFrame" was shown to be a boolean just above, so get<bool>() cannot fail on its
            // type. A missing "doorFrame" counts as false.
            if (!m.has("doorFrame") || !m.at("doorFrame").get<bool>())
                m.refuse("hole", "belongs to a door-frame wall");
            hole->number("width", std::nullopt, Extent::kLength);
            hole->number("height", std::nullopt, Extent::kLength);
            hole->number("bottom", 0.0, Extent::kDistance);
        }
    } else if (kind == "footings" || kind == "foundations") {
        // About a point, or along an axis.
        m.number("width", std::nullopt, Extent::kLength);
        // drawFloor branches on the same key. With "at", a "depth" is required and "from" and "to"
        // are not read; without it, both end points are required and "depth" is not read.
        if (m.has("at")) {
            m.point("at");
            m.number("depth", std::nullopt, Extent::kLength);
        } else {
            if (m.point("from").isEqualTo(m.point("to")))
                m.refuse("to", "must differ from \"from\"");
            m.number("bulge", 0.0, Extent::kCoordinate);
        }
    } else if (kind == "beams") {
        // A course of n points makes n - 1 pieces, hence the minimum of two. Neighbouring points
        // that coincide would make a piece without length or direction.
        const auto course = m.vertices("course", 2);
        for (size_t k = 0; k + 1 < course.size(); ++k)
            if (course[k].pt.isEqualTo(course[k + 1].pt))
                m.refuse("course", "holds a piece of length 0");
        m.number("width", std::nullopt, Extent::kLength);
        m.number("height", std::nullopt, Extent::kLength);
        // The default has to match the one in drawFloor, which also takes a missing kind as
        // "beam".
        beamKindOf(toUtf8(m.text("kind", L"beam")));
        if (m.has("archHeight"))
            m.number("archHeight", std::nullopt, Extent::kLength);
        if (m.has("topNormal")) {
            const auto& normal = m.at("topNormal");
            // drawFloor reads the normal while it goes through "tops", so without them it would
            // have no effect.
            if (!m.has("tops"))
                m.refuse("topNormal", "needs \"tops\"");
            // The order of the tests matters: array, then size, then number types, and only then
            // the values. A vector of three zeros has no direction and so gives no plane.
            if (!normal.is_array() || normal.size() != 3 || !normal[0].is_number() || !normal[1].is_number() ||
                !normal[2].is_number() || (normal[0].get<double>() == 0 && normal[1].get<double>() == 0 &&
                                           normal[2].get<double>() == 0))
                m.refuse("topNormal", "must be a vector [x, y, z] other than [0, 0, 0]");
            for (const auto& v : normal)
                if (std::abs(v.get<double>()) > description::kLengthLimit)
                    m.refuse("topNormal", "must be a vector [x, y, z] other than [0, 0, 0]");
        }
        if (m.has("tops")) {
            const auto& tops = m.list("tops");
            // drawFloor looks up the pair by the index of the piece, so a course of four points
            // needs exactly three pairs.
            if (tops.size() != course.size() - 1)
                m.refuse("tops", "must hold one [start, end] pair per piece");
            for (const auto& pair : tops)
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number() ||
                    std::abs(pair[0].get<double>()) > description::kLengthLimit ||
                    std::abs(pair[1].get<double>()) > description::kLengthLimit)
                    m.refuse("tops", "must hold one [start, end] pair of elevations per piece");
        }
    } else if (kind == "slabs" || kind == "mats") {
        m.vertices("outline", 3);
        if (kind == "slabs")
            for (const auto& h : m.list("holes"))
                description::verticesOf(h, m, "holes", 3);
        m.number("top", 0.0, Extent::kCoordinate);
        // Slope points pass through the vertex reader, whose third number is here an elevation and
        // not a bulge. The reader asks for at least three points and this test for no more, as
        // three points fix a plane.
        if (m.has("slope") && m.vertices("slope", 3).size() != 3)
            m.refuse("slope", "must be a list of three points [x, y, z]");
        if (m.has("spiral") && !m.at("spiral").is_boolean())
            m.refuse("spiral", "must be true or false");
        if (kind == "mats") {
            const json& sections = m.list("sections");
            for (size_t i = 0; i < sections.size(); ++i) {
                Fields section(sections[i], "section " + std::to_string(i + 1) + " of " + m.where());
                // Compared with the size of the whole list, so a section may name a mat that
                // stands later in it; drawFloor sets the sections after all mats exist.
                checkedIndex(section, "mat", "mats", sizes.mats);
                section.whole("kind", 0);
                section.whole("side", 0);
                section.number("size", 0.0, Extent::kCoordinate);
            }
        }
    } else if (kind == "openings") {
        openingKindOf(toUtf8(m.text("kind")));
        const int wall = checkedIndex(m, "wall", "walls", walls);
        const double offset = m.number("offset", std::nullopt, Extent::kDistance);
        const double width = m.number("width", std::nullopt, Extent::kLength);
        m.whole("facing", 0, 0);
        // The index was checked above, so the subscript stays inside the wall list.
        checkOpeningInWall(m, wall, offset, width, (*sizes.wallList)[static_cast<size_t>(wall)]);
    } else if (kind == "pits") {
        const json& pits = m.list("pits");
        // A member of "pits" is a group of single pits, each with its own outline, mat and bottom,
        // and a group without any is refused.
        if (pits.empty())
            m.refuse("pits", "must list one single pit or more");
        for (size_t i = 0; i < pits.size(); ++i) {
            Fields pit(pits[i], "single pit " + std::to_string(i + 1) + " of " + m.where());
            pit.vertices("outline", 3);
            checkedIndex(pit, "mat", "mats", sizes.mats);
            pit.number("bottom", std::nullopt, Extent::kCoordinate);
            // The type test stands first because get<double>() throws on a value that is not a
            // number, with the library's message instead of this one.
            for (const auto& slope : pit.list("slopes"))
                if (!slope.is_number() || !std::isfinite(slope.get<double>()) || slope.get<double>() < 0 ||
                    slope.get<double>() > 3.2)
                    pit.refuse("slopes", "must be a list of angles in radians from 0 to 3.2");
        }
    } else if (kind == "rebar") {
        rebarKindOf(toUtf8(m.text("kind")));
        // These points are optional and are checked when present, whatever the kind of bar is.
        // setKindFields later picks the ones its kind uses.
        for (const char* key : {"at", "begin", "end"})
            if (m.has(key))
                m.point(key);
        // The direction is written like a point [x, y] and becomes the bar's X axis, which needs a
        // length other than 0.
        if (m.has("dir") && m.point("dir").isEqualTo(AcGePoint3d::kOrigin))
            m.refuse("dir", "must not be [0, 0]");
        if (m.has("outline"))
            m.vertices("outline", 3);
        m.text("app", L"");
        m.text("leftLabel", L"");
        m.text("rightLabel", L"");
        for (const char* key : {"left", "right", "angle", "bulge"})
            m.number(key, 0.0, Extent::kCoordinate);
        m.whole("type", 0);
        for (const char* key : {"main", "secondary"})
            if (m.has(key))
                checkedIndex(m, key, "beams", beams);
        if (m.has("wall"))
            checkedIndex(m, "wall", "walls", walls);
        // Slabs and mats named here become the bar's hosts, to which addRebar links it once it is
        // drawn.
        checkedIndices(m, "slabs", "slabs", sizes.slabs);
        checkedIndices(m, "mats", "mats", sizes.mats);
    }
}

// A copy with every number a double: 1000 and 1000.0 are one place.
json withDoubles(const json& value)
{
    // Goes down through arrays and objects and leaves other values as they are. dump() writes an
    // integer as 1000 and a double as 1000.0, so without this the keys of two equal members would
    // differ.
    if (value.is_number())
        return value.get<double>();
    json copy = value;
    if (value.is_structured())
        for (auto& item : copy)
            item = withDoubles(item);
    return copy;
}

// What gives a member of the list its outline and its place; a line drawn the other way round
// is the same line.
std::string outlineKeyOf(std::string_view list, const json& member)
{
    // Fields left out of a row do not tell members apart: two slabs with one outline and different
    // "top" values still count as twins. A list without a row makes keys.at throw.
    static const std::map<std::string_view, std::vector<const char*>> keys = {
        {"columns", {"at", "width", "depth"}},
        {"walls", {"from", "to", "thickness", "bulge"}},
        {"footings", {"at", "width", "depth", "from", "to", "bulge"}},
        {"foundations", {"at", "width", "depth", "from", "to", "bulge"}},
        {"beams", {"course", "width"}},
        {"slabs", {"outline"}},
        {"mats", {"outline"}},
        {"pits", {"pits"}},
        {"openings", {"wall", "offset", "width"}},
        {"rebar", {"kind", "at", "dir", "outline", "begin", "end", "bulge", "left", "right", "angle", "main",
                   "secondary", "wall"}},
    };
    json key = json::object();
    for (const char* field : keys.at(list))
        if (member.contains(field))
            key[field] = withDoubles(member[field]);
    // Turning a curved line round changes the sign of its bulge, so only straight ones are put in
    // a common order. A wall from [5, 0] to [0, 0] gets the key of the wall from [0, 0] to [5, 0].
    // A missing bulge counts as straight.
    const bool straight = key.value("bulge", 0.0) == 0.0;
    if (straight && key.contains("from") && key.contains("to") && key["to"] < key["from"])
        std::swap(key["from"], key["to"]);
    if (key.contains("course")) {
        json& course = key["course"];
        // A bulge belongs to the point its segment starts at, so reversing the points alone would
        // move it to another segment. A course with any bulge therefore keeps its order.
        const bool bulged = std::any_of(course.begin(), course.end(),
                                        [](const json& p) { return p.size() > 2 && p[2].get<double>() != 0.0; });
        json reversed = json::array();
        for (auto p = course.rbegin(); p != course.rend(); ++p)
            reversed.push_back(*p);
        // Of the two directions the smaller one becomes the key, so [[6, 0], [0, 0]] and [[0, 0],
        // [6, 0]] both end as the latter.
        if (!bulged && reversed < course)
            course = reversed;
    }
    // The JSON library keeps object keys sorted, so the order in which a member lists its fields
    // does not affect the text.
    return key.dump();
}

// Two members of one list with one outline at one place are legal in a drawing, and most
// likely a slip of the one who wrote the description.
void warnOfTwins(const char* list, const json& members, const std::string& floorName,
                 std::vector<std::string>& warnings)
{
    // emplace keeps the first member with a key, so later twins are all reported against that one:
    // if members 2, 5 and 7 are alike, 5 and 7 both name 2.
    std::map<std::string, size_t> first;
    for (size_t i = 0; i < members.size(); ++i) {
        auto [at, added] = first.emplace(outlineKeyOf(list, members[i]), i);
        if (!added)
            warnings.push_back("member " + std::to_string(i + 1) + " of \"" + list + "\" on floor " + floorName +
                               " has the outline and place of member " + std::to_string(at->second + 1));
    }
}

// Containers hold rebar of their floor, named by index.
void checkContainers(const Fields& floor)
{
    // Containers have no component and so are not among kMemberLists. The size of the rebar list
    // is the bound for each index, as drawFloor subscripts its rebar ids with them.
    const size_t rebar = floor.list("rebar").size();
    const json& containers = floor.list("containers");
    for (size_t i = 0; i < containers.size(); ++i) {
        Fields container(containers[i], "container " + std::to_string(i + 1) + " of " + floor.where());
        for (const auto& index : container.list("rebar"))
            if (!index.is_number_integer() || index.get<long long>() < 0 ||
                static_cast<size_t>(index.get<long long>()) >= rebar)
                container.refuse("rebar", "must list indices of the floor's rebar");
    }
}

// Works from the outside in, because each level names something in the one before: floors, then
// the components that name a floor, then the members that name a component of their floor. The
// first fault throws, so a returned plan has passed every check here.
Plan planOf(const json& doc, std::string_view text)
{
    description::checkKnownKeys(doc, text);
    Fields top(doc, "the description");
    Plan plan;
    std::map<std::wstring, size_t> floorIndex;
    const json& floors = top.list("floors");
    for (size_t i = 0; i < floors.size(); ++i) {
        FloorPlan floor = floorOf(floors[i], i);
        // The size before push_back is the index this floor is about to take, and a name that is
        // already in the map means a second floor of that name.
        if (!floorIndex.emplace(floor.record.name, plan.floors.size()).second)
            throw DescriptionError("floor " + inQuotes(floor.record.name) + " is described twice");
        plan.floors.push_back(floor);
    }
    checkDrawings(plan.floors);
    // One name map per floor must exist before the components are entered, since they are filed by
    // floor index.
    plan.names.resize(plan.floors.size());
    const json& components = top.list("components");
    for (size_t i = 0; i < components.size(); ++i) {
        const json& c = components[i];
        Fields fields(c, "component " + std::to_string(i + 1));
        ComponentRecord component;
        component.name = fields.text("name", L"");
        Fields named(c, "component " + inQuotes(component.name));
        component.type = named.whole("type", std::nullopt);
        if (!isKnownComponentType(component.type))
            named.refuse("type", std::to_string(component.type) + " is no component type the module knows");
        component.remark = named.text("remark", L"");
        // Floor names cannot be empty, so a component without a "floor" finds nothing in the map
        // and is refused below.
        std::wstring floorName = named.text("floor", L"");
        auto floor = floorIndex.find(floorName);
        if (floor == floorIndex.end())
            throw DescriptionError("component " + inQuotes(component.name) + " names an unknown floor " + inQuotes(floorName));
        // "attributes": { "group": { "name": "value" } }, the group "" holding the own attributes.
        if (named.has("attributes")) {
            // Values must be texts, even where they hold numbers: 400 is refused and "400"
            // accepted. writeProject reads each one as a string and relies on this.
            const json& attributes = named.at("attributes");
            if (!attributes.is_object())
                named.refuse("attributes", "must be an object {\"group\": {\"name\": \"value\"}}");
            for (const auto& [group, values] : attributes.items()) {
                if (!values.is_object())
                    named.refuse("attributes", "must be an object {\"group\": {\"name\": \"value\"}}");
                for (const auto& [name, value] : values.items())
                    if (!value.is_string())
                        named.refuse("attributes", "holds \"" + name + "\" in group \"" + group + "\", which is not a text");
            }
        }
        // "vectorParms": { "name": "value" }, the component's whole section table.
        if (named.has("vectorParms")) {
            // Checked as strictly as the attributes, because giveSection reads each value as a
            // string; an empty name is refused as well.
            const json& parms = named.at("vectorParms");
            if (!parms.is_object())
                named.refuse("vectorParms", "must be an object {\"name\": \"value\"}");
            for (const auto& [name, value] : parms.items())
                if (name.empty() || !value.is_string())
                    named.refuse("vectorParms", "holds \"" + name + "\", which is no name with a text");
        }
        component.floorId = static_cast<int>(floor->second);
        // The size of the component list is the index that the emplace_back below will fill, so
        // the two steps must stay together and in this order.
        if (!plan.names[floor->second].emplace(component.name, plan.components.size()).second)
            throw DescriptionError("component " + inQuotes(component.name) + " is described twice on floor " +
                                   inQuotes(floorName));
        // Here c is a reference into the document, so the stored pointer stays good after this
        // loop, as long as the document lives.
        plan.components.emplace_back(component, &c);
    }
    // Every member must name a component of its floor and carry what its kind needs.
    for (size_t f = 0; f < plan.floors.size(); ++f) {
        Fields floor(*plan.floors[f].members, "floor " + inQuotes(plan.floors[f].record.name));
        if (floor.has("axes")) {
            Fields axes(floor.at("axes"), "the axes of floor " + inQuotes(plan.floors[f].record.name));
            for (const char* key : {"x", "y"})
                for (const auto& at : axes.list(key))
                    if (!at.is_number() || !std::isfinite(at.get<double>()) ||
                        std::fabs(at.get<double>()) > description::kLengthLimit)
                        axes.refuse(key, "must be a list of numbers from -1000000000 to 1000000000");
        }
        // Taken before any list is checked, so a member may name one that stands in a later list
        // or further down in its own.
        const ListSizes sizes{floor.list("walls").size(), floor.list("beams").size(), floor.list("slabs").size(),
                              floor.list("mats").size(), &floor.list("walls")};
        for (const char* list : kMemberLists) {
            const json& members = floor.list(list);
            for (size_t i = 0; i < members.size(); ++i) {
                Fields member(members[i], "member " + std::to_string(i + 1) + " of \"" + list + "\" on floor " +
                                              inQuotes(plan.floors[f].record.name));
                // A member without a "component" looks for the empty name, and so is accepted only
                // if the floor has a component whose name is empty.
                std::wstring name = member.text("component", L"");
                if (!plan.names[f].count(name))
                    throw DescriptionError(member.where() + " names an unknown component " + inQuotes(name));
                checkMember(list, member, sizes);
            }
            // Runs after every member of the list has passed checkMember, since outlineKeyOf reads
            // bulges as numbers without testing their type.
            warnOfTwins(list, members, inQuotes(plan.floors[f].record.name), plan.warnings);
        }
        checkContainers(floor);
    }
    return plan;
}

// A missing key gives the fallback. A value that is not a text would throw, which the checks in
// planOf have ruled out.
std::wstring wide(const json& value, const char* key, const std::string& fallback = {})
{
    return fromUtf8(value.value(key, fallback));
}

// Takes the first two numbers and sets z to 0.0; a third one, be it a bulge or an elevation, is
// left to the caller.
AcGePoint3d pointOf(const json& xy)
{
    return AcGePoint3d(xy[0].get<double>(), xy[1].get<double>(), 0.0);
}

// [[x, y], [x, y, bulge], ...]: the bulge belongs to the segment that starts at the point.
std::vector<BuilderVertex> verticesOf(const json& points)
{
    // [100, 0, 0.5] gives the point (100, 0) with bulge 0.5, and [100, 0] gives the same point
    // with bulge 0.0, a straight segment.
    std::vector<BuilderVertex> vertices;
    for (const auto& p : points)
        vertices.push_back({pointOf(p), p.size() > 2 ? p[2].get<double>() : 0.0});
    return vertices;
}

// Turns a described bar into the spec that addRebar draws. The id arrays must stand in the order
// of the description's lists, because the indices of the description subscript them directly. A
// field the description leaves out is either defaulted here or keeps the value RebarSpec starts
// with.
RebarSpec rebarSpecOf(const json& r, int comId, const AcDbObjectIdArray& beams, const AcDbObjectIdArray& walls,
                      const AcDbObjectIdArray& slabs, const AcDbObjectIdArray& mats)
{
    RebarSpec spec;
    spec.kind = rebarKindOf(r.at("kind").get<std::string>());
    spec.comId = comId;
    if (r.contains("at"))
        spec.at = pointOf(r.at("at"));
    if (r.contains("dir"))
        spec.dirX = pointOf(r.at("dir")).asVector();
    if (r.contains("outline"))
        spec.outline = verticesOf(r.at("outline"));
    // An empty name is passed on as such and leaves the choice to addRebar, which goes by the
    // component's type.
    spec.appName = wide(r, "app");
    spec.leftLabel = wide(r, "leftLabel");
    spec.rightLabel = wide(r, "rightLabel");
    spec.left = r.value("left", 0.0);
    spec.right = r.value("right", 0.0);
    spec.angle = r.value("angle", 0.0);
    // The beams array holds the first piece of each described beam, so a bar on a beam of several
    // pieces refers to that first piece.
    if (r.contains("main"))
        spec.mainBeam = beams[r.at("main").get<int>()];
    if (r.contains("secondary"))
        spec.secondaryBeam = beams[r.at("secondary").get<int>()];
    if (r.contains("begin"))
        spec.begin = pointOf(r.at("begin"));
    if (r.contains("end"))
        spec.end = pointOf(r.at("end"));
    spec.bulge = r.value("bulge", 0.0);
    spec.type = r.value("type", 0);
    if (r.contains("wall"))
        spec.wall = walls[r.at("wall").get<int>()];
    // The hosts are the slabs followed by the mats, in the order the description lists them.
    for (const auto& index : r.value("slabs", json::array()))
        spec.hosts.append(slabs[index.get<int>()]);
    for (const auto& index : r.value("mats", json::array()))
        spec.hosts.append(mats[index.get<int>()]);
    return spec;
}

// Draws one floor whose JSON has passed planOf. The order follows the references: walls before
// openings, beams, slabs and mats before the rebar that names them, rebar before containers. Each
// id array gets exactly one entry per described member, so an index of the description fits the
// array. A build runs this twice per floor, first with placeholder ids and then with those of the
// database.
void drawFloor(FloorBuilder& builder, const FloorRecord& record, const json& floor,
               const std::function<int(const std::wstring&)>& comId)
{
    builder.setStorey(record.baseElevation, record.storeyHeight);
    auto idOf = [&](const json& member) { return comId(wide(member, "component")); };
    if (floor.contains("axes")) {
        const json& axes = floor["axes"];
        // An axis key that is missing gives an empty list for that direction.
        builder.addAxisGrid(axes.value("x", std::vector<double>{}), axes.value("y", std::vector<double>{}));
    }
    for (const auto& c : floor.value("columns", json::array())) {
        // A given "bottom" or "top" is the column's own elevation.
        ColumnElevation own;
        if (c.contains("bottom")) {
            // The bit records that an elevation was given, so a bottom described as 0 can be told
            // from one left out. Both bits may be set at once.
            own.mode |= CKvAcDotEnt::kOwnDiBG;
            own.bottom = c["bottom"].get<double>();
        }
        if (c.contains("top")) {
            own.mode |= CKvAcDotEnt::kOwnDingBG;
            own.top = c["top"].get<double>();
        }
        const AcDbObjectId column = builder.addColumn(idOf(c), pointOf(c.at("at")), c.at("width").get<double>(),
                                                      c.at("depth").get<double>(), own);
        if (c.contains("gjData")) {
            std::map<int, int> slots;
            for (const auto& [slot, value] : c["gjData"].items())
                slots[std::stoi(slot)] = value.get<int>();
            builder.setColumnGjData(column, slots);
        }
    }
    AcDbObjectIdArray walls;
    // Both kinds of wall go into the one array, so that wall indices match the description
    // whichever builder call drew the wall.
    for (const auto& w : floor.value("walls", json::array())) {
        walls.append(w.value("doorFrame", false)
                         ? builder.addDoorFrameWall(idOf(w), pointOf(w.at("from")), pointOf(w.at("to")),
                                                    w.at("thickness").get<double>(), w.value("bulge", 0.0))
                         : builder.addWall(idOf(w), pointOf(w.at("from")), pointOf(w.at("to")),
                                           w.at("thickness").get<double>(), w.value("bulge", 0.0)));
        if (w.contains("hole")) {
            const json& hole = w["hole"];
            // The hole belongs to the wall appended just above, so this has to come before the
            // next wall is drawn.
            builder.setDoorFrameHole(walls.last(), hole.at("width").get<double>(), hole.at("height").get<double>(),
                                     hole.value("bottom", 0.0));
        }
    }
    // Which call is made depends on "at" alone, the same test checkMember used to decide which
    // fields are required.
    for (const auto& f : floor.value("footings", json::array()))
        f.contains("at") ? builder.addFooting(idOf(f), pointOf(f["at"]), f.at("width").get<double>(),
                                              f.at("depth").get<double>())
                         : builder.addStripFooting(idOf(f), pointOf(f.at("from")), pointOf(f.at("to")),
                                                   f.at("width").get<double>(), f.value("bulge", 0.0));
    for (const auto& f : floor.value("foundations", json::array()))
        f.contains("at") ? builder.addDotFoundation(idOf(f), pointOf(f["at"]), f.at("width").get<double>(),
                                                    f.at("depth").get<double>())
                         : builder.addLineFoundation(idOf(f), pointOf(f.at("from")), pointOf(f.at("to")),
                                                     f.at("width").get<double>(), f.value("bulge", 0.0));
    // The pieces of one described beam are one beam group, named as the beam model names its
    // groups, as the module expects of a drawn beam.
    AcDbObjectIdArray beams; // the first piece of each
    for (const auto& b : floor.value("beams", json::array())) {
        const AcDbObjectIdArray pieces =
            builder.addBeam(idOf(b), verticesOf(b.at("course")), b.at("width").get<double>(),
                            b.at("height").get<double>(), beamKindOf(b.value("kind", std::string("beam"))));
        // One entry per described beam, even when it has several pieces; appending them all would
        // shift the indices that rebar uses.
        beams.append(pieces[0]);
        if (b.contains("tops"))
            for (int k = 0; k < pieces.length(); ++k) {
                // Pair k belongs to piece k. A beam with tops [[3000, 3000], [3000, 2800]] stays
                // level over its first piece and falls by 200 over its second.
                const double startTop = b["tops"][k][0].get<double>(), endTop = b["tops"][k][1].get<double>();
                if (b.contains("topNormal")) {
                    const json& n = b["topNormal"];
                    builder.setBeamTopPlane(pieces[k], startTop, endTop,
                                            AcGeVector3d(n[0].get<double>(), n[1].get<double>(), n[2].get<double>()));
                } else {
                    builder.setBeamTops(pieces[k], startTop, endTop);
                }
            }
        if (b.contains("archHeight"))
            for (int k = 0; k < pieces.length(); ++k)
                builder.setArchHeight(pieces[k], b["archHeight"].get<double>());
        // Receives the id of the new group, which is not needed further here; a failed grouping
        // stops the drawing of the floor.
        AcDbObjectId group;
        if (!CLiangExport::GroupLiang(pieces, group))
            throw std::runtime_error("the pieces of a beam cannot be grouped");
    }
    // Shared by slabs and mats, which describe their top in the same way.
    auto slabTopOf = [](const json& s) {
        SlabTop top;
        top.top = s.value("top", 0.0);
        // A slope point [x, y, z] reads as a vertex whose third number is its elevation.
        for (const BuilderVertex& v : verticesOf(s.value("slope", json::array())))
            top.slope.push_back(AcGePoint3d(v.pt.x, v.pt.y, v.bulge));
        top.spiral = s.value("spiral", false);
        return top;
    };
    AcDbObjectIdArray slabs, mats;
    for (const auto& s : floor.value("slabs", json::array())) {
        std::vector<std::vector<BuilderVertex>> holes;
        for (const auto& h : s.value("holes", json::array()))
            holes.push_back(verticesOf(h));
        slabs.append(builder.addSlab(idOf(s), verticesOf(s.at("outline")), holes, slabTopOf(s)));
    }
    for (const auto& m : floor.value("mats", json::array()))
        mats.append(builder.addMat(idOf(m), verticesOf(m.at("outline")), slabTopOf(m)));
    // Sections name mats by index, so every mat is drawn first.
    const json& matList = floor.value("mats", json::array());
    // matList and mats run in parallel, so i serves for both. A section may name any mat of the
    // floor, including its own.
    for (size_t i = 0; i < matList.size(); ++i)
        if (matList[i].contains("sections")) {
            std::vector<MatSectionSpec> sections;
            for (const auto& section : matList[i]["sections"])
                sections.push_back({mats[section.at("mat").get<int>()], section.value("kind", 0),
                                    section.value("side", 0), section.value("size", 0.0)});
            builder.setMatSections(mats[static_cast<int>(i)], sections);
        }
    for (const auto& p : floor.value("pits", json::array())) {
        // All single pits of one member go to the builder in one call, under that member's
        // component.
        std::vector<PitSpec> pits;
        for (const auto& pit : p.at("pits"))
            pits.push_back({verticesOf(pit.at("outline")), mats[pit.at("mat").get<int>()],
                            pit.at("bottom").get<double>(), pit.value("slopes", std::vector<double>{})});
        builder.addPits(idOf(p), pits);
    }
    for (const auto& o : floor.value("openings", json::array())) {
        int wall = o.at("wall").get<int>();
        builder.addOpening(idOf(o), openingKindOf(o.at("kind").get<std::string>()), walls[wall],
                           o.at("offset").get<double>(), o.at("width").get<double>(), o.value("facing", 0));
    }
    // Collected in the order of the description, because containers name their bars by index.
    AcDbObjectIdArray rebar;
    for (const auto& r : floor.value("rebar", json::array()))
        rebar.append(builder.addRebar(rebarSpecOf(r, idOf(r), beams, walls, slabs, mats)));
    for (const auto& c : floor.value("containers", json::array())) {
        AcDbObjectIdArray ents;
        for (const auto& index : c.value("rebar", json::array()))
            ents.append(rebar[index.get<int>()]);
        builder.addContainer(ents);
    }
}

// The floor's members in a drawing of their own; ids of the components by their index.
void drawFloorOf(const Plan& plan, size_t f, AcDbDatabase& db, const std::vector<int>& comIds, const ProjectDb* project)
{
    // Prepares a builder for floor f and draws into db. comIds has one entry per component of the
    // whole plan, not of this floor, so it is subscripted with the indices that names[f] holds.
    FloorBuilder builder(db);
    // Members carry their elevation data, as the suite's drawings do.
    builder.setElevationData(true);
    for (const auto& [name, index] : plan.names[f]) {
        int type = plan.components[index].first.type;
        // Types and layers are registered before the first member is drawn, as addRebar asks the
        // builder for the layer and type of a component id. Without a project, as in the trial
        // run, no layer is set from it.
        builder.setComponentType(comIds[index], type);
        if (project)
            if (auto info = project->layerInfo(type))
                builder.setTypeLayer(type, info->layer, info->color);
    }
    // The lookup with at() cannot miss, since planOf refuses a member whose component is not in
    // this floor's map.
    drawFloor(builder, plan.floors[f].record, *plan.floors[f].members,
              [&](const std::wstring& name) { return comIds[plan.names[f].at(name)]; });
}

// Reads and checks the description, and draws every floor in memory: what only drawing finds
// (an opening in a curved wall) is refused before anything is written.
Plan checkedPlanOf(const json& doc, std::string_view text)
{
    Plan plan = planOf(doc, text);
    std::vector<int> placeholderIds;
    for (size_t i = 0; i < plan.components.size(); ++i)
        placeholderIds.push_back(static_cast<int>(i) + 1);
    for (size_t f = 0; f < plan.floors.size(); ++f) {
        // A fresh database for each floor, discarded with its contents at the end of the pass; it
        // is the exceptions of drawing that count.
        AcDbDatabase db(true, true);
        drawFloorOf(plan, f, db, placeholderIds, nullptr);
    }
    return plan;
}

// A component of a type with a section code gets its code (VectorID, and VectorID_Gj of the
// rebar parameters) unless the description gives it, and the section table of its code, or the
// one its "vectorParms" give (each row of the code's datatype).
std::vector<VectorParmRecord> giveSection(int type, const json& source, std::vector<AttributeRecord>& attributes)
{
    // Goes by name alone, so an attribute counts as given in whatever group it stands. The pointer
    // leads into the vector and is void after a push_back, so it must be used at once.
    auto given = [&](const wchar_t* name) -> const AttributeRecord* {
        for (const AttributeRecord& a : attributes)
            if (a.name == name)
                return &a;
        return nullptr;
    };
    // A VectorID in the description overrides the default code of the type. wcstol reads leading
    // digits, so "12" gives 12, while a text without a number gives 0, which the lines below treat
    // as no section.
    int code = defaultSectionCode(type);
    if (const AttributeRecord* id = given(CComParmsSet_ParmName::VectorID))
        code = static_cast<int>(std::wcstol(id->value.c_str(), nullptr, 10));
    if (code == 0 && !source.contains("vectorParms"))
        return {};
    const std::wstring text = std::to_wstring(code);
    // The codes are added only where the description has none, so given values stay as they are
    // and no attribute is entered twice.
    if (code != 0 && !given(CComParmsSet_ParmName::VectorID))
        attributes.push_back({L"", CComParmsSet_ParmName::VectorID, text});
    if (code != 0 && !given(CComParmsSet_ParmName::VectorID_Gj))
        attributes.push_back({CComParmsSet_ParmName::GJ_ParmType, CComParmsSet_ParmName::VectorID_Gj, text});
    // A column with a section is drawn by it (mode 1), as the suite's column module writes it; a
    // description may give 2, a column of a section drawn by hand, or 0, one without a section.
    if (code != 0 && type / 100 == 2 && !given(CComParmsSet_ParmName::VectorMode))
        attributes.push_back({L"", CComParmsSet_ParmName::VectorMode, L"1"});
    std::vector<VectorParmRecord> rows = sectionTemplate(code);
    if (!source.contains("vectorParms"))
        return rows;
    // A given table replaces the template whole and is not merged with it: if the template has
    // rows B and H and only B is given, one row is stored. The template then serves to look up the
    // data type by name, and a name it lacks keeps type 0.
    std::vector<VectorParmRecord> own;
    for (const auto& [name, value] : source.at("vectorParms").items()) {
        VectorParmRecord parm{fromUtf8(name), fromUtf8(value.get<std::string>()), 0};
        for (const VectorParmRecord& row : rows)
            if (row.name == parm.name)
                parm.dataType = row.dataType;
        own.push_back(parm);
    }
    return own;
}

// Writes the database first and the drawings after it. Each file is entered in written as it comes
// into being, so that the caller can remove what an exception leaves behind; this function itself
// cleans up nothing.
void writeProject(const Plan& plan, const fs::path& folder, const std::vector<fs::path>& drawings,
                  std::vector<fs::path>& written)
{
    auto project = ProjectDb::create(folder);
    // Entered after create has returned, so a failed creation leaves no path in the list.
    written.push_back(folder / ProjectDb::kFileName);
    project->beginTransaction(); // the database is written whole, at once
    // Has the ids the database gave, in the order of plan.floors; it turns the floor index of a
    // component into its real floor id.
    std::vector<int> floorIds;
    for (const auto& floor : plan.floors)
        floorIds.push_back(project->addFloor(floor.record));
    addSystemDefaultParms(*project);
    std::vector<int> comIds;
    for (const auto& [record, source] : plan.components) {
        // A copy, because the plan is const and its floorId is still an index. With floor ids 5
        // and 6, a component whose floorId is 1 is stored with 6.
        ComponentRecord component = record;
        component.floorId = floorIds[record.floorId];
        // The suite numbers a project's components from 101: the ids below are its own.
        component.id = comIds.empty() ? 101 : 0;
        std::vector<AttributeRecord> attributes;
        // Held in a variable because items() only refers to its object: called on the temporary
        // that value() returns, it would dangle inside the loop.
        const json given = source->value("attributes", json::object());
        for (const auto& [group, values] : given.items())
            for (const auto& [name, value] : values.items())
                attributes.push_back({fromUtf8(group), fromUtf8(name), fromUtf8(value.get<std::string>())});
        // Must run before addComponent, as it may add the section codes to attributes besides
        // returning the table.
        const std::vector<VectorParmRecord> section = giveSection(component.type, *source, attributes);
        comIds.push_back(project->addComponent(component, attributes, section));
    }
    // Ends before the drawings are made, so the database holds all floors and components by the
    // time a drawing file is saved.
    project->endTransaction();
    for (size_t f = 0; f < plan.floors.size(); ++f) {
        AcDbDatabase db(true, true);
        drawFloorOf(plan, f, db, comIds, project.get());
        const fs::path& file = drawings[f];
        // A drawing may be named with a subfolder, which has to exist before the save.
        fs::create_directories(file.parent_path());
        // Entered before the save, so that a file left by a save that fails half way is removed as
        // well.
        written.push_back(file);
        if (db.saveAs(fromUtf8(file.string()).c_str(), false) != Acad::eOk)
            throw DescriptionError(file.string() + ": cannot save the drawing");
    }
}

// A refusal, with the line it stands on when it names one.
std::string reasonOf(const std::exception& e, const std::string& file)
{
    const auto* refused = dynamic_cast<const DescriptionError*>(&e);
    std::string where = file;
    if (refused && refused->line() > 0)
        where += (where.empty() ? "line " : ":") + std::to_string(refused->line());
    return where.empty() ? e.what() : where + ": " + e.what();
}

} // namespace

// Makes the same checks as a build, trial drawing included, and writes nothing. Text that is not
// JSON is reported the same way, and warnings are dropped. The parsed document is a temporary that
// lives to the end of the statement, long enough for the plan that points into it.
std::string checkFloorDescription(std::string_view text)
{
    try {
        checkedPlanOf(json::parse(text), text);
    } catch (const std::exception& e) {
        return reasonOf(e, "");
    }
    return {};
}

// Refuses everything it can before the first write: an unreadable or faulty description, a folder
// that already holds a project, and a drawing path that is taken. After that, a failure undoes
// what was written. An empty result means the project is complete.
std::string buildProjectFromDescription(const fs::path& description, const fs::path& folder,
                                        std::vector<std::string>* warnings)
{
    // Passed to the filesystem calls below so that they report errors here instead of throwing;
    // exceptions outside the try blocks would reach the caller.
    std::error_code ec;
    std::ifstream in(description, std::ios::binary);
    // A folder opens as a stream on this system, and then fails to read with the library's words.
    if (!in || fs::is_directory(description, ec))
        return description.string() + ": cannot read the description";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Tells a read that broke off from the normal end of the file, so that a partial text is not
    // parsed.
    if (in.bad())
        return description.string() + ": cannot read the description";
    // Declared outside the try block and next to the plan, since the plan's pointers into the
    // document are used until writeProject is done.
    json doc;
    Plan plan;
    try {
        doc = json::parse(text);
        plan = checkedPlanOf(doc, text);
    } catch (const std::exception& e) {
        return reasonOf(e, description.string());
    }
    // The caller may pass null to do without warnings. They are handed over before the checks
    // below, so they can arrive together with a refusal.
    if (warnings)
        for (const std::string& warning : plan.warnings)
            warnings->push_back(description.string() + ": warning: " + warning);
    if (fs::exists(folder / ProjectDb::kFileName, ec))
        return folder.string() + ": already holds a project";
    // In a folder that exists already, links may lead elsewhere and files may stand in the way.
    std::vector<fs::path> drawings;
    // Every floor is resolved before the first write, so a conflict at the last drawing leaves the
    // folder untouched. The order matches plan.floors, as writeProject subscripts drawings by
    // floor index.
    for (const auto& floor : plan.floors) {
        std::string problem;
        fs::path file = resolveDrawing(folder, floor.record.drawing, problem);
        if (!problem.empty())
            return description.string() + ": the drawing of floor " + inQuotes(floor.record.name) + " " + problem;
        // symlink_status looks at the link itself and not at its target, so a link that leads
        // nowhere also counts as a file in the way.
        if (fs::exists(fs::symlink_status(file, ec)))
            return folder.string() + ": already holds " + inQuotes(floor.record.drawing);
        drawings.push_back(file);
    }
    // Has to be asked before writeProject, which may create the folder; the answer decides how
    // much the cleanup may delete.
    const bool folderExisted = fs::exists(folder, ec);
    std::vector<fs::path> written;
    try {
        writeProject(plan, folder, drawings, written);
    } catch (const std::exception& e) {
        // Removes the files this call has listed and goes on if one cannot be removed, so the
        // message below still reports the original failure.
        for (const auto& file : written)
            fs::remove(file, ec);
        // The folder goes as a whole only if it was not there before; in one that was, files that
        // are not listed stay.
        if (!folderExisted)
            fs::remove_all(folder, ec);
        return description.string() + ": " + e.what();
    }
    return {};
}

} // namespace tessarel::suite
