#pragma once
// A prepared SQLite statement with bound parameters; the SQL text is always a literal of ours.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tessarel::suite {

// The prepared statements of one connection, kept until it closes: a statement is prepared once
// and reused, reset after each use so that it holds no read transaction open between uses.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db) : m_db(db) {}
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    sqlite3* db() const { return m_db; }
    // An idle statement of the SQL, prepared when none is (a statement still stepping elsewhere
    // is never handed out twice); throws ProjectError.
    sqlite3_stmt* take(const char* sql);
    void giveBack(sqlite3_stmt* stmt);
    void clear(); // finalizes every statement: before the connection closes

private:
    sqlite3* m_db;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> m_idle;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql); // throws ProjectError
    SqliteStatement(StatementCache& cache, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, int value);
    SqliteStatement& bind(int index, const std::wstring& value);
    // UTF-8 text bound without a copy: it must stay unchanged until the statement has run.
    SqliteStatement& bindUtf8(int index, std::string_view utf8);

    bool step();      // true while a row is available
    void run();       // steps once, for statements without rows
    // A stored whole number in the int range; anything else throws ProjectError naming the
    // table, the row and the column.
    int columnInt(int column) const;
    std::wstring columnText(int column) const;
    bool columnIsNull(int column) const;

private:
    std::string wrongKind(int column, const char* expected) const;

    sqlite3* m_db;
    StatementCache* m_cache = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    long long m_row = 0; // rows stepped so far
};

// True when the last failure of the connection was a lock another connection holds, after the
// busy timeout.
bool heldByAnother(sqlite3* db);

// Runs SQL of ours that takes no parameters (schema, transactions).
void execSql(sqlite3* db, const char* sql);

} // namespace tessarel::suite
