#pragma once
// A beam's support object through its group, filtering by component type, and taking objects
// out of groups before erasing them.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

namespace CommonLogic {

// The first support object among the group's members (id itself a group) or the members of the
// object's group; 1 when found.
int GetLiangZZOfGroup(AcDbObjectId id, AcDbObjectId& zzId);
// Appends to out every id whose claiming operation reports the component type.
void FilterIdsByComType(const AcDbObjectIdArray& ids, int comType, AcDbObjectIdArray& out);
// Takes a valid entity out of the group and erases it.
void RemoveFromGroupAndErase(AcDbObjectId id, AcDbObjectId groupId);
// Takes a valid entity out of every group it is in and erases it.
void EraseEntAndUngroup(AcDbObjectId id);

} // namespace CommonLogic
