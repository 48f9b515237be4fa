#include "suite/project/CAccessPublicGj_ComponentsTable.h"

void CAccessPublicGj_ComponentsTable::RemoveComponentOwnGanJinVector(int comId)
{
    RemovedOwnGanJinLog().push_back(comId);
}

std::vector<int>& CAccessPublicGj_ComponentsTable::RemovedOwnGanJinLog()
{
    static std::vector<int> log;
    return log;
}
