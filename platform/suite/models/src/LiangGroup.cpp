#include "suite/models/LiangGroup.h"

#include "cad/AcDbObject.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"

CLiangGroup* CLiangGroup::Instance()
{
    static CLiangGroup instance;
    return &instance;
}

namespace {

// A beam group is one with a beam or a support object among its members.
bool holdsBeam(const AcDbObjectIdArray& members)
{
    for (int i = 0; i < members.length(); ++i) {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, members[i], AcDb::kForRead) != Acad::eOk)
            continue;
        bool beamLike = CKvAcLiang::cast(object) || CKvAcLiangZZ::cast(object);
        object->close();
        if (beamLike)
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
    // The first beam group, its members kept from the test.
    group = GroupFun::FindGroup(id, holdsBeam, members);
    return group.isNull() ? 0 : 1;
}
