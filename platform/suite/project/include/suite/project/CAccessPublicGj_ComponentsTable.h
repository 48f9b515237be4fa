#pragma once
// The suite's public rebar table of components. Here it records the components whose own rebar
// vectors were dropped, for the callers that need to see it.
#include <vector>

class CAccessPublicGj_ComponentsTable {
public:
    static void RemoveComponentOwnGanJinVector(int comId);
    // The ids handed to RemoveComponentOwnGanJinVector, in order.
    static std::vector<int>& RemovedOwnGanJinLog();
};
