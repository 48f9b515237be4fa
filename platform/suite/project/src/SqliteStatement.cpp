/*
 * Wraps SQLite's prepare, bind, step and column calls so that failures surface as ProjectError. A
 * statement is either prepared for one object and finalized with it, or borrowed from a
 * StatementCache and handed back on destruction. Cached statements sit in lists keyed by their SQL
 * text, and a borrowed one is out of its list while in use. The cache therefore has to outlive the
 * statements borrowed from it.
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

#include <limits>
#include <string_view>

#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

namespace tessarel::suite {

bool heldByAnother(sqlite3* db)
{
    // The low byte is the primary result code; extended codes add detail above it.
    // SQLITE_BUSY_SNAPSHOT, for example, is 517, and 517 & 0xff gives 5, SQLITE_BUSY.
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

namespace {

// Reads the connection's latest error, so it has to be called before another SQLite call on that
// connection replaces it.
[[noreturn]] void fail(sqlite3* db, const char* what)
{
    if (heldByAnother(db))
        throw ProjectError(std::string("project database: another program holds the project (") + sqlite3_errmsg(db) +
                           ")");
    throw ProjectError(std::string("project database: ") + what + ": " + sqlite3_errmsg(db));
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : m_db(db)
{
    // A throwing constructor skips the destructor, but nothing leaks: SQLite sets the statement to
    // null when preparing fails.
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        fail(db, "prepare");
}

SqliteStatement::SqliteStatement(StatementCache& cache, const char* sql)
    : m_db(cache.db()), m_cache(&cache), m_stmt(cache.take(sql))
{
}

SqliteStatement::~SqliteStatement()
{
    if (!m_cache) {
        sqlite3_finalize(m_stmt);
        return;
    }
    // Resetting ends the statement's hold on the database but keeps its bindings, so they are
    // cleared separately. Otherwise the next borrower could run with old values, or with a
    // bindUtf8 pointer to text that is gone.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_cache->giveBack(m_stmt);
}

SqliteStatement& SqliteStatement::bind(int index, int value)
{
    if (sqlite3_bind_int(m_stmt, index, value) != SQLITE_OK)
        fail(m_db, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::bindUtf8(int index, std::string_view utf8)
{
    if (sqlite3_bind_text(m_stmt, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_STATIC) != SQLITE_OK)
        fail(m_db, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::wstring& value)
{
    std::string utf8 = toUtf8(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, since utf8 is destroyed on return.
    if (sqlite3_bind_text(m_stmt, index, utf8.data(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        fail(m_db, "bind");
    return *this;
}

bool SqliteStatement::step()
{
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        ++m_row;
        return true;
    }
    if (rc == SQLITE_DONE)
        return false;
    fail(m_db, "step");
}

void SqliteStatement::run()
{
    // Continues until SQLite reports the end, discarding rows if the statement yields them.
    while (step()) {
    }
}

int SqliteStatement::columnInt(int column) const
{
    // The type is checked first because SQLite would otherwise convert silently, turning NULL into
    // 0. A stored 2147483648 passes this check but not the range check, and ends in the throw.
    if (sqlite3_column_type(m_stmt, column) == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(m_stmt, column);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    }
    throw ProjectError(wrongKind(column, "a whole number of 32 bits"));
}

std::string SqliteStatement::wrongKind(int column, const char* expected) const
{
    auto name = [](const char* text) { return std::string(text ? text : "?"); };
    std::string row = "row " + std::to_string(m_row);
    // The row is named by its id when the first column comes from a column called id, otherwise by
    // its position. A query starting with component_id reports "row 3" on its third row.
    const char* firstOrigin = sqlite3_column_origin_name(m_stmt, 0);
    if (column != 0 && firstOrigin && std::string(firstOrigin) == "id" &&
        sqlite3_column_type(m_stmt, 0) == SQLITE_INTEGER)
        row = "row with id " + std::to_string(sqlite3_column_int64(m_stmt, 0));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // Built by appends: GCC 12's -Wrestrict misreads a literal + temporary string at -O2.
    std::string value = "NULL";
    if (text)
        value = std::string(1, '"').append(std::string_view(text).substr(0, 40)).append(1, '"');
    return "project database: table " + name(sqlite3_column_table_name(m_stmt, column)) + ", " + row + ", column " +
           name(sqlite3_column_origin_name(m_stmt, column)) + ": " + value + " is not " + expected;
}

std::wstring SqliteStatement::columnText(int column) const
{
    // The text is fetched before its size, because fetching may convert the value and the size has
    // to describe the converted bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    int size = sqlite3_column_bytes(m_stmt, column);
    return text ? fromUtf8(std::string_view(text, static_cast<size_t>(size))) : std::wstring();
}

bool SqliteStatement::columnIsNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

sqlite3_stmt* StatementCache::take(const char* sql)
{
    auto it = m_idle.find(sql);
    if (it != m_idle.end() && !it->second.empty()) {
        // The statement leaves the list while in use, so nested use of the same SQL gets another
        // one.
        sqlite3_stmt* stmt = it->second.back();
        it->second.pop_back();
        return stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        fail(m_db, "prepare");
    return stmt;
}

void StatementCache::giveBack(sqlite3_stmt* stmt)
{
    m_idle[sqlite3_sql(stmt)].push_back(stmt);
}

void StatementCache::clear()
{
    // Covers idle statements only; borrowed ones have to be given back first.
    for (auto& [sql, stmts] : m_idle)
        for (sqlite3_stmt* stmt : stmts)
            sqlite3_finalize(stmt);
    m_idle.clear();
}

void execSql(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite allocated the message, so it is copied and freed before the throw.
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        if (heldByAnother(db))
            throw ProjectError("project database: another program holds the project (" + text + ")");
        throw ProjectError("project database: " + text);
    }
}

} // namespace tessarel::suite
