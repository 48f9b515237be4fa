// Beam groups made by the beam model.
#include "suite/models/LiangExport.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "mfc/CString.h"
#include "suite/arxbase/GroupFun.h"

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

int CLiangExport::GroupLiang(const AcDbObjectIdArray& ids, AcDbObjectId& group)
{
    if (ids.isEmpty())
        return 0;
    if (GroupFun::IsGroupId(group))
        return GroupFun::GroupObjects(group, ids) == Acad::eOk;
    CString name;
    if (!CreateGroupName(ids.first().database(), ids.first(), name))
        return 0;
    return GroupFun::createGroup(ids, name, group) == Acad::eOk;
}

int CLiangExport::GroupLiang(const AcDbObjectIdArray& ids)
{
    AcDbObjectId group;
    return GroupLiang(ids, group);
}
