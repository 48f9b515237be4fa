#include "beam/logic/LiangLogic_Regroup.h"

#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"

namespace LiangLogicRegroup {

AcDbObjectIdArray CombineAndRegroup(AcDbObjectId groupMember, const AcDbObjectIdArray& toCombine)
{
    AcDbObjectIdArray combined;
    CLiangExport::CombineLiang(toCombine, combined);
    AcDbObjectId group;
    AcDbObjectIdArray members;
    CLiangGroup::Instance()->GetGroup(groupMember, group, members);
    for (int i = members.length() - 1; i >= 0; --i) {
        if (!KvFun::ent::IsObjectValid(members[i])) {
            GroupFun::RemoveEntGroup(members[i], group);
            members.removeAt(i);
        }
    }
    AcDbObjectIdArray missing = combined;
    KvFun::ent::RemoveObjIdArray(missing, members);
    if (!missing.isEmpty())
        GroupFun::GroupObjects(group, missing);
    return combined;
}

} // namespace LiangLogicRegroup
