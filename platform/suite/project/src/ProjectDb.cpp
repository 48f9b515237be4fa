#include "suite/project/ProjectDb.h"

#include <sqlite3.h>

#include "ProjectSchema.h"
#include "SqliteStatement.h"

namespace tessarel::suite {

namespace fs = std::filesystem;

class ProjectDb::Impl {
public:
    explicit Impl(sqlite3* db) : db(db) {}
    ~Impl() { sqlite3_close(db); }
    sqlite3* db;
};

namespace {

sqlite3* openConnection(const fs::path& file, int flags)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw ProjectError("cannot open project database " + file.string() + ": " + message);
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

std::optional<std::wstring> metaValue(sqlite3* db, const wchar_t* key)
{
    SqliteStatement st(db, "SELECT value FROM meta WHERE key = ?");
    st.bind(1, std::wstring(key));
    if (!st.step())
        return std::nullopt;
    return st.columnText(0);
}

void setMetaValue(sqlite3* db, const wchar_t* key, const std::wstring& value)
{
    SqliteStatement st(db, "INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)");
    st.bind(1, std::wstring(key)).bind(2, value).run();
}

// The schema version of an opened file; throws when the file is no project database of ours.
int checkedSchemaVersion(sqlite3* db, const fs::path& file)
{
    std::optional<std::wstring> version;
    try {
        version = metaValue(db, L"schema_version");
    } catch (const ProjectError& e) {
        throw ProjectError("not a project database: " + file.string() + " (" + e.what() + ")");
    }
    if (!version)
        throw ProjectError("not a project database: " + file.string() + " (no schema version)");
    int number = 0;
    try {
        number = std::stoi(*version);
    } catch (const std::exception&) {
    }
    if (number < 1 || number > ProjectDb::kSchemaVersion)
        throw ProjectError("project database " + file.string() + " has schema version " +
                           std::to_string(number) + ", this build reads up to " +
                           std::to_string(ProjectDb::kSchemaVersion));
    return number;
}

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

ComponentRecord readComponent(const SqliteStatement& st)
{
    ComponentRecord c;
    c.id = st.columnInt(0);
    c.type = st.columnInt(1);
    c.floorId = st.columnInt(2);
    c.name = st.columnText(3);
    c.remark = st.columnText(4);
    return c;
}

// Runs the work as one unit: all of it is written, or on an exception none of it.
template <class Work>
auto asOneUnit(sqlite3* db, Work work)
{
    execSql(db, "SAVEPOINT unit");
    try {
        auto result = work();
        execSql(db, "RELEASE unit");
        return result;
    } catch (...) {
        execSql(db, "ROLLBACK TO unit");
        execSql(db, "RELEASE unit");
        throw;
    }
}

constexpr const char* kFloorColumns =
    "SELECT id, name, ord, storey_height, base_elevation, show_id, storey_count, drawing "
    "FROM floors ";
constexpr const char* kComponentColumns =
    "SELECT id, type, floor_id, name, remark FROM components ";

std::optional<std::wstring> singleText(SqliteStatement& st)
{
    if (!st.step())
        return std::nullopt;
    return st.columnText(0);
}

} // namespace

ProjectDb::ProjectDb(fs::path folder, sqlite3* db)
    : m_folder(std::move(folder)), m_impl(std::make_unique<Impl>(db))
{
}

ProjectDb::~ProjectDb() = default;

std::unique_ptr<ProjectDb> ProjectDb::open(const fs::path& folder)
{
    fs::path file = folder / kFileName;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw ProjectError("no project database in " + folder.string() + " (" + kFileName +
                           " is missing)");
    sqlite3* db = openConnection(file, SQLITE_OPEN_READWRITE);
    std::unique_ptr<ProjectDb> project(new ProjectDb(folder, db));
    checkedSchemaVersion(db, file);
    execSql(db, "PRAGMA foreign_keys = ON");
    return project;
}

std::unique_ptr<ProjectDb> ProjectDb::create(const fs::path& folder)
{
    fs::path file = folder / kFileName;
    std::error_code ec;
    if (fs::exists(file, ec))
        throw ProjectError("a project database already exists: " + file.string());
    fs::create_directories(folder, ec);
    if (ec)
        throw ProjectError("cannot create project folder " + folder.string() + ": " +
                           ec.message());
    sqlite3* db = openConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    std::unique_ptr<ProjectDb> project(new ProjectDb(folder, db));
    execSql(db, "PRAGMA foreign_keys = ON");
    asOneUnit(db, [db] {
        execSql(db, kProjectSchemaSql);
        setMetaValue(db, L"schema_version", std::to_wstring(kSchemaVersion));
        return 0;
    });
    return project;
}

int ProjectDb::schemaVersion() const
{
    return checkedSchemaVersion(m_impl->db, m_folder / kFileName);
}

int ProjectDb::addFloor(const FloorRecord& floor)
{
    SqliteStatement st(m_impl->db,
                       "INSERT INTO floors (id, name, ord, storey_height, base_elevation, show_id, "
                       "storey_count, drawing) VALUES (NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ?)");
    st.bind(1, floor.id).bind(2, floor.name).bind(3, floor.order).bind(4, floor.storeyHeight);
    st.bind(5, floor.baseElevation).bind(6, floor.showId).bind(7, floor.storeyCount);
    st.bind(8, floor.drawing).run();
    return static_cast<int>(sqlite3_last_insert_rowid(m_impl->db));
}

std::optional<FloorRecord> ProjectDb::floor(int floorId) const
{
    SqliteStatement st(m_impl->db, (std::string(kFloorColumns) + "WHERE id = ?").c_str());
    st.bind(1, floorId);
    if (!st.step())
        return std::nullopt;
    return readFloor(st);
}

std::vector<FloorRecord> ProjectDb::floors() const
{
    SqliteStatement st(m_impl->db, (std::string(kFloorColumns) + "ORDER BY ord, id").c_str());
    std::vector<FloorRecord> out;
    while (st.step())
        out.push_back(readFloor(st));
    return out;
}

int ProjectDb::addComponent(const ComponentRecord& component)
{
    SqliteStatement st(m_impl->db, "INSERT INTO components (id, type, floor_id, name, remark) "
                                   "VALUES (NULLIF(?, 0), ?, ?, ?, ?)");
    st.bind(1, component.id).bind(2, component.type).bind(3, component.floorId);
    st.bind(4, component.name).bind(5, component.remark).run();
    return static_cast<int>(sqlite3_last_insert_rowid(m_impl->db));
}

int ProjectDb::addComponent(const ComponentRecord& component,
                            const std::vector<AttributeRecord>& attributes)
{
    return asOneUnit(m_impl->db, [&] {
        int comId = addComponent(component);
        for (const AttributeRecord& attribute : attributes)
            setAttribute(comId, attribute.group, attribute.name, attribute.value);
        return comId;
    });
}

std::optional<ComponentRecord> ProjectDb::component(int comId) const
{
    SqliteStatement st(m_impl->db, (std::string(kComponentColumns) + "WHERE id = ?").c_str());
    st.bind(1, comId);
    if (!st.step())
        return std::nullopt;
    return readComponent(st);
}

std::vector<ComponentRecord> ProjectDb::components() const
{
    SqliteStatement st(m_impl->db, (std::string(kComponentColumns) + "ORDER BY id").c_str());
    std::vector<ComponentRecord> out;
    while (st.step())
        out.push_back(readComponent(st));
    return out;
}

int ProjectDb::copyComponent(int comId, int type, int floorId, const std::wstring& name)
{
    std::optional<ComponentRecord> source = component(comId);
    if (!source)
        return -1;
    return asOneUnit(m_impl->db, [&] {
        ComponentRecord copy = *source;
        copy.id = 0;
        copy.type = type;
        copy.floorId = floorId;
        copy.name = name;
        int newId = addComponent(copy);
        SqliteStatement attrs(m_impl->db,
                              "INSERT INTO component_attributes (component_id, grp, name, value) "
                              "SELECT ?, grp, name, value FROM component_attributes "
                              "WHERE component_id = ?");
        attrs.bind(1, newId).bind(2, comId).run();
        SqliteStatement vectors(m_impl->db,
                                "INSERT INTO vector_parms (component_id, name, value, data_type) "
                                "SELECT ?, name, value, data_type FROM vector_parms "
                                "WHERE component_id = ?");
        vectors.bind(1, newId).bind(2, comId).run();
        return newId;
    });
}

void ProjectDb::setComponentRemark(int comId, const std::wstring& remark)
{
    SqliteStatement st(m_impl->db, "UPDATE components SET remark = ? WHERE id = ?");
    st.bind(1, remark).bind(2, comId).run();
}

std::optional<std::wstring> ProjectDb::attribute(int comId, const std::wstring& group,
                                                 const std::wstring& name) const
{
    SqliteStatement st(m_impl->db, "SELECT value FROM component_attributes "
                                   "WHERE component_id = ? AND grp = ? AND name = ?");
    st.bind(1, comId).bind(2, group).bind(3, name);
    return singleText(st);
}

std::optional<std::wstring> ProjectDb::attributeAnyGroup(int comId, const std::wstring& name) const
{
    SqliteStatement st(m_impl->db, "SELECT value FROM component_attributes "
                                   "WHERE component_id = ? AND name = ? "
                                   "ORDER BY grp <> '', grp LIMIT 1");
    st.bind(1, comId).bind(2, name);
    return singleText(st);
}

std::vector<std::pair<std::wstring, std::wstring>>
ProjectDb::attributes(int comId, const std::wstring& group) const
{
    SqliteStatement st(m_impl->db, "SELECT name, value FROM component_attributes "
                                   "WHERE component_id = ? AND grp = ? ORDER BY rowid");
    st.bind(1, comId).bind(2, group);
    std::vector<std::pair<std::wstring, std::wstring>> out;
    while (st.step())
        out.emplace_back(st.columnText(0), st.columnText(1));
    return out;
}

void ProjectDb::setAttribute(int comId, const std::wstring& group, const std::wstring& name,
                             const std::wstring& value)
{
    SqliteStatement st(m_impl->db, "INSERT INTO component_attributes "
                                   "(component_id, grp, name, value) VALUES (?, ?, ?, ?) "
                                   "ON CONFLICT (component_id, grp, name) "
                                   "DO UPDATE SET value = excluded.value");
    st.bind(1, comId).bind(2, group).bind(3, name).bind(4, value).run();
}

std::vector<AttributeRecord> ProjectDb::allAttributes(int comId) const
{
    SqliteStatement st(m_impl->db, "SELECT grp, name, value FROM component_attributes "
                                   "WHERE component_id = ? ORDER BY grp <> '', grp, rowid");
    st.bind(1, comId);
    std::vector<AttributeRecord> out;
    while (st.step())
        out.push_back({st.columnText(0), st.columnText(1), st.columnText(2)});
    return out;
}

void ProjectDb::setAttributes(int comId, const std::vector<AttributeRecord>& attributes)
{
    asOneUnit(m_impl->db, [&] {
        for (const AttributeRecord& attribute : attributes)
            setAttribute(comId, attribute.group, attribute.name, attribute.value);
        return 0;
    });
}

std::optional<std::wstring> ProjectDb::vectorParm(int comId, const std::wstring& name) const
{
    SqliteStatement st(m_impl->db,
                       "SELECT value FROM vector_parms WHERE component_id = ? AND name = ?");
    st.bind(1, comId).bind(2, name);
    return singleText(st);
}

std::vector<VectorParmRecord> ProjectDb::vectorParms(int comId) const
{
    SqliteStatement st(m_impl->db, "SELECT name, value, data_type FROM vector_parms "
                                   "WHERE component_id = ? ORDER BY rowid");
    st.bind(1, comId);
    std::vector<VectorParmRecord> out;
    while (st.step())
        out.push_back({st.columnText(0), st.columnText(1), st.columnInt(2)});
    return out;
}

void ProjectDb::setVectorParm(int comId, const VectorParmRecord& parm)
{
    SqliteStatement st(m_impl->db, "INSERT INTO vector_parms (component_id, name, value, data_type) "
                                   "VALUES (?, ?, ?, ?) ON CONFLICT (component_id, name) "
                                   "DO UPDATE SET value = excluded.value, "
                                   "data_type = excluded.data_type");
    st.bind(1, comId).bind(2, parm.name).bind(3, parm.value).bind(4, parm.dataType).run();
}

void ProjectDb::setVectorParms(int comId, const std::vector<VectorParmRecord>& parms)
{
    asOneUnit(m_impl->db, [&] {
        for (const VectorParmRecord& parm : parms)
            setVectorParm(comId, parm);
        return 0;
    });
}

std::vector<DefaultParmRecord> ProjectDb::defaultParms(int comType) const
{
    SqliteStatement st(m_impl->db, "SELECT name, caption, value, hide, input_mode FROM "
                                   "default_parms WHERE component_type = ? ORDER BY ord");
    st.bind(1, comType);
    std::vector<DefaultParmRecord> out;
    while (st.step())
        out.push_back({st.columnText(0), st.columnText(1), st.columnText(2),
                       st.columnInt(3) != 0, st.columnText(4)});
    return out;
}

void ProjectDb::addDefaultParm(int comType, const DefaultParmRecord& parm)
{
    SqliteStatement st(m_impl->db,
                       "INSERT INTO default_parms (component_type, ord, name, caption, value, "
                       "hide, input_mode) VALUES (?1, (SELECT COUNT(*) FROM default_parms WHERE "
                       "component_type = ?1), ?2, ?3, ?4, ?5, ?6)");
    st.bind(1, comType).bind(2, parm.name).bind(3, parm.caption).bind(4, parm.value);
    st.bind(5, parm.hide ? 1 : 0).bind(6, parm.inputMode).run();
}

std::optional<LayerInfoRecord> ProjectDb::layerInfo(int comType) const
{
    SqliteStatement st(m_impl->db, "SELECT layer, color, control_mode, linetype, color3d FROM "
                                   "layer_info WHERE component_type = ?");
    st.bind(1, comType);
    if (!st.step())
        return std::nullopt;
    return LayerInfoRecord{comType,           st.columnText(0), st.columnInt(1),
                           st.columnInt(2),   st.columnText(3), st.columnInt(4)};
}

void ProjectDb::setLayerInfo(const LayerInfoRecord& info)
{
    SqliteStatement st(m_impl->db, "INSERT OR REPLACE INTO layer_info (component_type, layer, "
                                   "color, control_mode, linetype, color3d) VALUES (?, ?, ?, ?, ?, ?)");
    st.bind(1, info.componentType).bind(2, info.layer).bind(3, info.color);
    st.bind(4, info.controlMode).bind(5, info.linetype).bind(6, info.color3d).run();
}

std::optional<int> ProjectDb::floorBgMode(int floorId, int comType) const
{
    SqliteStatement st(m_impl->db, "SELECT mode FROM floor_bg_mode "
                                   "WHERE floor_id = ? AND component_type = ?");
    st.bind(1, floorId).bind(2, comType);
    if (!st.step())
        return std::nullopt;
    return st.columnInt(0);
}

void ProjectDb::setFloorBgMode(int floorId, int comType, int mode)
{
    SqliteStatement st(m_impl->db, "INSERT OR REPLACE INTO floor_bg_mode "
                                   "(floor_id, component_type, mode) VALUES (?, ?, ?)");
    st.bind(1, floorId).bind(2, comType).bind(3, mode).run();
}

std::optional<std::wstring> ProjectDb::projectInfo(const std::wstring& name) const
{
    SqliteStatement st(m_impl->db, "SELECT value FROM project_info WHERE name = ?");
    st.bind(1, name);
    return singleText(st);
}

void ProjectDb::setProjectInfo(const std::wstring& name, const std::wstring& value)
{
    SqliteStatement st(m_impl->db,
                       "INSERT OR REPLACE INTO project_info (name, value) VALUES (?, ?)");
    st.bind(1, name).bind(2, value).run();
}

int ProjectDb::currentFloor() const
{
    auto value = metaValue(m_impl->db, L"current_floor");
    return value ? std::stoi(*value) : -1;
}

void ProjectDb::setCurrentFloor(int floorId)
{
    setMetaValue(m_impl->db, L"current_floor", std::to_wstring(floorId));
}

int ProjectDb::currentComponent() const
{
    auto value = metaValue(m_impl->db, L"current_component");
    return value ? std::stoi(*value) : -1;
}

void ProjectDb::setCurrentComponent(int comId)
{
    setMetaValue(m_impl->db, L"current_component", std::to_wstring(comId));
}

} // namespace tessarel::suite
