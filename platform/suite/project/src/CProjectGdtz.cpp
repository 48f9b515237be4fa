#include "suite/project/CProjectGdtz.h"

#include "ProjectText.h"
#include "suite/base/CParms.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/GjParam.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::project;

namespace {

bool readInto(int comId, const wchar_t* name, CParm& parm)
{
    auto value = project()->attribute(comId, CComParmsSet_ParmName::SL_ParmType, name);
    if (!value)
        return false;
    parm.SetParm(name, cstring(*value), CString(), 1);
    return true;
}

} // namespace

int CProjectGdtz::GetBg(int comId, int& mode, CParm& first, CParm& second)
{
    auto component = project() ? project()->component(comId) : std::nullopt;
    if (!component)
        return 0;
    // This stand-in's reading of the setting: the component's default elevations.
    bool foundationLike = component->type == 104 || component->type == 107 || component->type == 113;
    int found = 0;
    if (readInto(comId, foundationLike ? L"jdbg" : GjParam::LiangParam::strDbg, first))
        found |= 1;
    if (readInto(comId, L"dibg", second))
        found |= 2;
    if (!found)
        return 0;
    mode = found;
    return 1;
}
