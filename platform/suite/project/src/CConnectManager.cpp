#include "suite/project/CConnectManager.h"

#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

#include <cerrno>
#include <climits>
#include <cwchar>

CKVSQLTableCtrl::CKVSQLTableCtrl(std::vector<std::wstring> columns,
                                 std::vector<std::vector<std::optional<std::wstring>>> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

BOOL CKVSQLTableCtrl::TableNextRow()
{
    if (m_next >= m_rows.size()) {
        m_next = m_rows.size() + 1;
        return FALSE;
    }
    ++m_next;
    return TRUE;
}

int CKVSQLTableCtrl::GetAsInterger(LPCTSTR field) const
{
    if (m_next == 0 || m_next > m_rows.size() || !field)
        return -1;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i] != field)
            continue;
        const std::optional<std::wstring>& value = m_rows[m_next - 1][i];
        if (!value || value->empty())
            return -1;
        wchar_t* end = nullptr;
        errno = 0;
        long long number = std::wcstoll(value->c_str(), &end, 10);
        if (*end != L'\0' || errno != 0 || number < INT_MIN || number > INT_MAX)
            return -1;
        return static_cast<int>(number);
    }
    return -1;
}

CKVSQLTableCtrl* CConnect_sqlite::GetSQLTableCtrl(LPCTSTR sql)
{
    tessarel::suite::ProjectDb* project = tessarel::suite::currentProject();
    if (!project || !sql)
        return nullptr;
    std::vector<std::wstring> columns;
    std::vector<std::vector<std::optional<std::wstring>>> rows;
    if (!project->readQuery(tessarel::toUtf8(sql).c_str(), columns, rows))
        return nullptr;
    return new CKVSQLTableCtrl(std::move(columns), std::move(rows));
}

CConnectManager* CConnectManager::Instance()
{
    static CConnectManager manager;
    return &manager;
}

CString CConnectManager::GetFileDir(int kind) const
{
    tessarel::suite::ProjectDb* project = tessarel::suite::currentProject();
    // Where the new-row defaults (kind 2) live is a guess of this stand-in: the project folder
    // beside the schedule files.
    if (!project || (kind != 0 && kind != 2))
        return CString();
    std::filesystem::path folder = project->folder().lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    return CString(folder.wstring().c_str());
}

CConnect_sqlite* CConnectManager::GetConnectCtrl(int database)
{
    if (database != 0 || !tessarel::suite::currentProject())
        return nullptr;
    return &m_project;
}
