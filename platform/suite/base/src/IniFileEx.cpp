#include "suite/base/IniFileEx.h"

#include "mfc/Arrays.h"
#include "suite/base/CParms.h"
#include "suite/base/IniDocument.h"

namespace KvFile {

void CIniFileEx::GetSectionNames(CStringArray& names) const
{
    for (const auto& name : document().sectionNames())
        names.Add(CString(name.c_str()));
}

BOOL CIniFileEx::GetSectionParms(LPCTSTR section, CParms& entries) const
{
    if (!section || !document().hasSection(section))
        return FALSE;
    for (const auto& entry : document().entries(section))
        entries.Add(CParm(CString(entry.key.c_str()), CString(entry.value.c_str())));
    return TRUE;
}

} // namespace KvFile
