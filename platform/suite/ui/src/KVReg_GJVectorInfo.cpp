#include "suite/ui/KVReg_GJVectorInfo.h"

#include <map>

namespace {
std::map<int, int>& vectorModes()
{
    static std::map<int, int> modes;
    return modes;
}
} // namespace

int CKVReg_GJVectorInfo::GetZhu_VectorGJMode(int vectorId)
{
    const auto it = vectorModes().find(vectorId);
    return it == vectorModes().end() ? 0 : it->second;
}

void CKVReg_GJVectorInfo::SetZhu_VectorGJMode(int vectorId, int mode) { vectorModes()[vectorId] = mode; }
