/*
 * Keeps one project in a SQLite database and answers its most frequent reads from memory. Impl
 * owns the connection, the kept statements and two copies, one of the general project data and one
 * of the work segments, filled on first use; vector parameters, background modes, project info and
 * the lookups by name or type query the database instead. A write runs its SQL first, then changes
 * the copy if that has been read, then moves the generation on. Writes of several rows run inside
 * asOneUnit, a savepoint whose failure drops both copies. Transactions are counted, so nested
 * begin and end calls share one real transaction.
 */
#include "suite/project/ProjectDb.h"

#include <atomic>
#include <cstddef>
#include <set>
#include <string>

#include <sqlite3.h>

#include "ProjectDataCache.h"
#include "ProjectSchema.h"
#include "SqliteStatement.h"
#include "WorkSegmentCopy.h"
#include "win32/Utf8.h"

namespace tessarel::suite {

namespace fs = std::filesystem;

namespace {

// Generations are unique in the process, so a project opened anew never repeats one.
std::uint64_t freshGeneration()
{
    // Atomic because the counter is shared by the projects of the whole process, which may live on
    // different threads. The first value handed out is 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

// Owns the connection and closes it. The update hook keeps a raw pointer to this object, so it
// must stay at one address for as long as the connection is open.
class ProjectDb::Impl {
public:
    explicit Impl(sqlite3* db) : db(db), statements(db), generation(freshGeneration())
    {
        // SQLite calls the hook from inside the running statement, where the connection must not
        // be used again; noteWritten therefore touches nothing but its own strings.
        sqlite3_update_hook(
            db,
            [](void* self, int, const char*, const char* table, sqlite3_int64) {
                static_cast<Impl*>(self)->noteWritten(table);
            },
            this);
    }
    ~Impl()
    {
        // Closing with a transaction open would roll it back. One COMMIT is enough at whatever
        // depth, since nested begins opened nothing further in SQLite.
        if (transactionDepth > 0)
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); // what was written stays written
        // sqlite3_close refuses a connection that still has prepared statements, so the kept ones
        // go first.
        statements.clear();
        sqlite3_close(db);
    }

    // Called for every row written: a run of rows goes to one table, which is filed once.
    void noteWritten(const char* table)
    {
        // Compares the text, not the pointer. Writes that alternate between two tables insert a
        // name the set already holds, which changes nothing.
        if (lastWritten != table) {
            lastWritten = table;
            tablesWritten.insert(lastWritten);
        }
    }

    // Every write ends here, after the database took it.
    void wrote() { generation = freshGeneration(); }

    // The in-memory copy, read from the database on first use (a database it cannot be read
    // from fails there, as a read of the database would).
    ProjectDataCache& data()
    {
        // The flag goes up after load has returned: if load throws, it stays false and the next
        // call tries again.
        if (!loaded) {
            cache.load(statements);
            loaded = true;
        }
        return cache;
    }
    // The copy after a write the database took; an unread copy reads it later.
    ProjectDataCache* written() { return loaded ? &cache : nullptr; }
    // The floors are read apart from the rest: a floor read needs no other table.
    ProjectDataCache& floorData()
    {
        // A full load includes the floors, so they are read separately just when neither load has
        // happened. A later data() still reads everything, the floors again among it.
        if (!loaded && !floorsLoaded) {
            cache.loadFloors(statements);
            floorsLoaded = true;
        }
        return cache;
    }
    // A floor write must reach the cache after either kind of load; written() would miss the one
    // where only the floors were read.
    ProjectDataCache* floorsWritten() { return loaded || floorsLoaded ? &cache : nullptr; }
    // The work segments, read apart as well: only the calculation reads them, many at a time.
    const WorkSegmentCopy& segmentData()
    {
        if (!segmentsLoaded) {
            segments.load(statements);
            segmentsLoaded = true;
        }
        return segments;
    }
    // Null while the segments are unread: a write then goes to the database alone, and the first
    // read picks it up from there.
    WorkSegmentCopy* segmentsWritten() { return segmentsLoaded ? &segments : nullptr; }
    // Every copy is read back from the database on next use.
    void forgetCopies()
    {
        // The cache keeps its old contents behind the lowered flags until the next load, and
        // written() returns null meanwhile, so no write tries to update them.
        loaded = floorsLoaded = segmentsLoaded = false;
        segments.clear();
    }

    // Runs the work as one unit: all of it is written, or on an exception none of it, and the
    // cache reads back what the database holds.
    template <class Work>
    auto asOneUnit(Work work)
    {
        // Inside beginTransaction the unit is a part of that transaction and is final with its
        // COMMIT. Outside one, SAVEPOINT opens a transaction by itself and the RELEASE commits it.
        execSql(db, "SAVEPOINT unit");
        try {
            // The result is held while the savepoint is released, so the work has to return a
            // value; units with nothing to tell return 0.
            auto result = work();
            execSql(db, "RELEASE unit");
            return result;
        } catch (...) {
            // The writes of the unit have changed the copies as they went, so these may hold rows
            // about to be undone. Forgetting comes before the rollback, so it happens even if the
            // rollback fails.
            forgetCopies();
            wrote();
            try {
                // ROLLBACK TO undoes the rows but leaves the savepoint open; the RELEASE after it
                // takes it off the stack.
                execSql(db, "ROLLBACK TO unit");
                execSql(db, "RELEASE unit");
            } catch (const ProjectError&) {
                // The database has taken the whole transaction back already (a full disk, an
                // I/O error): the unit's own failure is the one to report.
            }
            throw;
        }
    }

    sqlite3* db;
    // beginTransaction calls not yet matched by an end; 0 means no transaction was begun through
    // them.
    int transactionDepth = 0;
    StatementCache statements;
    ProjectDataCache cache;
    // Covers the whole cache, floors included, while floorsLoaded vouches for the floors alone.
    bool loaded = false;
    bool floorsLoaded = false;
    WorkSegmentCopy segments;
    bool segmentsLoaded = false;
    // Compared by callers to see whether data may have changed. It can move several times in one
    // call (setAttributes with three attributes moves it three times) and moves on a rollback too,
    // so a difference is a hint to read again, not a count of writes.
    std::uint64_t generation;
    // Gathers names for the life of the object; a rollback does not take any out.
    std::set<std::string> tablesWritten;
    std::string lastWritten; // the table of the last row written, in tablesWritten
};

namespace {

// In milliseconds: a statement that meets a lock is retried for up to 3 seconds before SQLite
// reports it busy.
constexpr int kBusyTimeoutMs = 3000;

// Returns an open connection that the caller must close or hand on; on failure it closes what was
// opened and throws.
sqlite3* openConnection(const fs::path& file, int flags)
{
    sqlite3* db = nullptr;
    // No lock of the connection's own: a project, its copies and its statements are used by one
    // thread at a time, and SQLite would otherwise take a lock on every bind and step.
    if (sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the message must be read
        // from it before it is closed. The handle is null when there was no memory for it, and
        // closing null does nothing.
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw ProjectError("cannot open project database " + file.string() + ": " + message);
    }
    // Errors then carry the extended codes, which tell more than the primary code in their low
    // byte.
    sqlite3_extended_result_codes(db, 1);
    // Another program's write ends in a moment: wait for it before calling the project locked.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return db;
}

// Gives nullopt when the key has no row. A missing meta table is an error instead, which
// checkedSchemaVersion relies on to recognise a foreign file.
std::optional<std::wstring> metaValue(sqlite3* db, const wchar_t* key)
{
    SqliteStatement st(db, "SELECT value FROM meta WHERE key = ?");
    st.bind(1, std::wstring(key));
    if (!st.step())
        return std::nullopt;
    return st.columnText(0);
}

// Db is the raw connection while a project is being opened or created, and the statement cache in
// the setters of the current floor and component.
template <class Db>
void setMetaValue(Db& db, const wchar_t* key, const std::wstring& value)
{
    SqliteStatement st(db, "INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)");
    st.bind(1, std::wstring(key)).bind(2, value).run();
}

// The schema version of an opened file; throws when the file is no project database of ours.
int checkedSchemaVersion(sqlite3* db, const fs::path& file)
{
    std::optional<std::wstring> version;
    try {
        // A file that is no database, or has no meta table, fails here and is reported as not
        // being a project. A file locked by another program fails here too, but may well be a
        // project, so that error passes on unchanged.
        version = metaValue(db, L"schema_version");
    } catch (const ProjectError& e) {
        if (heldByAnother(db))
            throw;
        throw ProjectError("not a project database: " + file.string() + " (" + e.what() + ")");
    }
    if (!version)
        throw ProjectError("not a project database: " + file.string() + " (no schema version)");
    // Stays 0 when the text does not start with a number or the number overflows an int; the range
    // check below then refuses it as version 0.
    int number = 0;
    try {
        number = std::stoi(*version);
    } catch (const std::exception&) {
    }
    // Older versions pass, since open upgrades them; a version above kSchemaVersion comes from a
    // newer build whose tables this one does not know.
    if (number < 1 || number > ProjectDb::kSchemaVersion)
        throw ProjectError("project database " + file.string() + " has schema version " +
                           std::to_string(number) + ", this build reads up to " +
                           std::to_string(ProjectDb::kSchemaVersion));
    return number;
}

// The first column of the first row, or nullopt when the query finds none; further rows are not
// looked at.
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

// Defined here, where Impl is a complete type, because unique_ptr needs that to delete it.
ProjectDb::~ProjectDb() = default;

std::unique_ptr<ProjectDb> ProjectDb::open(const fs::path& folder)
{
    fs::path file = folder / kFileName;
    // The error code form does not throw: a path that cannot be examined counts as having no
    // database.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw ProjectError("no project database in " + folder.string() + " (" + kFileName +
                           " is missing)");
    // Without the CREATE flag a file that vanishes after the check gives an error instead of a new
    // empty database.
    sqlite3* db = openConnection(file, SQLITE_OPEN_READWRITE);
    // The project takes the connection over before anything else can throw, so a failed version
    // check or upgrade closes it through the destructor.
    std::unique_ptr<ProjectDb> project(new ProjectDb(folder, db));
    int version = checkedSchemaVersion(db, file);
    execSql(db, "PRAGMA foreign_keys = ON");
    if (version < kSchemaVersion) {
        project->m_impl->asOneUnit([db, version] {
            // The entry at index n lifts version n + 1 to n + 2. A file of version 2 with
            // kSchemaVersion 4 runs indexes 1 and 2, that is 2 to 3 and then 3 to 4.
            for (int step = version - 1; step < kSchemaVersion - 1; ++step)
                execSql(db, kSchemaUpgradeSql[step]);
            // Written in the same unit as the steps, so an upgrade that fails midway leaves the
            // old tables together with the old version number, and the next open starts over.
            setMetaValue(db, L"schema_version", std::to_wstring(kSchemaVersion));
            return 0;
        });
    }
    return project;
}

std::unique_ptr<ProjectDb> ProjectDb::create(const fs::path& folder)
{
    fs::path file = folder / kFileName;
    std::error_code ec;
    if (fs::exists(file, ec))
        throw ProjectError("a project database already exists: " + file.string());
    // An existing folder is no error here; the check of ec concerns folders that could not be
    // made.
    fs::create_directories(folder, ec);
    if (ec)
        throw ProjectError("cannot create project folder " + folder.string() + ": " +
                           ec.message());
    sqlite3* db = openConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    std::unique_ptr<ProjectDb> project(new ProjectDb(folder, db));
    execSql(db, "PRAGMA foreign_keys = ON");
    // Tables and version number are written together, so no file is left with tables but without
    // the version that open demands.
    project->m_impl->asOneUnit([db] {
        execSql(db, kProjectSchemaSql);
        setMetaValue(db, L"schema_version", std::to_wstring(kSchemaVersion));
        return 0;
    });
    // With loaded set, written() returns the empty cache and the writes that follow fill it. The
    // floors are covered by loaded as well, so floorsLoaded may stay false.
    project->m_impl->loaded = project->m_impl->segmentsLoaded = true; // nothing to read yet
    return project;
}

// Runs the caller's SQL and gives the cells as text, with nullopt for NULL. False means failure
// and leaves both outputs empty; true with no rows means the query found nothing. SQL after the
// first statement is not run.
bool ProjectDb::readQuery(const char* sql, std::vector<std::wstring>& columns,
                          std::vector<std::vector<std::optional<std::wstring>>>& rows) const
{
    columns.clear();
    rows.clear();
    // One use per setting: the flag is lowered before the failure is returned, so the query after
    // this one runs normally.
    if (failNextQuery()) {
        failNextQuery() = false;
        return false;
    }
    // Stays null for a failed prepare, but also for empty SQL, which SQLite prepares without an
    // error; hence the separate test of stmt before it is asked whether it is read-only.
    // Finalizing null does nothing.
    sqlite3_stmt* stmt = nullptr;
    // Only a query that reads: a write here would pass by the in-memory copy and the generation.
    if (sqlite3_prepare_v2(m_impl->db, sql, -1, &stmt, nullptr) != SQLITE_OK || !stmt ||
        !sqlite3_stmt_readonly(stmt)) {
        sqlite3_finalize(stmt);
        return false;
    }
    int count = sqlite3_column_count(stmt);
    // Names come from the prepared statement, so the columns are filled even if no row follows.
    for (int i = 0; i < count; ++i)
        columns.push_back(fromUtf8(sqlite3_column_name(stmt, i)));
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::optional<std::wstring>>& row = rows.emplace_back();
        for (int i = 0; i < count; ++i) {
            // The text belongs to SQLite and lasts until the next step or the finalize, so it is
            // converted right away.
            const unsigned char* text = sqlite3_column_text(stmt, i);
            if (text)
                row.emplace_back(fromUtf8(reinterpret_cast<const char*>(text)));
            else
                row.emplace_back(std::nullopt);
        }
    }
    sqlite3_finalize(stmt);
    // The loop also ends on an error after some rows were read; these are dropped so that a
    // partial result is not taken for a whole one.
    if (rc != SQLITE_DONE) {
        columns.clear();
        rows.clear();
        return false;
    }
    return true;
}

// Returns a reference so that a caller can set it to true. There is one flag for the process, not
// one per project, so the next readQuery on whichever project takes it.
bool& ProjectDb::failNextQuery()
{
    static bool fail = false;
    return fail;
}

// Asks the database each time and throws under the same conditions as open.
int ProjectDb::schemaVersion() const
{
    return checkedSchemaVersion(m_impl->db, m_folder / kFileName);
}

std::uint64_t ProjectDb::dataGeneration() const { return m_impl->generation; }

// A copy in alphabetical order, which later writes do not change.
std::vector<std::string> ProjectDb::tablesWritten() const
{
    return {m_impl->tablesWritten.begin(), m_impl->tablesWritten.end()};
}

int ProjectDb::addFloor(const FloorRecord& floor)
{
    // NULLIF turns id 0 into NULL, for which SQLite picks a new row id: 0 asks for a fresh id,
    // while 7 is stored as 7.
    SqliteStatement st(m_impl->statements,
                       "INSERT INTO floors (id, name, ord, storey_height, base_elevation, show_id, "
                       "storey_count, drawing) VALUES (NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ?)");
    st.bind(1, floor.id).bind(2, floor.name).bind(3, floor.order).bind(4, floor.storeyHeight);
    st.bind(5, floor.baseElevation).bind(6, floor.showId).bind(7, floor.storeyCount);
    st.bind(8, floor.drawing).run();
    // Taken straight after the insert, as a further insert on this connection would change it. It
    // is the chosen id, or the given one if the record had one.
    const int id = static_cast<int>(sqlite3_last_insert_rowid(m_impl->db));
    // The floor is read back rather than copied from the record, so the copy has the assigned id
    // and the values as the table holds them.
    if (ProjectDataCache* data = m_impl->floorsWritten())
        data->reloadFloor(m_impl->statements, id);
    m_impl->wrote();
    return id;
}

// Served from the in-memory copy: a whole-floor job asks for its floor once per member.
std::optional<FloorRecord> ProjectDb::floor(int floorId) const
{
    // The caller gets its own copy of the record, which later writes do not touch; an unknown id
    // gives nullopt.
    const FloorRecord* found = m_impl->floorData().floor(floorId);
    return found ? std::optional<FloorRecord>(*found) : std::nullopt;
}

std::vector<FloorRecord> ProjectDb::floors() const { return m_impl->floorData().floors(); }

int ProjectDb::addComponent(const ComponentRecord& component)
{
    SqliteStatement st(m_impl->statements, "INSERT INTO components (id, type, floor_id, name, remark) "
                                           "VALUES (NULLIF(?, 0), ?, ?, ?, ?)");
    st.bind(1, component.id).bind(2, component.type).bind(3, component.floorId);
    st.bind(4, component.name).bind(5, component.remark).run();
    // The caller's record may have id 0, so the copy in memory gets the id the database assigned.
    ComponentRecord added = component;
    added.id = static_cast<int>(sqlite3_last_insert_rowid(m_impl->db));
    if (ProjectDataCache* data = m_impl->written())
        data->putComponent(added);
    m_impl->wrote();
    return added.id;
}

int ProjectDb::addComponent(const ComponentRecord& component,
                            const std::vector<AttributeRecord>& attributes,
                            const std::vector<VectorParmRecord>& vectorParms)
{
    // If an attribute or parameter fails, the component goes as well, so none is left half filled.
    // The attributes go through setAttribute, which passes on the value but not the record's
    // invalid-value message.
    return m_impl->asOneUnit([&] {
        int comId = addComponent(component);
        for (const AttributeRecord& attribute : attributes)
            setAttribute(comId, attribute.group, attribute.name, attribute.value);
        for (const VectorParmRecord& parm : vectorParms)
            setVectorParm(comId, parm);
        return comId;
    });
}

std::optional<int> ProjectDb::findComponentByName(const std::wstring& name, int type, int floorId) const
{
    // The lowest id wins where several components match. INDEXED BY makes SQLite refuse the
    // statement if that index is absent or unusable, so a schema change must keep the index by
    // this name; componentIdsOfType depends on its own index in the same way.
    SqliteStatement st(m_impl->statements, "SELECT id FROM components INDEXED BY components_name_type_floor "
                                           "WHERE name = ? AND type = ? AND floor_id = ? ORDER BY id LIMIT 1");
    st.bind(1, name).bind(2, type).bind(3, floorId);
    if (!st.step())
        return std::nullopt;
    return st.columnInt(0);
}

std::vector<int> ProjectDb::componentIdsOfType(int type) const
{
    SqliteStatement st(m_impl->statements,
                       "SELECT id FROM components INDEXED BY components_type WHERE type = ? ORDER BY id");
    st.bind(1, type);
    std::vector<int> ids;
    while (st.step())
        ids.push_back(st.columnInt(0));
    return ids;
}

std::optional<ComponentRecord> ProjectDb::component(int comId) const
{
    const ComponentRecord* found = m_impl->data().component(comId);
    return found ? std::optional<ComponentRecord>(*found) : std::nullopt;
}

std::vector<ComponentRecord> ProjectDb::components() const { return m_impl->data().components(); }

// Points into the cache and spares the copy that component() makes. Do not keep it across a write:
// a removal or a rollback makes the cache load anew. Null for an unknown id.
const ComponentRecord* ProjectDb::findComponent(int comId) const { return m_impl->data().component(comId); }

int ProjectDb::copyComponent(int comId, int type, int floorId, const std::wstring& name)
{
    // Held by value, because the insert below changes the cache it came from. An unknown source
    // gives -1 and writes nothing.
    std::optional<ComponentRecord> source = component(comId);
    if (!source)
        return -1;
    return m_impl->asOneUnit([&] {
        ComponentRecord copy = *source;
        // Id 0 makes addComponent assign a new one; type, floor and name come from the caller, so
        // the remark is what remains of the source's own row.
        copy.id = 0;
        copy.type = type;
        copy.floorId = floorId;
        copy.name = name;
        int newId = addComponent(copy);
        // Copied inside the database, which carries the invalid messages along; setAttribute would
        // leave them behind.
        SqliteStatement attrs(m_impl->statements,
                              "INSERT INTO component_attributes (component_id, grp, name, value, invalid_msg) "
                              "SELECT ?, grp, name, value, invalid_msg FROM component_attributes "
                              "WHERE component_id = ?");
        attrs.bind(1, newId).bind(2, comId).run();
        SqliteStatement vectors(m_impl->statements,
                                "INSERT INTO vector_parms (component_id, name, value, data_type) "
                                "SELECT ?, name, value, data_type FROM vector_parms "
                                "WHERE component_id = ?");
        vectors.bind(1, newId).bind(2, comId).run();
        // The INSERT from SELECT went past the cache, so the new component's attributes are read
        // back. The vector parameters are not held in memory and need no such step.
        if (ProjectDataCache* data = m_impl->written())
            data->reloadAttributes(m_impl->statements, newId);
        // addComponent has moved the generation already, but the attributes and vector parameters
        // came after it.
        m_impl->wrote();
        return newId;
    });
}

bool ProjectDb::removeComponent(int comId)
{
    if (!findComponent(comId))
        return false;
    m_impl->asOneUnit([&] {
        // Attributes and vector parameters refer to the component and go before it, the order that
        // enforced foreign keys call for.
        for (const char* sql : {"DELETE FROM component_attributes WHERE component_id = ?",
                                "DELETE FROM vector_parms WHERE component_id = ?", "DELETE FROM components WHERE id = ?"}) {
            SqliteStatement st(m_impl->statements, sql);
            st.bind(1, comId).run();
        }
        return 0;
    });
    // The copy reads the project anew rather than dropping the component's rows one by one.
    m_impl->loaded = m_impl->floorsLoaded = false;
    // The flags were just lowered, so this call reads the project anew at once. The current
    // component is kept in meta, which the deletes did not touch, so it can still name the removed
    // id and is set to -1.
    if (currentComponent() == comId)
        setCurrentComponent(-1);
    m_impl->wrote();
    return true;
}

void ProjectDb::setComponentRemark(int comId, const std::wstring& remark)
{
    SqliteStatement st(m_impl->statements, "UPDATE components SET remark = ? WHERE id = ?");
    st.bind(1, remark).bind(2, comId).run();
    ProjectDataCache* data = m_impl->written();
    // The cache hands out const records, so the remark is changed in a copy that is put back. An
    // unknown id updates no row and adds nothing here, though the generation still moves.
    if (const ComponentRecord* found = data ? data->component(comId) : nullptr) {
        ComponentRecord changed = *found;
        changed.remark = remark;
        data->putComponent(changed);
    }
    m_impl->wrote();
}

std::optional<std::wstring> ProjectDb::attribute(int comId, const std::wstring& group,
                                                 const std::wstring& name) const
{
    // The group must match exactly; an empty group asks for the component's own attributes.
    const std::wstring* found = m_impl->data().attribute(comId, group, name);
    return found ? std::optional<std::wstring>(*found) : std::nullopt;
}

std::optional<std::wstring> ProjectDb::attributeAnyGroup(int comId, const std::wstring& name) const
{
    const std::wstring* found = m_impl->data().attributeAnyGroup(comId, name);
    return found ? std::optional<std::wstring>(*found) : std::nullopt;
}

const std::wstring* ProjectDb::findAttribute(int comId, const std::wstring& name) const
{
    // Points at the text inside the cache, without the copy attributeAnyGroup makes, so it must
    // not be kept across a write. Null when no group has the name.
    return m_impl->data().attributeAnyGroup(comId, name);
}

std::vector<std::pair<std::wstring, std::wstring>>
ProjectDb::attributes(int comId, const std::wstring& group) const
{
    return m_impl->data().attributes(comId, group);
}

void ProjectDb::setAttribute(int comId, const std::wstring& group, const std::wstring& name,
                             const std::wstring& value)
{
    // Updates the row in place on a conflict. INSERT OR REPLACE would delete it first and lose its
    // invalid_msg, which this call means to leave alone.
    SqliteStatement st(m_impl->statements, "INSERT INTO component_attributes "
                                           "(component_id, grp, name, value) VALUES (?, ?, ?, ?) "
                                           "ON CONFLICT (component_id, grp, name) "
                                           "DO UPDATE SET value = excluded.value");
    st.bind(1, comId).bind(2, group).bind(3, name).bind(4, value).run();
    if (ProjectDataCache* data = m_impl->written())
        data->putAttribute(comId, {group, name, value});
    m_impl->wrote();
}

void ProjectDb::setAttributeRows(int comId, const std::vector<AttributeRecord>& rows)
{
    // Unlike setAttribute this overwrites the message too. Each row reaches the cache before the
    // unit is complete; if a later one fails, asOneUnit forgets the cache and with it the rows
    // that were undone.
    m_impl->asOneUnit([&] {
        for (const AttributeRecord& row : rows) {
            SqliteStatement st(m_impl->statements, "INSERT INTO component_attributes "
                                                   "(component_id, grp, name, value, invalid_msg) VALUES (?, ?, ?, ?, ?) "
                                                   "ON CONFLICT (component_id, grp, name) DO UPDATE SET "
                                                   "value = excluded.value, invalid_msg = excluded.invalid_msg");
            st.bind(1, comId).bind(2, row.group).bind(3, row.name).bind(4, row.value).bind(5, row.invalidMsg).run();
            if (ProjectDataCache* data = m_impl->written())
                data->putAttributeRow(comId, row);
            m_impl->wrote();
        }
        return 0;
    });
}

std::vector<AttributeRecord> ProjectDb::allAttributes(int comId) const
{
    return m_impl->data().allAttributes(comId);
}

void ProjectDb::setAttributes(int comId, const std::vector<AttributeRecord>& attributes)
{
    // Without the unit, and outside a transaction, each setAttribute would commit by itself and a
    // failure midway would leave the first ones written.
    m_impl->asOneUnit([&] {
        for (const AttributeRecord& attribute : attributes)
            setAttribute(comId, attribute.group, attribute.name, attribute.value);
        return 0;
    });
}

std::optional<std::wstring> ProjectDb::vectorParm(int comId, const std::wstring& name) const
{
    // Asked of the database each time, as the cache does not hold vector parameters; their writes
    // therefore just move the generation.
    SqliteStatement st(m_impl->statements,
                       "SELECT value FROM vector_parms WHERE component_id = ? AND name = ?");
    st.bind(1, comId).bind(2, name);
    return singleText(st);
}

std::vector<VectorParmRecord> ProjectDb::vectorParms(int comId) const
{
    // Row id order is the order of first writing, and setVectorParm keeps a changed parameter in
    // its place by updating the row instead of replacing it.
    SqliteStatement st(m_impl->statements, "SELECT name, value, data_type FROM vector_parms "
                                           "WHERE component_id = ? ORDER BY rowid");
    st.bind(1, comId);
    std::vector<VectorParmRecord> out;
    while (st.step())
        out.push_back({st.columnText(0), st.columnText(1), st.columnInt(2)});
    return out;
}

void ProjectDb::setVectorParm(int comId, const VectorParmRecord& parm)
{
    SqliteStatement st(m_impl->statements,
                       "INSERT INTO vector_parms (component_id, name, value, data_type) "
                       "VALUES (?, ?, ?, ?) ON CONFLICT (component_id, name) "
                       "DO UPDATE SET value = excluded.value, "
                       "data_type = excluded.data_type");
    st.bind(1, comId).bind(2, parm.name).bind(3, parm.value).bind(4, parm.dataType).run();
    m_impl->wrote();
}

void ProjectDb::setVectorParms(int comId, const std::vector<VectorParmRecord>& parms)
{
    // Parameters not in the list stay as they are; replaceVectorParms is the call that removes
    // them.
    m_impl->asOneUnit([&] {
        for (const VectorParmRecord& parm : parms)
            setVectorParm(comId, parm);
        return 0;
    });
}

void ProjectDb::replaceVectorParms(int comId, const std::vector<VectorParmRecord>& parms)
{
    m_impl->asOneUnit([&] {
        SqliteStatement st(m_impl->statements, "DELETE FROM vector_parms WHERE component_id = ?");
        st.bind(1, comId).run();
        // Needed for an empty list: the loop below then writes nothing, yet the parameters have
        // been deleted.
        m_impl->wrote();
        for (const VectorParmRecord& parm : parms)
            setVectorParm(comId, parm);
        return 0;
    });
}

std::vector<DefaultParmRecord> ProjectDb::defaultParms(int comType) const
{
    // An empty list is a kept answer as well, so a type without default parameters is queried
    // once; null means not read yet.
    if (const std::vector<DefaultParmRecord>* kept = m_impl->data().defaultParms(comType))
        return *kept;
    SqliteStatement st(m_impl->statements, "SELECT name, caption, value, hide, input_mode FROM "
                                           "default_parms WHERE component_type = ? ORDER BY ord");
    st.bind(1, comType);
    std::vector<DefaultParmRecord> out;
    while (st.step())
        out.push_back({st.columnText(0), st.columnText(1), st.columnText(2),
                       st.columnInt(3) != 0, st.columnText(4)});
    m_impl->data().putDefaultParms(comType, out);
    return out;
}

void ProjectDb::addDefaultParm(int comType, const DefaultParmRecord& parm)
{
    // The new row is placed after the type's existing ones: with three rows at 0, 1 and 2 the
    // count gives 3. ?1 stands in two places but is bound once.
    SqliteStatement st(m_impl->statements,
                       "INSERT INTO default_parms (component_type, ord, name, caption, value, "
                       "hide, input_mode) VALUES (?1, (SELECT COUNT(*) FROM default_parms WHERE "
                       "component_type = ?1), ?2, ?3, ?4, ?5, ?6)");
    st.bind(1, comType).bind(2, parm.name).bind(3, parm.caption).bind(4, parm.value);
    st.bind(5, parm.hide ? 1 : 0).bind(6, parm.inputMode).run();
    m_impl->wrote();
    // The kept list is dropped rather than extended, and the next defaultParms call reads it back
    // in order.
    if (ProjectDataCache* data = m_impl->written())
        data->forgetDefaultParms(comType);
}

std::optional<LayerInfoRecord> ProjectDb::layerInfo(int comType) const
{
    const LayerInfoRecord* found = m_impl->data().layerInfo(comType);
    return found ? std::optional<LayerInfoRecord>(*found) : std::nullopt;
}

void ProjectDb::setLayerInfo(const LayerInfoRecord& info)
{
    // Replaces the whole row of the component type, so every field of the record must be filled,
    // not just the changed one.
    SqliteStatement st(m_impl->statements,
                       "INSERT OR REPLACE INTO layer_info (component_type, layer, "
                       "color, control_mode, linetype, color3d) VALUES (?, ?, ?, ?, ?, ?)");
    st.bind(1, info.componentType).bind(2, info.layer).bind(3, info.color);
    st.bind(4, info.controlMode).bind(5, info.linetype).bind(6, info.color3d).run();
    if (ProjectDataCache* data = m_impl->written())
        data->putLayerInfo(info);
    m_impl->wrote();
}

std::optional<int> ProjectDb::floorBgMode(int floorId, int comType) const
{
    // Nullopt tells a pair with no stored mode from one whose mode is 0.
    SqliteStatement st(m_impl->statements, "SELECT mode FROM floor_bg_mode "
                                           "WHERE floor_id = ? AND component_type = ?");
    st.bind(1, floorId).bind(2, comType);
    if (!st.step())
        return std::nullopt;
    return st.columnInt(0);
}

void ProjectDb::setFloorBgMode(int floorId, int comType, int mode)
{
    SqliteStatement st(m_impl->statements, "INSERT OR REPLACE INTO floor_bg_mode "
                                           "(floor_id, component_type, mode) VALUES (?, ?, ?)");
    st.bind(1, floorId).bind(2, comType).bind(3, mode).run();
    m_impl->wrote();
}

std::optional<std::wstring> ProjectDb::projectInfo(const std::wstring& name) const
{
    SqliteStatement st(m_impl->statements, "SELECT value FROM project_info WHERE name = ?");
    st.bind(1, name);
    return singleText(st);
}

void ProjectDb::setProjectInfo(const std::wstring& name, const std::wstring& value)
{
    SqliteStatement st(m_impl->statements,
                       "INSERT OR REPLACE INTO project_info (name, value) VALUES (?, ?)");
    st.bind(1, name).bind(2, value).run();
    m_impl->wrote();
}

void ProjectDb::beginTransaction()
{
    // The first of nested calls opens the transaction and the others just count. IMMEDIATE takes
    // the write lock now, so another program's write is met here and not in the middle of the
    // work.
    if (m_impl->transactionDepth++ == 0)
        execSql(m_impl->db, "BEGIN IMMEDIATE");
}

void ProjectDb::endTransaction()
{
    // Without an open transaction the call does nothing. At depth 2 it counts down to 1 and
    // returns; at depth 1 it reaches 0 and commits.
    if (m_impl->transactionDepth == 0 || --m_impl->transactionDepth > 0)
        return;
    try {
        execSql(m_impl->db, "COMMIT");
    } catch (const ProjectError&) {
        // A COMMIT that fails, on a lock for instance, can leave the transaction open in SQLite
        // while the depth is already 0, so it is rolled back to bring the two into line.
        try {
            execSql(m_impl->db, "ROLLBACK");
        } catch (const ProjectError&) {
            // SQLite may have rolled back already.
        }
        // The copies took in the writes of the transaction as they were made, so they go with it,
        // and the new generation tells readers to ask again. The caller still gets the commit's
        // own error.
        m_impl->forgetCopies();
        m_impl->wrote();
        throw;
    }
}

void ProjectDb::rollBackTransaction()
{
    if (m_impl->transactionDepth == 0)
        return;
    // Undoes the whole transaction, however deep the call. The end calls of the outer levels then
    // find depth 0 and do nothing.
    m_impl->transactionDepth = 0;
    try {
        execSql(m_impl->db, "ROLLBACK");
    } catch (const ProjectError&) {
        // SQLite may have rolled back already.
    }
    // Runs even if the ROLLBACK reported an error, because the copies may hold writes that are
    // gone either way.
    m_impl->forgetCopies();
    m_impl->wrote();
}

int ProjectDb::currentFloor() const { return m_impl->data().currentFloor; }

void ProjectDb::setCurrentFloor(int floorId)
{
    // Kept in meta as text beside the schema version, so the choice survives closing the project.
    setMetaValue(m_impl->statements, L"current_floor", std::to_wstring(floorId));
    if (ProjectDataCache* data = m_impl->written())
        data->currentFloor = floorId;
    m_impl->wrote();
}

int ProjectDb::currentComponent() const { return m_impl->data().currentComponent; }

void ProjectDb::setCurrentComponent(int comId)
{
    setMetaValue(m_impl->statements, L"current_component", std::to_wstring(comId));
    if (ProjectDataCache* data = m_impl->written())
        data->currentComponent = comId;
    m_impl->wrote();
}

std::optional<WorkSegRecord> ProjectDb::workSegment(int comId, const std::wstring& handle, int ruleId) const
{
    // The first of these segment reads loads the work segments into memory; it does not cause the
    // general project data to be loaded.
    return m_impl->segmentData().find(comId, handle, ruleId);
}

std::vector<WorkSegRecord> ProjectDb::workSegments(int comId, const std::wstring& handle) const
{
    return m_impl->segmentData().ofMember(comId, handle);
}

std::vector<WorkSegRecord> ProjectDb::workSegmentsOfComponent(int comId, int exceptRuleId) const
{
    return m_impl->segmentData().ofComponent(comId, exceptRuleId);
}

std::vector<std::wstring> ProjectDb::workSegmentHandles(int comId, int ruleId) const
{
    return m_impl->segmentData().handles(comId, ruleId);
}

bool ProjectDb::hasWorkSegmentsUnder(int comId, int ruleId) const
{
    return m_impl->segmentData().hasRule(comId, ruleId);
}

bool ProjectDb::hasWorkSegment(int comId, const std::wstring& handle, int ruleId) const
{
    return m_impl->segmentData().has(comId, handle, ruleId);
}

void ProjectDb::setWorkSegment(const WorkSegRecord& record)
{
    SqliteStatement st(m_impl->statements,
                       "INSERT OR REPLACE INTO work_segments (component_id, handle, rule_id, segment_id, forced) "
                       "VALUES (?, ?, ?, ?, ?)");
    st.bind(1, record.comId).bind(2, record.handle).bind(3, record.ruleId);
    st.bind(4, record.segComId).bind(5, record.forced).run();
    // Follows the insert, so a statement that throws leaves the copy as it was.
    if (WorkSegmentCopy* segments = m_impl->segmentsWritten())
        segments->put(record);
    m_impl->wrote();
}

void ProjectDb::setWorkSegments(const std::vector<WorkSegRecord>& records)
{
    // Rows go in statements of many rows: SQLite spends more on a statement than on a row.
    constexpr std::size_t kRows = 64;
    // Built once and reused, so the text is the same for each batch. It has 64 groups of 5
    // parameters, 320 in all, which SQLite's limit on parameters per statement must allow.
    static const std::string manyRows = [] {
        std::string sql = "INSERT OR REPLACE INTO work_segments (component_id, handle, rule_id, segment_id, forced) "
                          "VALUES (?, ?, ?, ?, ?)";
        for (std::size_t row = 1; row < kRows; ++row)
            sql += ", (?, ?, ?, ?, ?)";
        return sql;
    }();
    // Returns before the unit, so an empty list does not move the generation.
    if (records.empty())
        return;
    m_impl->asOneUnit([&] {
        // The statement's handle texts, bound in place: they stay as they are until it has run.
        std::vector<std::string> handles(kRows);
        std::size_t at = 0;
        // With 130 records two statements take 0 to 127, and the last two are written singly
        // below. at never passes the size, so the unsigned subtraction cannot wrap.
        for (; records.size() - at >= kRows; at += kRows) {
            SqliteStatement st(m_impl->statements, manyRows.c_str());
            for (std::size_t row = 0; row < kRows; ++row) {
                const WorkSegRecord& record = records[at + row];
                // Parameters count from 1 across the whole statement: row 2 has first 10 and binds
                // 11 to 15.
                const int first = static_cast<int>(row * 5);
                handles[row] = toUtf8(record.handle);
                st.bind(first + 1, record.comId).bindUtf8(first + 2, handles[row]).bind(first + 3, record.ruleId);
                st.bind(first + 4, record.segComId).bind(first + 5, record.forced);
            }
            // Must come before the handles are moved into the copy, as the statement reads their
            // text in place. The next batch fills the emptied strings again.
            st.run();
            // A unit that fails later forgets the copy.
            if (WorkSegmentCopy* segments = m_impl->segmentsWritten())
                for (std::size_t row = 0; row < kRows; ++row)
                    segments->put(records[at + row], std::move(handles[row]));
        }
        // Fewer than 64 remain, too few for the fixed statement text.
        for (; at < records.size(); ++at)
            setWorkSegment(records[at]);
        return 0;
    });
    // The batches do not move the generation themselves; just the single writes of the remainder
    // do.
    m_impl->wrote();
}

void ProjectDb::replaceWorkSegOrder(const std::vector<std::pair<int, int>>& order)
{
    // Delete and inserts form one unit, so a failure brings the old order back instead of leaving
    // a part of the new one. An empty list clears the order.
    m_impl->asOneUnit([&] {
        SqliteStatement(m_impl->statements, "DELETE FROM work_segment_order").run();
        for (const auto& [segment, position] : order) {
            SqliteStatement st(m_impl->statements,
                               "INSERT OR REPLACE INTO work_segment_order (segment_id, ord) VALUES (?, ?)");
            st.bind(1, segment).bind(2, position).run();
        }
        return 0;
    });
    m_impl->wrote();
}

std::vector<std::pair<int, int>> ProjectDb::workSegOrder() const
{
    // Sorted by segment id, not by position; a caller that wants the working order has to sort by
    // the second number.
    SqliteStatement st(m_impl->statements, "SELECT segment_id, ord FROM work_segment_order ORDER BY segment_id");
    std::vector<std::pair<int, int>> order;
    while (st.step())
        order.emplace_back(st.columnInt(0), st.columnInt(1));
    return order;
}

std::vector<SgdLbRuleRecord> ProjectDb::sgdLbRules() const
{
    // Row id order, which gives the rules back as they were added.
    SqliteStatement st(m_impl->statements, "SELECT comtype, parmid, sgdlb FROM calrule_sgdlb ORDER BY rowid");
    std::vector<SgdLbRuleRecord> rules;
    while (st.step())
        rules.push_back({st.columnInt(0), st.columnInt(1), st.columnText(2)});
    return rules;
}

void ProjectDb::addSgdLbRule(const SgdLbRuleRecord& rule)
{
    // The record's ruleId goes into the column parmid and its category into sgdlb, matching the
    // order in which sgdLbRules reads them.
    SqliteStatement st(m_impl->statements, "INSERT INTO calrule_sgdlb (comtype, parmid, sgdlb) VALUES (?, ?, ?)");
    st.bind(1, rule.comType).bind(2, rule.ruleId).bind(3, rule.category).run();
    m_impl->wrote();
}

} // namespace tessarel::suite
