#pragma once
// A prepared SQLite statement with bound parameters; the SQL text is always a literal of ours.
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tessarel::suite {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql); // throws ProjectError
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, int value);
    SqliteStatement& bind(int index, const std::wstring& value);

    bool step();      // true while a row is available
    void run();       // steps once, for statements without rows
    int columnInt(int column) const;
    std::wstring columnText(int column) const;
    bool columnIsNull(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// Runs SQL of ours that takes no parameters (schema, transactions).
void execSql(sqlite3* db, const char* sql);

} // namespace tessarel::suite
