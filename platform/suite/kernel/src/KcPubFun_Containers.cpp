#include "suite/kernel/KcPubFun_Containers.h"

#include "cad/AcDbObject.h"
#include "suite/entities/KvAcSteelBarEnt.h"

#include <unordered_set>

namespace KcPubFun {
namespace {
std::vector<AcDbObjectIdArray>& calls()
{
    static std::vector<AcDbObjectIdArray> theCalls;
    return theCalls;
}
} // namespace

int RemoveKcSubContainer(AcDbObjectIdArray& ids)
{
    calls().push_back(ids);
    std::unordered_set<AcDbObjectId> held;
    for (int i = 0; i < ids.length(); ++i) {
        CKvAcKcEntContainer* container = nullptr;
        if (acdbOpenObject(container, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbObjectIdArray ents;
        container->GetEnts(ents);
        container->close();
        for (int j = 0; j < ents.length(); ++j)
            held.insert(ents[j]);
    }
    if (held.empty())
        return 0;
    AcDbObjectIdArray kept;
    for (int i = 0; i < ids.length(); ++i)
        if (!held.count(ids[i]))
            kept.append(ids[i]);
    const int removed = ids.length() - kept.length();
    ids = kept;
    return removed;
}

const std::vector<AcDbObjectIdArray>& RemoveKcSubContainerCalls() { return calls(); }

} // namespace KcPubFun
