#pragma once
// Changing the members of an object's beam group one by one.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/models/LiangGroup.h"

namespace LiangLogicGroup {

// Opens each member of the object's beam group that is an Entity for write and changes it; the
// group and its members come back in groupId and members.
template <class Entity, class Change>
void EditMembers(AcDbObjectId id, AcDbObjectId& groupId, AcDbObjectIdArray& members, Change change)
{
    CLiangGroup::Instance()->GetGroup(id, groupId, members);
    for (int i = 0; i < members.length(); ++i) {
        TKvAcDbOpenAcTion<Entity> open;
        Entity* entity = nullptr;
        if (open.Open(entity, members[i], AcDb::kForWrite, false, L"LiangLogic", __LINE__) == Acad::eOk)
            change(*entity);
    }
}

} // namespace LiangLogicGroup
