// Beam groups made by the beam model.
#include "suite/models/LiangExport.h"

#include <string>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbObjectAccess.h"
#include "mfc/CString.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/models/LiangGroup.h"

namespace {

// The prefix and the member's handle, made in one buffer.
CString plainGroupName(AcDbObjectId member)
{
    constexpr std::size_t kPrefix = std::char_traits<wchar_t>::length(CLiangExport::kGroupPrefix);
    wchar_t name[kPrefix + 17] = {};
    std::char_traits<wchar_t>::copy(name, CLiangExport::kGroupPrefix, kPrefix);
    member.handle().getIntoAsciiBuffer(name + kPrefix);
    return CString(name);
}

} // namespace

int CLiangExport::CreateGroupName(AcDbDatabase* db, AcDbObjectId member, CString& name)
{
    if (!db)
        return 0;
    const CString base = plainGroupName(member);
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

// Whether the object's only links are to the group it joined: a group links itself among its
// members' persistent reactors, so such an object is in no other group. An object that cannot be
// read here (open for write by the caller) is not known to be.
bool OnlyInGroup(AcDbObjectId id, AcDbObjectId group)
{
    // Read as an open for read would give it, without opening: only its reactor list is read.
    const AcDbObject* object = nullptr;
    if (tessarel::cad::ObjectAccess::readable(id, nullptr, object) != Acad::eOk)
        return false;
    const AcDbObjectIdArray& reactors = object->persistentReactorIds();
    return reactors.length() == 1 && reactors.first() == group;
}

// A beam piece or support object belongs to one beam line: joining a group, it leaves every other
// beam group, and a group left empty goes. Otherwise the queries, which follow an object's first
// beam group, would still find the line it was in before.
void LeaveOtherBeamGroups(const AcDbObjectIdArray& ids, AcDbObjectId group)
{
    for (int i = 0; i < ids.length(); ++i) {
        if (OnlyInGroup(ids[i], group))
            continue;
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
        // The plain name is mostly free: the group is made under it at once (the making refuses
        // a taken name), and only then is a free one looked for, in a dictionary opened again.
        AcDbDatabase* db = ids.first().database();
        if (!db)
            return 0;
        CString name = plainGroupName(ids.first());
        Acad::ErrorStatus made = GroupFun::createGroup(ids, name, group);
        if (made == Acad::eDuplicateKey && CreateGroupName(db, ids.first(), name))
            made = GroupFun::createGroup(ids, name, group);
        if (made != Acad::eOk)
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
