/*
 * Finds the support object grouped with a beam, filters ids by the component type their operation
 * reports, and erases entities after detaching them from groups. The support search tests a
 * group's members in order and stops at the first match. Both erasing functions check validity
 * first and do nothing for an invalid id.
 */
#include "common/CommonLogic_Groups.h"

#include "cad/AcedCommandLine.h"
#include "common/CommonLogic_Objects.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangGroup.h"

namespace CommonLogic {

int GetLiangZZOfGroup(AcDbObjectId id, AcDbObjectId& zzId)
{
    try {
        if (id.isNull())
            return 0;
        AcDbObjectIdArray members;
        if (GroupFun::IsGroupId(id)) {
            GroupFun::GetObjsInGroup(id, members);
        } else {
            AcDbObjectId groupId;
            CLiangGroup::Instance()->GetGroup(id, groupId, members);
        }
        for (int i = 0; i < members.length(); ++i) {
            if (IsObjectKindOf(members[i], CKvAcLiangZZ::desc())) {
                zzId = members[i];
                return 1;
            }
        }
        return 0;
    } catch (...) {
        acutPrintf(L"获取支座失败!");
        return 0;
    }
}

void FilterIdsByComType(const AcDbObjectIdArray& ids, int comType, AcDbObjectIdArray& out)
{
    for (int i = 0; i < ids.length(); ++i) {
        CGjOp* op = SLPubFun::GetGJOpSuitable(ids[i]);
        int type = 0;
        // An id with no claiming operation or a failed type query is dropped; matches keep their
        // input order and duplicates stay.
        if (op && op->GetComType(ids[i], type) && type == comType)
            out.append(ids[i]);
    }
}

void RemoveFromGroupAndErase(AcDbObjectId id, AcDbObjectId groupId)
{
    if (!KvFun::ent::IsObjectValid(id))
        return;
    // Removal goes first, while the id still names a live entity.
    GroupFun::RemoveEntGroup(id, groupId);
    KvFun::ent::Erase(id, true);
}

void EraseEntAndUngroup(AcDbObjectId id)
{
    if (!KvFun::ent::IsObjectValid(id))
        return;
    AcDbObjectIdArray groups;
    GroupFun::GetGroup(id, groups);
    for (int i = 0; i < groups.length(); ++i)
        GroupFun::RemoveEntGroup(id, groups[i]);
    KvFun::ent::Erase(id, true);
}

} // namespace CommonLogic
