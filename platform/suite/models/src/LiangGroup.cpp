#include "suite/models/LiangGroup.h"

#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"

CLiangGroup* CLiangGroup::Instance()
{
    static CLiangGroup instance;
    return &instance;
}

namespace {

bool isBeamLike(const AcDbObject& object) { return CKvAcLiang::cast(&object) || CKvAcLiangZZ::cast(&object); }

// A beam group is one with a beam or a support object among its members.
bool holdsBeam(const AcDbObjectIdArray& members)
{
    // Each member as a read open would give it: the class test calls nothing.
    for (int i = 0; i < members.length(); ++i) {
        const AcDbObject* object = nullptr;
        if (tessarel::cad::ObjectAccess::readable(members[i], nullptr, object) == Acad::eOk && isBeamLike(*object))
            return true;
    }
    return false;
}

} // namespace

bool CLiangGroup::IsLiangGroup(AcDbObjectId group)
{
    AcDbObjectIdArray members;
    GroupFun::GetObjsInGroup(group, members);
    return holdsBeam(members);
}

int CLiangGroup::GetGroup(AcDbObjectId id, AcDbObjectIdArray& groups) const
{
    AcDbObjectIdArray all;
    GroupFun::GetGroup(id, all);
    groups.removeAll();
    for (int g = 0; g < all.length(); ++g)
        if (IsLiangGroup(all[g]))
            groups.append(all[g]);
    return groups.length();
}

int CLiangGroup::GetGroup(AcDbObjectId id, AcDbObjectId& group, AcDbObjectIdArray& members) const
{
    // The first beam group, its members kept from the test; a readable beam or support object
    // makes every group it is in a beam group.
    group = GroupFun::FindGroupReading(id, isBeamLike, holdsBeam, members);
    return group.isNull() ? 0 : 1;
}
