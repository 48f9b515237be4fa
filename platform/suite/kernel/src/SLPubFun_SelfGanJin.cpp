/*
 * Keeps one int per object id in a static map shared by setter and getter.
 */
#include "suite/kernel/SLPubFun.h"

#include <map>

namespace SLPubFun {
namespace {
std::map<AcDbObjectId, int>& marks()
{
    static std::map<AcDbObjectId, int> own;
    return own;
}
} // namespace

void SetSelfGanJin(AcDbObjectId id, int own) { marks()[id] = own; }

int GetSelfGanJin(AcDbObjectId id)
{
    // Uses find because operator[] would insert absent ids.
    const auto it = marks().find(id);
    return it == marks().end() ? 0 : it->second;
}

} // namespace SLPubFun
