/*
 * Adds a component's vector parameters to the caller's list as name and value pairs, returning 0
 * without a project or component and 1 otherwise, even when there are no parameters.
 */
#include "suite/project/CreateEntityPubFun.h"

#include "ProjectText.h"
#include "suite/base/CParms.h"
#include "suite/project/ProjectDb.h"

namespace CreateEntityPubFun {

int GetGraphInfo(int comId, CParms& parms)
{
    using tessarel::suite::cstring;
    auto* db = tessarel::suite::project();
    if (!db || !db->component(comId))
        return 0;
    for (const auto& parm : db->vectorParms(comId))
        parms.Add(cstring(parm.name), cstring(parm.value), CString(), 0);
    return 1;
}

} // namespace CreateEntityPubFun
