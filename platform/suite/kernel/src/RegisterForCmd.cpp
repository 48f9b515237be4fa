/*
 * Keeps one list of operations for the delete command, in order of registration, each at most
 * once; null is refused, and the list does not own what it points to.
 */
#include "suite/kernel/RegisterForCmd.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CGjOp*>& deleteCmdOps()
{
    // Made on the first call, so static initialisers elsewhere can register already.
    static std::vector<CGjOp*> registered;
    return registered;
}

} // namespace

int CRegisterForCmd::RegistForDeletCmd(CGjOp* op)
{
    if (!op || IsRegistForDeleteCmd(op))
        return 0;
    deleteCmdOps().push_back(op);
    return 1;
}

int CRegisterForCmd::UnRegistForDeleteCmd(CGjOp* op)
{
    auto& ops = deleteCmdOps();
    auto it = std::find(ops.begin(), ops.end(), op);
    if (!op || it == ops.end())
        return 0;
    ops.erase(it);
    return 1;
}

int CRegisterForCmd::IsRegistForDeleteCmd(const CGjOp* op)
{
    const auto& ops = deleteCmdOps();
    return op && std::find(ops.begin(), ops.end(), op) != ops.end();
}

void CRegisterForCmd::GetDeleteCmdOps(AcArray<CGjOp*>& ops)
{
    // What ops already holds stays in front.
    for (CGjOp* op : deleteCmdOps())
        ops.append(op);
}
