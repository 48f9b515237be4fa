#include "cad/AcDbRegen.h"

namespace tessarel::cad {
namespace {

std::vector<AcDbObjectId>& queue()
{
    static std::vector<AcDbObjectId> ids;
    return ids;
}

} // namespace

const std::vector<AcDbObjectId>& regenQueue() { return queue(); }

void clearRegenQueue() { queue().clear(); }

} // namespace tessarel::cad

Acad::ErrorStatus acdbQueueForRegen(const AcDbObjectId* ids, int count)
{
    if (count < 0 || (!ids && count > 0))
        return Acad::eInvalidInput;
    for (int i = 0; i < count; ++i)
        tessarel::cad::queue().push_back(ids[i]);
    return Acad::eOk;
}
