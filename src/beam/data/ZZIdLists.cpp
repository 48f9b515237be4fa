#include "beam/data/ZZIdLists.h"

#include "suite/kernel/SLPubFun.h"

void AppendIds(AcDbObjectIdArray& to, const AcDbObjectIdArray& from)
{
    for (int i = 0; i < from.length(); ++i)
        to.append(from[i]);
}

AcDbObjectIdArray IdsOfComTypes(const AcDbObjectIdArray& ids, std::initializer_list<int> types)
{
    AcArray<int> wanted;
    for (int t : types)
        wanted.append(t);
    AcDbObjectIdArray out;
    SLPubFun::GetObjsOfComtype(ids, wanted, out);
    return out;
}
