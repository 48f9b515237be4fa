/*
 * Receives the append, modify and erase notifications of the attached databases, tests the class
 * of the object and passes it to a handler made for that one call. Some work is done on the spot:
 * 3D visibility of new members, the axis mark of the drawing, and two process-wide id lists filled
 * on erase and un-erase for later use. These notifications are ignored while the project variable
 * switches the reactor off. One instance serves all databases; AttachDbReactor creates it and
 * DetachDbReactor deletes it.
 */
#include "reactors/AssocDbReactor.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbHostApplicationServices.h"
#include "reactors/KVGJReact.h"
#include "reactors/NotifiedWrite.h"
#include "suite/arxbase/KVSystemVar.h"
#include "suite/arxbase/KvNamedDict.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CProjectVar.h"
#include "win32/DiagnosticLog.h"

namespace {

AssocDbReactor* theReactor = nullptr;

// True for T and classes derived from it. The object is dereferenced at once, so callers must have
// ruled out null.
template <class T>
bool isKind(const AcDbObject* object)
{
    const AcRxClass* cls = object->isA();
    return cls && cls->isDerivedFrom(T::desc());
}

bool reactorOn() { return CProjectVar::Instance()->IsStartDbReactor() != 0; }

bool isAxisLayer(const AcDbObject* object)
{
    const AcDbEntity* entity = AcDbEntity::cast(object);
    if (!entity || !entity->layer())
        return false;
    // Upper-casing a copy makes the comparison ignore case: kv_轴网dim becomes KV_轴网DIM and matches.
    CString layer = entity->layer();
    layer.MakeUpper();
    return layer == L"KV_轴网" || layer == L"KV_轴网AID" || layer == L"KV_轴网DIM";
}

// An array grows by its grow length; a list that may take a whole floor doubles it instead.
void appendToList(AcDbObjectIdArray& ids, AcDbObjectId id)
{
    // With a length of 16 and a grow length of 8, a full array goes to 40. The added grow length
    // lets an empty array grow too, since doubling 0 gives 0.
    if (ids.length() == ids.physicalLength())
        ids.setPhysicalLength(ids.length() * 2 + ids.growLength());
    ids.append(id);
}

} // namespace

AcDbObjectIdArray& RevivedOrphanIds()
{
    static AcDbObjectIdArray ids;
    return ids;
}

AcDbObjectIdArray& ErasedEntityIds()
{
    static AcDbObjectIdArray ids;
    return ids;
}

AssocDbReactor::~AssocDbReactor()
{
    tessarel::diag::trace("database reactor deleted");
    // The loop runs over a copy, so a change to the set during removal cannot invalidate it.
    for (AcDbDatabase* db : std::unordered_set<AcDbDatabase*>(m_databases))
        db->removeReactor(this);
}

void AssocDbReactor::AddTo(AcDbDatabase* db)
{
    db->addReactor(this);
    m_databases.insert(db);
}

void AssocDbReactor::RemoveFrom(AcDbDatabase* db)
{
    db->removeReactor(this);
    m_databases.erase(db);
}

// A database about to vanish is forgotten here; otherwise the destructor would call removeReactor
// through a dangling pointer.
void AssocDbReactor::goodbye(const AcDbDatabase* db) { m_databases.erase(const_cast<AcDbDatabase*>(db)); }

void AssocDbReactor::objectAppended(const AcDbDatabase* db, const AcDbObject* object)
{
    if (!reactorOn() || !object)
        return;
    AcDbDatabase* working = acdbHostApplicationServices() ? acdbHostApplicationServices()->workingDatabase() : nullptr;
    // Only members added to the working database get the setting; those in side databases keep
    // theirs.
    if (AcEntPubFun::IsKvGj(object) && db == working && (CKVSystemVar::Is3DMode() || CProjectVar::IsCurMultiView())) {
        const int show = CProjectVar::Get3DShow();
        NotifiedWrite write(object);
        if (AcDbEntity* entity = AcDbEntity::cast(write.object()))
            AcEntPubFun::SetShow3D(entity, show == 1 || show == 2 ? 1 : 0);
    }
    if (isKind<CKvAcBanHole>(object))
        CBDReact().objectAppended(db, object);
    else if (isKind<CKvAcSGD>(object))
        CSgdReact().objectAppended(db, object);
}

void AssocDbReactor::objectModified(const AcDbDatabase* db, const AcDbObject* object)
{
    if (!reactorOn() || !object)
        return;
    if (object->isUndoing() && isKind<CKvAcLiangZZ>(object)) {
        NotifiedWrite write(object);
        if (auto* support = CKvAcLiangZZ::cast(write.object()))
            support->ReBuildJZBZName();
    }
    if (isAxisLayer(object))
        KvData::CKvDwgNamedDict::SetData(const_cast<AcDbDatabase*>(db), L"axis", L"1");

    if (isKind<AcDbGroup>(object))
        CLiangGroupReact().objectModified(db, object);
    else if (isKind<CKvAcBanHole>(object))
        CBDReact().objectModified(db, object);
    else if (isKind<CKvAcDwhEnt>(object))
        CDWHReact().objectModified(db, object);
    else if (isKind<CKvAcWallDerocate>(object))
        CWallDeReact().objectModified(db, object);
    else if (isKind<CKvAcDuJi>(object)) {
        // The braces around this branch matter: without them the following else would bind to this
        // inner test, and construction segments would no longer reach their handler.
        if (static_cast<const CKvAcDuJi*>(object)->IsSliceByMtjc())
            CCTReact().objectModified(db, object);
    } else if (isKind<CKvAcSGD>(object))
        CSgdReact().objectModified(db, object);
}

void AssocDbReactor::objectErased(const AcDbDatabase* db, const AcDbObject* object, bool erased)
{
    if (!object || !reactorOn())
        return;
    AcDbDatabaseReactor::objectErased(db, object, erased);
    const CKvAcEntity* entity = isKind<CKvAcEntity>(object) ? static_cast<const CKvAcEntity*>(object) : nullptr;
    // An un-erase ends here, so the handlers below run for real erasures only.
    if (!erased) {
        if (entity && entity->HasComId() == 1 && entity->IsComIdLegal() == 0)
            appendToList(RevivedOrphanIds(), object->objectId());
        return;
    }
    // Recorded before the early returns below, so erased beam supports and walls are in the list
    // too.
    if (entity)
        appendToList(ErasedEntityIds(), object->objectId());
    if (isKind<CKvAcLiangZZ>(object))
        return;
    if (isKind<CKvAcBanHole>(object))
        CBDReact().objectErased(db, object, erased);
    else if (isKind<CKvAcDwhEnt>(object))
        CDWHReact().objectErased(db, object, erased);
    else if (isKind<CKvAcWall>(object) || isKind<CKvAcTiaoJi>(object))
        return;
    else if (isKind<CKvAcPitOfWell>(object))
        CJKReact().objectErased(db, object, erased);
    // A wall finish's skirting and dado are members of their own: erasing the finish keeps them.
}

void AttachDbReactor(AcDbDatabase* database)
{
    if (!theReactor)
        theReactor = new AssocDbReactor;
    if (database)
        theReactor->AddTo(database);
}

// The reactor is deleted even when other databases still use it: attached to A and B and detached
// from A, it is removed from B by its destructor. A later attach starts with a new instance.
void DetachDbReactor(AcDbDatabase* database)
{
    if (database && theReactor)
        theReactor->RemoveFrom(database);
    delete theReactor;
    theReactor = nullptr;
}

AssocDbReactor* GetAssocDbReactor() { return theReactor; }
