/*
 * Keeps an in-memory copy of the project's floors, components, attributes and layer settings, so
 * that lookups need no SQL. load() fills it from the database; afterwards the put and reload
 * methods bring single records up to date. Components are held in an ordered map with a vector of
 * pointers over it for fast access by ID. Attributes are held per component as rows in stored
 * order, plus an index by name and group that gives a row's position.
 */
#include "ProjectDataCache.h"

#include <algorithm>
#include <string>
#include <utility>

#include "SqliteStatement.h"

namespace tessarel::suite {

namespace {

// A missing key, text that is not a number and a number out of range all give -1.
int metaInt(StatementCache& statements, const wchar_t* key)
{
    SqliteStatement st(statements, "SELECT value FROM meta WHERE key = ?");
    st.bind(1, std::wstring(key));
    if (!st.step())
        return -1;
    try {
        return std::stoi(st.columnText(0));
    } catch (const std::exception&) {
        return -1;
    }
}

// readFloor takes the columns by position, so a change in this order must be made there too.
// reloadFloor appends its WHERE clause to the same text.
constexpr const char* kFloorColumns =
    "SELECT id, name, ord, storey_height, base_elevation, show_id, storey_count, drawing FROM floors";

FloorRecord readFloor(const SqliteStatement& st)
{
    FloorRecord f;
    f.id = st.columnInt(0);
    f.name = st.columnText(1);
    f.order = st.columnInt(2);
    f.storeyHeight = st.columnInt(3);
    f.baseElevation = st.columnInt(4);
    f.showId = st.columnInt(5);
    f.storeyCount = st.columnInt(6);
    f.drawing = st.columnText(7);
    return f;
}

// The record of the id in a cache map, null when the map lacks it.
template <class Map>
const typename Map::mapped_type* recordOf(const Map& records, int id)
{
    auto it = records.find(id);
    return it == records.end() ? nullptr : &it->second;
}

// Every record of a cache map, in id order.
template <class Map>
std::vector<typename Map::mapped_type> recordsOf(const Map& records)
{
    std::vector<typename Map::mapped_type> out;
    out.reserve(records.size());
    for (const auto& [id, record] : records)
        out.push_back(record);
    return out;
}

} // namespace

void ProjectDataCache::load(StatementCache& statements)
{
    loadFloors(statements);
    m_components.clear();
    m_attributes.clear();
    m_layers.clear();
    // Only emptied here; putDefaultParms fills it again type by type.
    m_defaultParms.clear();
    {
        SqliteStatement st(statements, "SELECT id, type, floor_id, name, remark FROM components");
        while (st.step()) {
            const ComponentRecord c{st.columnInt(0), st.columnInt(1), st.columnInt(2), st.columnText(3),
                                    st.columnText(4)};
            m_components.emplace(c.id, c);
        }
        // The index points into the map cleared above, so its old pointers must go before it is
        // rebuilt.
        m_componentAt.clear();
        // Indexed only after all rows are in, because the limit in indexComponent depends on the
        // size of the map: with 5000 components, IDs below 11024 are accepted.
        for (const auto& [id, component] : m_components)
            indexComponent(component);
    }
    {
        // Row order matters: attributes are kept and listed in the order they are read here.
        SqliteStatement st(statements,
                           "SELECT component_id, grp, name, value, invalid_msg FROM component_attributes ORDER BY rowid");
        while (st.step())
            append(m_attributes[st.columnInt(0)],
                   {st.columnText(1), st.columnText(2), st.columnText(3), st.columnText(4)});
    }
    {
        SqliteStatement st(statements,
                           "SELECT component_type, layer, color, control_mode, linetype, color3d FROM layer_info");
        while (st.step()) {
            const LayerInfoRecord info{st.columnInt(0), st.columnText(1), st.columnInt(2),
                                       st.columnInt(3), st.columnText(4), st.columnInt(5)};
            m_layers[info.componentType] = info;
        }
    }
    currentFloor = metaInt(statements, L"current_floor");
    currentComponent = metaInt(statements, L"current_component");
}

void ProjectDataCache::loadFloors(StatementCache& statements)
{
    m_floors.clear();
    SqliteStatement st(statements, kFloorColumns);
    while (st.step()) {
        FloorRecord f = readFloor(st);
        m_floors.emplace(f.id, std::move(f));
    }
}

const FloorRecord* ProjectDataCache::floor(int floorId) const
{
    return recordOf(m_floors, floorId);
}

std::vector<FloorRecord> ProjectDataCache::floors() const
{
    std::vector<FloorRecord> out = recordsOf(m_floors);
    // The sort is stable, so floors with an equal order value stay in ID order.
    std::stable_sort(out.begin(), out.end(), [](const FloorRecord& a, const FloorRecord& b) { return a.order < b.order; });
    return out;
}

void ProjectDataCache::reloadFloor(StatementCache& statements, int floorId)
{
    SqliteStatement st(statements, (std::string(kFloorColumns) + " WHERE id = ?").c_str());
    st.bind(1, floorId);
    // The row may have been deleted in the meantime, in which case the copy drops the floor as
    // well.
    if (st.step())
        m_floors[floorId] = readFloor(st);
    else
        m_floors.erase(floorId);
}

const ComponentRecord* ProjectDataCache::component(int comId) const
{
    // Inside the index a null slot is the final answer and the map is not asked. This holds only
    // because indexComponent enters every component whose ID lies within the index; larger IDs
    // fall through to the map.
    if (comId >= 0 && static_cast<std::size_t>(comId) < m_componentAt.size())
        return m_componentAt[static_cast<std::size_t>(comId)];
    return recordOf(m_components, comId);
}

void ProjectDataCache::indexComponent(const ComponentRecord& component)
{
    // A sparse id (far past the others) stays out of the index, which would grow with it.
    constexpr std::size_t kSlack = 1024;
    // With 10 components the limit is 2 * 10 + 1024 = 1044, so ID 1043 is indexed and ID 1044 is
    // found through the map only.
    if (component.id < 0 || static_cast<std::size_t>(component.id) >= 2 * m_components.size() + kSlack)
        return;
    const auto at = static_cast<std::size_t>(component.id);
    if (at >= m_componentAt.size()) {
        // The slots it gains take the components the map holds there (sparse ones left out before).
        const std::size_t from = m_componentAt.size();
        // For an index of 100 slots and a new ID 150, the size becomes 151, the loop enters any
        // components from 100 to 149, and slot 150 is set last. Without the loop, components left
        // out earlier would now read as missing.
        m_componentAt.resize(at + 1, nullptr);
        for (auto it = m_components.lower_bound(static_cast<int>(from));
             it != m_components.end() && static_cast<std::size_t>(it->first) < at; ++it)
            m_componentAt[static_cast<std::size_t>(it->first)] = &it->second;
    }
    // The address stays valid while other components are added, since a std::map does not move its
    // elements.
    m_componentAt[at] = &component;
}

std::vector<ComponentRecord> ProjectDataCache::components() const
{
    return recordsOf(m_components);
}

void ProjectDataCache::putComponent(const ComponentRecord& component)
{
    // The assignment yields the element inside the map, and that is what gets indexed. Passing the
    // parameter itself would leave the index pointing at the caller's object.
    indexComponent(m_components[component.id] = component);
}

void ProjectDataCache::reloadAttributes(StatementCache& statements, int comId)
{
    // Rows and name index are rebuilt together in a fresh object, because the index holds
    // positions that are right only for its own rows.
    Attributes fresh;
    SqliteStatement st(statements, "SELECT grp, name, value, invalid_msg FROM component_attributes "
                                   "WHERE component_id = ? ORDER BY rowid");
    st.bind(1, comId);
    while (st.step())
        append(fresh, {st.columnText(0), st.columnText(1), st.columnText(2), st.columnText(3)});
    // A component without attributes has no entry at all, which lookups treat as nothing found.
    if (fresh.rows.empty())
        m_attributes.erase(comId);
    else
        m_attributes[comId] = std::move(fresh);
}

const std::wstring* ProjectDataCache::attribute(int comId, const std::wstring& group, const std::wstring& name) const
{
    const AttributeRecord* row = find(comId, group, name);
    return row ? &row->value : nullptr;
}

const std::wstring* ProjectDataCache::attributeAnyGroup(int comId, const std::wstring& name) const
{
    auto com = m_attributes.find(comId);
    if (com == m_attributes.end())
        return nullptr;
    auto byName = com->second.byName.find(name);
    if (byName == com->second.byName.end() || byName->second.empty())
        return nullptr;
    // The groups in text order: the empty group of the own attributes comes first.
    return &com->second.rows[byName->second.begin()->second].value;
}

std::vector<std::pair<std::wstring, std::wstring>> ProjectDataCache::attributes(int comId,
                                                                                const std::wstring& group) const
{
    std::vector<std::pair<std::wstring, std::wstring>> out;
    auto com = m_attributes.find(comId);
    if (com == m_attributes.end())
        return out;
    // Walks the rows rather than the name index, so the pairs come out in stored order.
    for (const AttributeRecord& row : com->second.rows)
        if (row.group == group)
            out.emplace_back(row.name, row.value);
    return out;
}

std::vector<AttributeRecord> ProjectDataCache::allAttributes(int comId) const
{
    auto com = m_attributes.find(comId);
    if (com == m_attributes.end())
        return {};
    std::vector<AttributeRecord> out = com->second.rows;
    // Sorted by group on a copy; the stable sort keeps the stored order within each group.
    std::stable_sort(out.begin(), out.end(),
                     [](const AttributeRecord& a, const AttributeRecord& b) { return a.group < b.group; });
    return out;
}

void ProjectDataCache::putAttribute(int comId, const AttributeRecord& attribute)
{
    // Changes the value alone; the stored message stays as it was, unlike in putAttributeRow.
    if (AttributeRecord* stored = find(comId, attribute.group, attribute.name)) {
        stored->value = attribute.value; // an update keeps its place
        return;
    }
    AttributeRecord fresh = attribute;
    // A new attribute starts without a message, even if the record passed in carries one.
    fresh.invalidMsg.clear();
    append(m_attributes[comId], fresh);
}

void ProjectDataCache::putAttributeRow(int comId, const AttributeRecord& row)
{
    // Takes over value and message alike, and an existing row keeps its position.
    if (AttributeRecord* stored = find(comId, row.group, row.name)) {
        stored->value = row.value;
        stored->invalidMsg = row.invalidMsg;
        return;
    }
    append(m_attributes[comId], row);
}

AttributeRecord* ProjectDataCache::find(int comId, const std::wstring& group, const std::wstring& name)
{
    // as_const selects the const overload, without which this would call itself endlessly. Casting
    // the const away is valid because the object is not const in this method.
    return const_cast<AttributeRecord*>(std::as_const(*this).find(comId, group, name));
}

const AttributeRecord* ProjectDataCache::find(int comId, const std::wstring& group, const std::wstring& name) const
{
    auto com = m_attributes.find(comId);
    if (com == m_attributes.end())
        return nullptr;
    auto byName = com->second.byName.find(name);
    if (byName == com->second.byName.end())
        return nullptr;
    auto row = byName->second.find(group);
    // Positions stay right because rows are only appended or replaced as a whole, not removed
    // singly. The pointer itself may become invalid at the next append, when the vector can
    // reallocate.
    return row == byName->second.end() ? nullptr : &com->second.rows[row->second];
}

void ProjectDataCache::append(Attributes& attributes, const AttributeRecord& attribute)
{
    // The position is noted before the push, when size() is exactly the index the new row will
    // get. The caller must know that the group and name are not there yet, since a repeat would
    // redirect the index to the new row.
    attributes.byName[attribute.name][attribute.group] = attributes.rows.size();
    attributes.rows.push_back(attribute);
}

const LayerInfoRecord* ProjectDataCache::layerInfo(int comType) const
{
    auto it = m_layers.find(comType);
    return it == m_layers.end() ? nullptr : &it->second;
}

void ProjectDataCache::putLayerInfo(const LayerInfoRecord& info) { m_layers[info.componentType] = info; }

const std::vector<DefaultParmRecord>* ProjectDataCache::defaultParms(int comType) const
{
    auto it = m_defaultParms.find(comType);
    // Null means that no list was put for the type, which differs from a list that is held but
    // empty.
    return it == m_defaultParms.end() ? nullptr : &it->second;
}

void ProjectDataCache::putDefaultParms(int comType, const std::vector<DefaultParmRecord>& parms)
{
    m_defaultParms[comType] = parms;
}

} // namespace tessarel::suite
