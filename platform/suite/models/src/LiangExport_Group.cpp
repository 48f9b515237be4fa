// Beam groups made by the beam model.
#include "suite/models/LiangExport.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "mfc/CString.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/models/LiangGroup.h"

int CLiangExport::CreateGroupName(AcDbDatabase* db, AcDbObjectId member, CString& name)
{
    if (!db)
        return 0;
    wchar_t handle[17] = {};
    member.handle().getIntoAsciiBuffer(handle);
    const CString base = CString(kGroupPrefix) + handle;
    AcDbDictionary* groups = nullptr;
    if (db->getGroupDictionary(groups, AcDb::kForRead) != Acad::eOk)
        return 0;
    name = base;
    for (int n = 1; groups->has(name.GetString()); ++n) {
        name.Format(L"%s_%d", base.GetString(), n);
    }
    groups->close();
    return 1;
}

namespace {

// A beam piece or support object belongs to one beam line: joining a group, it leaves every other
// beam group, and a group left empty goes. Otherwise the queries, which follow an object's first
// beam group, would still find the line it was in before.
void LeaveOtherBeamGroups(const AcDbObjectIdArray& ids, AcDbObjectId group)
{
    for (int i = 0; i < ids.length(); ++i) {
        // The group joined is passed over before the beam-group test, which reads its members.
        AcDbObjectIdArray groups;
        GroupFun::GetGroup(ids[i], groups);
        for (int g = 0; g < groups.length(); ++g) {
            if (groups[g] == group || !CLiangGroup::IsLiangGroup(groups[g]))
                continue;
            GroupFun::RemoveEntGroup(ids[i], groups[g]);
            AcDbObjectIdArray left;
            if (GroupFun::GetObjsInGroup(groups[g], left) == 0)
                GroupFun::RemoveGroup(groups[g], 0);
        }
    }
}

} // namespace

int CLiangExport::GroupLiang(const AcDbObjectIdArray& ids, AcDbObjectId& group)
{
    if (ids.isEmpty())
        return 0;
    if (GroupFun::IsGroupId(group)) {
        if (GroupFun::GroupObjects(group, ids) != Acad::eOk)
            return 0;
    } else {
        CString name;
        if (!CreateGroupName(ids.first().database(), ids.first(), name) ||
            GroupFun::createGroup(ids, name, group) != Acad::eOk)
            return 0;
    }
    LeaveOtherBeamGroups(ids, group);
    return 1;
}

int CLiangExport::GroupLiang(const AcDbObjectIdArray& ids)
{
    AcDbObjectId group;
    return GroupLiang(ids, group);
}
