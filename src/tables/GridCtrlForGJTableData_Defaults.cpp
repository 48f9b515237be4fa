// The values new members get, from "\TableDefData.ini" in the schedules' defaults folder.
#include "tables/GridCtrlForGJTableData.h"

#include "suite/arxbase/KvMfcFun.h"
#include "suite/base/IniDocument.h"
#include "suite/base/ProfileString.h"
#include "suite/project/CConnectManager.h"

#include <vector>

namespace {

CString defaultsFile(const CString& folder)
{
    return tessarel::ini::joinPath(folder.GetString(), L"\\TableDefData.ini").c_str();
}

} // namespace

void CGridCtrlForGJTableData::ReadTableDefaults(const wchar_t* section, const wchar_t* const* keys,
                                                const wchar_t* const* defaults, CString* values, int count,
                                                int bufferSize)
{
    const CString folder = CConnectManager::Instance()->GetFileDir(2);
    const CString path = defaultsFile(folder);
    std::vector<wchar_t> buffer(static_cast<size_t>(bufferSize), L'\0');
    for (int i = 0; i < count; ++i) {
        if (folder.IsEmpty()) {
            values[i] = defaults[i];
            continue;
        }
        GetPrivateProfileString(section, keys[i], defaults[i], buffer.data(), static_cast<DWORD>(bufferSize), path);
        values[i] = buffer.data();
    }
}

void CGridCtrlForGJTableData::WriteTableDefault(const wchar_t* section, const wchar_t* key, const CString& value)
{
    const CString folder = CConnectManager::Instance()->GetFileDir(2);
    if (folder.IsEmpty())
        return;
    KvMfc::Fun::WriteIniFileInfo(section, key, value, defaultsFile(folder));
}

void CGridCtrlForGJTableData::ReadKindDefaults(const wchar_t* section)
{
    const wchar_t* nameKey[] = {m_kind.nameField};
    const wchar_t* nameDefault[] = {m_kind.namePrefix};
    ReadTableDefaults(section, nameKey, nameDefault, &m_namePrefix, 1, m_kind.valueSize);
    ReadTableDefaults(section, m_kind.defaultKeys.data(), m_kind.defaultValues.data(), m_defaults.data(),
                      static_cast<int>(m_defaults.size()), m_kind.valueSize);
}
