#pragma once
// The suite's connections to the project's files and database: the folders of the project's files
// and the project database's connection, which runs the suite's fixed read queries.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mfc/CString.h"

// The rows of one query, read one after another.
class CKVSQLTableCtrl {
public:
    CKVSQLTableCtrl(std::vector<std::wstring> columns, std::vector<std::vector<std::optional<std::wstring>>> rows);

    // Moves to the next row (the first on the first call); FALSE past the last.
    BOOL TableNextRow();
    // The field of the current row as an integer; -1 when there is no current row, no such
    // field, or its value is NULL or no whole number.
    int GetAsInterger(LPCTSTR field) const;

private:
    std::vector<std::wstring> m_columns;
    std::vector<std::vector<std::optional<std::wstring>>> m_rows;
    std::size_t m_next = 0; // the row after the current one
};

// The open project's database.
class CConnect_sqlite {
public:
    // Runs a fixed query of the suite (a literal of the caller; nothing typed reaches it); the
    // reader belongs to the caller. Null when no project is open or the query fails.
    CKVSQLTableCtrl* GetSQLTableCtrl(LPCTSTR sql);
};

class CConnectManager {
public:
    static CConnectManager* Instance();

    // The folder of the project's files, without a closing separator; empty when no project is
    // open. 0: the project's own files (schedules, side-bar table, floor drawings); 2: the
    // folder of "\TableDefData.ini". Any other kind: empty.
    CString GetFileDir(int kind) const;
    // The connection of database 0, the open project's; null for any other or without a project.
    CConnect_sqlite* GetConnectCtrl(int database);

private:
    CConnect_sqlite m_project;
};

// Field names of the project's components table as the suite's queries read them.
struct CProject_ComponentsTable {
    struct CFieldInfo {
        static constexpr const wchar_t* id = L"id";
        static constexpr const wchar_t* comtype = L"comtype";
        static constexpr const wchar_t* floorid = L"floorid";
    };
};
