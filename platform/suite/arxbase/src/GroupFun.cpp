#include "suite/arxbase/GroupFun.h"

#include <functional>
#include <string>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbObjectAccess.h"
#include "mfc/CString.h"
#include "suite/arxbase/KvFunEnt.h"
#include "OpenedObject.h"

namespace GroupFun {

using tessarel::arxbase::OpenedObject;
using tessarel::cad::ObjectAccess;

namespace {

AcDbObjectIdArray groupsOfDatabase(AcDbDatabase* db)
{
    AcDbObjectIdArray groups;
    AcDbDictionary* dictionary = nullptr;
    if (!db || db->getGroupDictionary(dictionary, AcDb::kForRead) != Acad::eOk)
        return groups;
    OpenedObject<AcDbDictionary> all(dictionary);
    for (const auto& entry : all->entries())
        groups.append(entry.second);
    return groups;
}

} // namespace

bool IsGroupId(AcDbObjectId id)
{
    const AcRxClass* cls = id.isValid() ? id.objectClass() : nullptr;
    return cls && cls->isDerivedFrom(AcDbGroup::desc());
}

namespace {

// The group as an open for read would give it, read without opening: these look-ups read the
// member list and call nothing meanwhile.
const AcDbGroup* readableGroup(AcDbObjectId groupId)
{
    const AcDbObject* group = nullptr;
    return ObjectAccess::readable(groupId, AcDbGroup::desc(), group) == Acad::eOk
               ? static_cast<const AcDbGroup*>(group)
               : nullptr;
}

} // namespace

int GetObjsInGroup(AcDbObjectId groupId, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    const AcDbGroup* group = readableGroup(groupId);
    return group ? ObjectAccess::liveMembers(group, ids) : 0;
}

namespace {

// Hands each live group holding the object, in the order it joined them and opened for read, to
// visit until it answers true, with the object as read (null when the caller holds it for write);
// false when the object cannot be read. A template: the group look-ups of every beam edit pass
// here, and a wrapped callback would be made on the heap each time.
template <class Visit>
bool visitGroupsOf(AcDbObjectId id, const Visit& visit)
{
    // An entity's groups are among its persistent reactors: the group links itself there. The
    // typed open refuses whatever is no live group; the list is read while the entity is open.
    auto visitAll = [&](const AcDbObjectIdArray& reactors, const AcDbObject* self) {
        for (AcDbObjectId reactor : reactors) {
            OpenedObject<AcDbGroup> group(reactor, AcDb::kForRead);
            if (group && group->has(id) && visit(reactor, *group.get(), self))
                return;
        }
    };
    OpenedObject<AcDbObject> object(id, AcDb::kForRead);
    if (object)
        visitAll(object->persistentReactorIds(), object.get());
    else if (object.status() == Acad::eWasOpenForWrite)
        visitAll(groupsOfDatabase(id.database()), nullptr); // the caller is writing it: ask every group
    else
        return false;
    return true;
}

} // namespace

namespace {

// What visitGroupsOf hands, with the object and its groups read without opening, for visits that
// only read: nothing that opens for write or changes an object is called meanwhile.
template <class Visit>
bool readGroupsOf(AcDbObjectId id, const Visit& visit)
{
    const AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = ObjectAccess::readable(id, nullptr, object);
    if (es != Acad::eOk && es != Acad::eWasOpenForWrite)
        return false;
    // The object's own list is read in place; every group is listed only while the caller writes it.
    AcDbObjectIdArray ofDatabase;
    const AcDbObjectIdArray& candidates =
        es == Acad::eOk ? object->persistentReactorIds() : (ofDatabase = groupsOfDatabase(id.database()));
    const AcDbObject* self = es == Acad::eOk ? object : nullptr;
    for (AcDbObjectId candidate : candidates)
        if (const AcDbGroup* group = readableGroup(candidate); group && group->has(id) && visit(candidate, *group, self))
            break;
    return true;
}

} // namespace

int GetGroup(AcDbObjectId id, AcDbObjectIdArray& groups)
{
    groups.removeAll();
    readGroupsOf(id, [&](AcDbObjectId group, const AcDbGroup&, const AcDbObject*) {
        groups.append(group);
        return false;
    });
    return groups.length();
}

namespace {

// The first group visitGroups hands whose live members pass, or that holds the object read and
// passing passesAsMember; members holds the members of the group found, empty when none is.
template <class VisitGroups, class Passes>
AcDbObjectId firstGroupPassing(const VisitGroups& visitGroups, bool (*passesAsMember)(const AcDbObject&),
                               const Passes& passes, AcDbObjectIdArray& members)
{
    members.removeAll();
    AcDbObjectId found;
    visitGroups([&](AcDbObjectId group, const AcDbGroup& read, const AcDbObject* self) {
        ObjectAccess::liveMembers(&read, members);
        if (!(self && passesAsMember && passesAsMember(*self)) && !passes(members))
            return false;
        found = group;
        return true;
    });
    if (found.isNull())
        members.removeAll();
    return found;
}

} // namespace

AcDbObjectId FindGroupReading(AcDbObjectId id, bool (*passesAsMember)(const AcDbObject&),
                              bool (*passes)(const AcDbObjectIdArray&), AcDbObjectIdArray& members)
{
    return firstGroupPassing([&](const auto& visit) { readGroupsOf(id, visit); }, passesAsMember, passes, members);
}

AcDbObjectId FindGroup(AcDbObjectId id, const std::function<bool(const AcDbObjectIdArray&)>& passes,
                       AcDbObjectIdArray& members)
{
    return firstGroupPassing([&](const auto& visit) { visitGroupsOf(id, visit); }, nullptr, passes, members);
}

int GetGroup(AcDbObjectId id, AcDbObjectId& groupId, AcDbObjectIdArray& members)
{
    groupId = AcDbObjectId::kNull;
    members.removeAll();
    AcDbObjectIdArray groups;
    if (GetGroup(id, groups) == 0)
        return 0;
    groupId = groups.first();
    GetObjsInGroup(groupId, members);
    return 1;
}

int GetGroupName(AcDbObjectId groupId, CString& name)
{
    OpenedObject<AcDbGroup> group(groupId, AcDb::kForRead);
    if (!group)
        return 0;
    name = group->name();
    return 1;
}

Acad::ErrorStatus RemoveEntGroup(AcDbObjectId entityId, AcDbObjectId groupId)
{
    if (groupId.isNull())
        return Acad::eNullObjectId;
    OpenedObject<AcDbGroup> group(groupId, AcDb::kForWrite);
    if (!group)
        return group.status();
    if (!group->has(entityId))
        return Acad::eOk;
    return group->remove(entityId);
}

Acad::ErrorStatus RemoveGroup(AcDbObjectId groupId, int flag)
{
    AcDbObjectIdArray members;
    {
        OpenedObject<AcDbGroup> group(groupId, AcDb::kForWrite);
        if (!group)
            return group.status();
        group->allEntityIds(members);
        group->clear(); // the members lose their link to the group before it goes
        if (Acad::ErrorStatus es = group->erase(); es != Acad::eOk)
            return es;
    }
    // Guess: the library's nonzero flag dissolves the group together with its members.
    if (flag != 0)
        for (AcDbObjectId member : members)
            KvFun::ent::Erase(member, true);
    return Acad::eOk;
}

Acad::ErrorStatus createGroup(const AcDbObjectIdArray& members, const CString& name, AcDbObjectId& groupId)
{
    if (members.isEmpty() || members.first().isNull())
        return Acad::eInvalidInput;
    AcDbDatabase* db = members.first().database();
    AcDbDictionary* dictionary = nullptr;
    if (Acad::ErrorStatus es = db->getGroupDictionary(dictionary, AcDb::kForWrite); es != Acad::eOk)
        return es;
    OpenedObject<AcDbDictionary> groups(dictionary);

    // A name given is refused when taken (the dictionary's look-up answers it); an empty one takes
    // the first free anonymous name.
    const wchar_t* key = name.GetString();
    std::wstring anonymous;
    if (*key == L'\0') {
        for (int n = 1; anonymous.empty() || groups->has(anonymous.c_str()); ++n)
            anonymous = L"*A" + std::to_wstring(n);
        key = anonymous.c_str();
    }
    auto* group = new AcDbGroup(L"");
    AcDbObjectId newId;
    if (Acad::ErrorStatus es = groups->setAtIfFree(key, group, newId); es != Acad::eOk) {
        delete group;
        return es;
    }
    // An id the group holds already (or cannot take) is refused by the append and changes nothing.
    for (AcDbObjectId member : members)
        group->append(member);
    group->close();
    groupId = newId;
    return Acad::eOk;
}

Acad::ErrorStatus GroupObjects(AcDbObjectId groupId, const AcDbObjectIdArray& ids)
{
    OpenedObject<AcDbGroup> group(groupId, AcDb::kForWrite);
    if (!group)
        return group.status();
    Acad::ErrorStatus result = Acad::eOk;
    for (AcDbObjectId id : ids) {
        if (group->has(id))
            continue;
        if (Acad::ErrorStatus es = group->append(id); es != Acad::eOk)
            result = es;
    }
    return result;
}

void SortObjects(const AcDbObjectIdArray& ids, AcDbObjectIdArray& loose, AcDbObjectIdArray& groups)
{
    loose.removeAll();
    groups.removeAll();
    for (AcDbObjectId id : ids) {
        AcDbObjectIdArray of;
        if (GetGroup(id, of) == 0)
            loose.append(id);
        else if (!groups.contains(of.first()))
            groups.append(of.first());
    }
}

} // namespace GroupFun
