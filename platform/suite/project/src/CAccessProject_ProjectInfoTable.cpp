#include "suite/project/CAccessProject_ProjectInfoTable.h"

#include <cwchar>

#include "ProjectText.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::project;

BOOL CAccessProject_ProjectInfoTable::GetProjectSWSJDPBG(CString& metres) const
{
    auto value = project() ? project()->projectInfo(kSWSJDPBG) : std::nullopt;
    if (!value)
        return FALSE;
    metres = cstring(*value);
    return TRUE;
}

BOOL CAccessProject_ProjectInfoTable::GetProjectZRDPG(double& value) const
{
    auto text = project() ? project()->projectInfo(kZRDPG) : std::nullopt;
    if (!text)
        return FALSE;
    value = std::wcstod(text->c_str(), nullptr);
    return TRUE;
}
