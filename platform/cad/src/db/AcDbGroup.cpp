/*
 * Keeps an ordered list of entity ids and mirrors membership as a persistent-reactor link on the
 * entities themselves. The adding methods all end in insert(), which does the checks, and removal
 * by index ends in remove(), so list and links change together. Erased members keep their place in
 * the list but are left out of membership tests, counts and listings, and so reappear when
 * unerased. Filing writes the whole list, erased members included.
 */
#include "cad/AcDbGroup.h"

#include "cad/AcDbEntity.h"
#include "cad/AcDbFiler.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AdsRb.h"
#include "db/AcDbStub.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbGroup, AcDbObject, 0, 0, 0, GROUP, ACAD)

namespace {

// Ids are read through their stubs here: a group's questions ask them of every member.
AcDbStub* stubOf(AcDbObjectId id) { return tessarel::cad::stubOfTicket(static_cast<std::uint64_t>(id.asOldId())); }

bool erasedId(AcDbObjectId id)
{
    // An id without a stub counts as not erased.
    const AcDbStub* stub = stubOf(id);
    return stub && stub->erased;
}

// The group's persistent-reactor link on its entities is made directly, without opening them: it
// is the group's bookkeeping, not a change the entity's reactors hear of. The list is changed in
// place, and only when it changes.
void link(const AcDbStub* entityStub, AcDbObjectId groupId, bool add)
{
    AcDbObject* entity = entityStub ? entityStub->object : nullptr;
    if (!entity)
        return;
    // Nothing is to be done when the link is already in the wanted state: present when adding, or
    // absent when removing.
    const int at = entity->persistentReactorIds().find(groupId);
    if ((at >= 0) == add)
        return;
    AcDbObjectIdArray& reactors = tessarel::cad::ObjectAccess::persistentReactorList(entity);
    if (add)
        reactors.append(groupId);
    else
        reactors.removeAt(at);
}

} // namespace

void tessarel::cad::ObjectAccess::setGroupName(AcDbGroup* group, const wchar_t* name)
{
    group->name_ = name ? name : L"";
}

AcDbGroup::AcDbGroup() = default;
AcDbGroup::AcDbGroup(const ACHAR* description, bool selectable)
    : description_(description ? description : L""), selectable_(selectable)
{
}
AcDbGroup::~AcDbGroup() = default;

Acad::ErrorStatus AcDbGroup::getName(ACHAR*& name) const
{
    assertReadEnabled();
    // The caller receives a newly allocated copy and has to free it.
    acutNewString(name_.c_str(), name);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setDescription(const ACHAR* description)
{
    assertWriteEnabled();
    description_ = description ? description : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable)
{
    assertWriteEnabled();
    selectable_ = selectable;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::insert(int index, AcDbObjectId id)
{
    // The group needs a database before it takes members, because its own object id is what gets
    // linked on the entity.
    if (!database())
        return Acad::eNotInDatabase;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    const AcDbStub* stub = stubOf(id);
    if (!stub)
        return Acad::eNullObjectId;
    // Members must live in the group's own database, since the list and the links refer to objects
    // by id.
    if (stub->database != database())
        return Acad::eWrongDatabase;
    if (!stub->object || !AcDbEntity::cast(stub->object))
        return Acad::eNotAnEntity;
    // Tested before the index, so a duplicate answers eDuplicateKey even when the index is wrong
    // too.
    if (entities_.contains(id))
        return Acad::eDuplicateKey;
    // An index equal to the length is valid and appends: with three members, 0 to 3 are accepted.
    if (index < 0 || index > entities_.length())
        return Acad::eInvalidIndex;
    entities_.insertAt(index, id);
    link(stub, objectId(), true);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id) { return insert(entities_.length(), id); }

Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& ids)
{
    // Stops at the first id refused; the ids before it stay in the group. With the second of three
    // refused, the first is added and the third is not tried.
    for (const AcDbObjectId& id : ids)
        if (Acad::ErrorStatus es = append(id); es != Acad::eOk)
            return es;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::prepend(AcDbObjectId id) { return insert(0, id); }

Acad::ErrorStatus AcDbGroup::insertAt(int index, AcDbObjectId id) { return insert(index, id); }

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    // The list decides membership, so an id it does not hold fails before any link is touched.
    if (!entities_.remove(id))
        return Acad::eKeyNotFound;
    link(stubOf(id), objectId(), false);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::removeAt(int index)
{
    if (index < 0 || index >= entities_.length())
        return Acad::eInvalidIndex;
    // The id is passed by value, so it stays valid while remove() changes the array it came from.
    return remove(entities_[index]);
}

Acad::ErrorStatus AcDbGroup::clear()
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    // Links go first, because the list is what tells which entities carry them.
    for (const AcDbObjectId& id : entities_)
        link(stubOf(id), objectId(), false);
    entities_.removeAll();
    return Acad::eOk;
}

bool AcDbGroup::has(const AcDbEntity* entity) const { return entity && has(entity->objectId()); }

// A member that is erased answers false although the list still holds it.
bool AcDbGroup::has(AcDbObjectId id) const { return !id.isNull() && !erasedId(id) && entities_.contains(id); }

int AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const
{
    assertReadEnabled();
    return tessarel::cad::ObjectAccess::liveMembers(this, ids);
}

int tessarel::cad::ObjectAccess::liveMembers(const AcDbGroup* group, AcDbObjectIdArray& ids)
{
    // Earlier contents of the caller's array are dropped, so the returned length counts live
    // members alone.
    ids.removeAll();
    for (const AcDbObjectId& id : group->entities_)
        if (!erasedId(id))
            ids.append(id);
    return ids.length();
}

int AcDbGroup::numEntities() const
{
    // Counts in place, by the same test as liveMembers(), without building an array.
    int n = 0;
    for (const AcDbObjectId& id : entities_)
        n += erasedId(id) ? 0 : 1;
    return n;
}

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeString(description_);
    filer->writeBool(selectable_);
    // The count covers erased members too, because the loop below writes them and the reader
    // relies on the two agreeing.
    filer->writeInt32(entities_.length());
    for (const AcDbObjectId& id : entities_)
        filer->writeHardPointerId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk)
        return es;
    std::int32_t count = 0;
    filer->readString(description_);
    filer->readBool(&selectable_);
    filer->readInt32(&count);
    // The ids read replace the present list. They are appended directly, without the checks of
    // insert() and without touching the entities' links.
    entities_.removeAll();
    // The filer's status is tested on each pass, so a failed read ends the loop whatever count was
    // read; a zero or negative count reads no ids.
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardPointerId id;
        filer->readHardPointerId(&id);
        entities_.append(id);
    }
    return filer->filerStatus();
}
