// Lookups by key, class and component type, and the component id and operation of an object.
#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <unordered_set>
#include <vector>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcRxClass.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/IdKeyedTable.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_ComTypeList.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::kernel::DrawingIndex;

namespace {

// The index's sets of one component type, numbered apart from the operation keys' sets.
constexpr int kComTypeSetBase = 0x40000000;

// Entities read their component's type through the project's component table; the kernel sees
// both, so it installs the lookup as it loads.
const bool comtypeLookupInstalled = (CKvAcEntity::SetComtypeLookup([](int comId) {
    return CSLComponentManager::Instance()->GetComType(comId);
}), true);
const bool comAttributeLookupInstalled = (CKvAcEntity::SetComAttributeLookup(
    [](int comId, const CString& name, CString& value) {
        return CComponentsContainer::GetComAttribute(comId, name, value) != FALSE;
    }), true);

AcDbDatabase* working()
{
    return acdbHostApplicationServices()->workingDatabase();
}

int appendAll(std::span<const AcDbObjectId> from, AcDbObjectIdArray& to)
{
    // An array grows by its grow length; a whole floor's ids are made room for at once.
    if (to.physicalLength() < to.length() + static_cast<int>(from.size()))
        to.setPhysicalLength(to.length() + static_cast<int>(from.size()));
    for (const AcDbObjectId& id : from)
        to.append(id);
    return static_cast<int>(from.size());
}

std::span<const AcDbObjectId> itemsOf(const AcDbObjectIdArray& ids)
{
    return {ids.asArrayPtr(), static_cast<std::size_t>(ids.length())};
}

// A kept list into an empty list is a copy, which shares its content stamp, so what a spatial
// query derived from the list before still holds.
int appendKept(const AcDbObjectIdArray& kept, AcDbObjectIdArray& out)
{
    if (!out.isEmpty())
        return appendAll(itemsOf(kept), out);
    out = kept;
    return out.length();
}

// The component type of a suite entity; none for another object or one without a type (the
// index's sets of a type ask only suite entities).
std::optional<int> comTypeOfEntity(const AcDbObjectId& id)
{
    const AcRxClass* cls = id.objectClass();
    int comType = 0;
    if (cls && cls->isDerivedFrom(CKvAcEntity::desc()) && SLPubFun::GetComTypeFromObjId(id, comType))
        return comType;
    return std::nullopt;
}

// While one lookup brings the sets of several types in step, each entity asked is read once for
// all of them: nothing changes the drawing or the project in between. Null outside such a lookup
// (the sets keep their predicates for later calls). By the id's own value, in one open table: a
// first lookup asks every entity of the floor.
using TypesByIdKey = tessarel::suite::kernel::IdKeyedTable<std::optional<int>>;
TypesByIdKey* typesRead = nullptr;

struct TypesRead {
    TypesByIdKey types;
    decltype(typesRead) before = std::exchange(typesRead, &types);
    TypesRead() = default;
    TypesRead(const TypesRead&) = delete;
    TypesRead& operator=(const TypesRead&) = delete;
    ~TypesRead() { typesRead = before; }
};

struct KeptOfType {
    std::uint64_t version = 0;
    AcDbObjectIdArray ids;
};

std::map<std::pair<unsigned long long, int>, KeptOfType>& keptOfTypes()
{
    static std::map<std::pair<unsigned long long, int>, KeptOfType> kept;
    return kept;
}

// Lists of drawings long gone are let go now and then, before a lookup reads any: within one
// lookup the lists it read stay where they are.
void letOldListsGo()
{
    if (keptOfTypes().size() > 256)
        keptOfTypes().clear();
}

// The suite entities of one component type in drawing order, kept per drawing while the index's
// set of the type keeps its members. Component types live in the project, not the drawing: the
// set asks only the entities changed since, and is remade when another project is current.
// Whether an entity is a suite entity of the component type, as the type's set asks it.
DrawingIndex::Predicate ofComType(int type)
{
    return [type](const AcDbObjectId& id) {
        if (!typesRead || id.isNull())
            return comTypeOfEntity(id) == type;
        if (const std::optional<int>* known = typesRead->find(tessarel::suite::kernel::idKey(id)))
            return *known == type;
        const std::optional<int> read = comTypeOfEntity(id);
        typesRead->insert(tessarel::suite::kernel::idKey(id), read);
        return read == type;
    };
}

const KeptOfType& idsOfComType(AcDbDatabase& db, DrawingIndex& index, int type)
{
    const DrawingIndex::Predicate predicate = ofComType(type);
    const void* owner = tessarel::suite::currentProject();
    const std::uint64_t version = index.refreshSet(kComTypeSetBase + type, owner, predicate, CKvAcEntity::desc());
    KeptOfType& list = keptOfTypes()[{db.serialNumber(), type}];
    if (list.version != version) {
        list.ids = AcDbObjectIdArray();
        appendAll(index.idsOfSet(kComTypeSetBase + type, owner, predicate, CKvAcEntity::desc()), list.ids);
        list.version = version;
        list.ids.contentStamp();
    }
    return list;
}

// The suite entities of several component types (distinct, in the order asked) back in drawing
// order, the order of the handles. Kept per drawing and set of types while each type's list keeps
// its version: merging reads every member's handle.
const AcDbObjectIdArray& idsOfComTypes(AcDbDatabase& db, DrawingIndex& index, const std::vector<int>& types)
{
    using Versions = std::vector<std::pair<int, std::uint64_t>>; // by type
    struct Merged {
        Versions versions;
        AcDbObjectIdArray ids;
    };
    static std::map<std::pair<unsigned long long, std::vector<int>>, Merged> kept;
    // Answers for drawings long gone are let go now and then.
    if (kept.size() > 256)
        kept.clear();
    Versions versions;
    std::vector<const AcDbObjectIdArray*> lists;
    for (int type : types) {
        const KeptOfType& ofType = idsOfComType(db, index, type);
        versions.emplace_back(type, ofType.version);
        lists.push_back(&ofType.ids);
    }
    std::sort(versions.begin(), versions.end());
    std::vector<int> sorted;
    for (const auto& [type, version] : versions)
        sorted.push_back(type);
    Merged& merged = kept[{db.serialNumber(), std::move(sorted)}];
    if (merged.versions == versions)
        return merged.ids;
    std::vector<std::pair<AcDbHandle, AcDbObjectId>> byHandle;
    for (const AcDbObjectIdArray* list : lists)
        for (const AcDbObjectId& id : itemsOf(*list))
            byHandle.emplace_back(id.handle(), id);
    std::sort(byHandle.begin(), byHandle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    merged.ids = AcDbObjectIdArray();
    merged.ids.setPhysicalLength(static_cast<int>(byHandle.size()));
    for (const auto& [handle, id] : byHandle)
        merged.ids.append(id);
    merged.ids.contentStamp();
    merged.versions = std::move(versions);
    return merged.ids;
}

std::vector<AcDbObjectId> claimedBy(AcDbDatabase* db, int key)
{
    CGjOp* op = nullptr;
    DrawingIndex* index = DrawingIndex::of(db);
    if (!index || !CRegistOpSingle::GetMe(key, op) || !op)
        return {};
    return index->idsOfSet(key, op, [op](const AcDbObjectId& id) { return op->IsMyEnt(id) != 0; },
                           op->GetMyEntClass());
}

bool hasComType(AcDbObjectId id, const AcArray<int>& types)
{
    int type = 0;
    return SLPubFun::GetComTypeFromObjId(id, type) && types.contains(type);
}

// GetObjsOfComtype(db, types, out), within a lookup whose types read are shared.
int appendOfTypes(AcDbDatabase& db, DrawingIndex& index, const AcArray<int>& types, AcDbObjectIdArray& out)
{
    std::vector<int> distinct;
    for (int i = 0; i < types.length(); ++i)
        if (std::find(distinct.begin(), distinct.end(), types[i]) == distinct.end())
            distinct.push_back(types[i]);
    if (distinct.empty())
        return 0;
    letOldListsGo();
    return appendKept(distinct.size() == 1 ? idsOfComType(db, index, distinct[0]).ids : idsOfComTypes(db, index, distinct),
                      out);
}

} // namespace

namespace SLPubFun {

int GetObjsOfKey(int key, AcDbObjectIdArray& ids)
{
    return GetObjsOfKey(working(), key, ids);
}

int GetObjsOfKey(AcDbDatabase* db, int key, AcDbObjectIdArray& ids)
{
    return appendAll(claimedBy(db, key), ids);
}

int GetObjsOfKey(AcDbDatabase* db, const AcArray<int>& keys, AcDbObjectIdArray& ids)
{
    std::unordered_set<AcDbStub*> seen;
    for (int i = 0; i < ids.length(); ++i)
        seen.insert(ids[i].stub());
    int added = 0;
    for (int k = 0; k < keys.length(); ++k) {
        for (const AcDbObjectId& id : claimedBy(db, keys[k])) {
            if (seen.insert(id.stub()).second) {
                ids.append(id);
                ++added;
            }
        }
    }
    return added;
}

int GetObjsOfKey(const AcRxClass* cls, AcDbObjectIdArray& ids)
{
    return GetObjsOfKey(working(), cls, ids);
}

int GetObjsOfKey(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectIdArray& ids)
{
    DrawingIndex* index = DrawingIndex::of(db);
    return index && cls ? appendAll(index->idsOfClass(cls), ids) : 0;
}

int GetObjsOfClass(const AcDbObjectIdArray& ids, const AcRxClass* cls, AcDbObjectIdArray& out)
{
    int added = 0;
    for (int i = 0; i < ids.length(); ++i) {
        const AcRxClass* c = ids[i].objectClass();
        if (cls && c && c->isDerivedFrom(cls) && !ids[i].isErased()) {
            out.append(ids[i]);
            ++added;
        }
    }
    return added;
}

int GetObjsSuitGjOp(int key, const AcDbObjectIdArray& ids, AcDbObjectIdArray& out)
{
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(key, op) || !op)
        return 0;
    int added = 0;
    for (int i = 0; i < ids.length(); ++i) {
        if (op->IsMyEnt(ids[i])) {
            out.append(ids[i]);
            ++added;
        }
    }
    return added;
}

int GetObjsOfComtype(const AcDbObjectIdArray& ids, const AcArray<int>& types, AcDbObjectIdArray& out)
{
    int added = 0;
    for (int i = 0; i < ids.length(); ++i) {
        if (hasComType(ids[i], types)) {
            out.append(ids[i]);
            ++added;
        }
    }
    return added;
}

int GetObjsOfComtype(int key, const AcArray<int>& types, AcDbObjectIdArray& out)
{
    AcDbObjectIdArray ofKey;
    GetObjsOfKey(key, ofKey);
    return GetObjsOfComtype(ofKey, types, out);
}

int GetObjsOfComtype(AcDbDatabase* db, const AcArray<int>& types, AcDbObjectIdArray& out)
{
    DrawingIndex* index = DrawingIndex::of(db);
    if (!index)
        return 0;
    // The types read are shared only between several types: one type's set reads each entity
    // once anyway, and keeping what it read would cost a table entry per entity of the floor.
    std::optional<TypesRead> read;
    for (int i = 1; i < types.length() && !read; ++i)
        if (types[i] != types[0])
            read.emplace();
    return appendOfTypes(*db, *index, types, out);
}

int GetObjsOfComtype(AcDbDatabase* db, std::initializer_list<ComtypeList> lists)
{
    DrawingIndex* index = DrawingIndex::of(db);
    if (!index)
        return 0;
    // Asking the lists writes nothing: each entity's type is read once for all of them.
    TypesRead read;
    int found = 0;
    for (const ComtypeList& list : lists)
        found += appendOfTypes(*db, *index, list.types, list.out);
    return found;
}

const AcDbObjectIdArray& ObjsOfComtype(AcDbDatabase* db, int type)
{
    static const AcDbObjectIdArray none;
    DrawingIndex* index = DrawingIndex::of(db);
    if (!index)
        return none;
    letOldListsGo();
    return idsOfComType(*db, *index, type).ids;
}

int GetObjsOfComtype(const AcArray<int>& types, AcDbObjectIdArray& out)
{
    return GetObjsOfComtype(working(), types, out);
}

bool IsOfComtype(AcDbObjectId id, const AcArray<int>& types)
{
    AcDbDatabase* db = working();
    if (!db || id.isNull() || id.database() != db)
        return false;
    DrawingIndex* index = DrawingIndex::of(db);
    if (!index)
        return false;
    // The lists' own sets answer: they read an entity as it was when it last changed.
    const void* owner = tessarel::suite::currentProject();
    for (int i = 0; i < types.length(); ++i)
        if (index->inSet(kComTypeSetBase + types[i], owner, ofComType(types[i]), id, CKvAcEntity::desc()))
            return true;
    return false;
}

int GetCurDWGEntsBy(const ACHAR* typeName, AcDbObjectIdArray& ids)
{
    DrawingIndex* index = DrawingIndex::of(working());
    return index && typeName ? appendAll(index->idsOfClassNamed(typeName), ids) : 0;
}

CGjOp* GetGJOpSuitable(AcDbObjectId id)
{
    CGjOp* op = nullptr;
    return id.isValid() && CRegistOpSingle::GetMeByEnt(id, op) ? op : nullptr;
}

int GetComIdFromObjId(AcDbObjectId id, int& comId)
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) == Acad::eOk) {
        const int own = entity->GetComId();
        entity->close();
        if (own == -1)
            return 0;
        comId = own;
        return 1;
    }
    // Not a suite entity (or open for write elsewhere): its operation may still know.
    CGjOp* op = GetGJOpSuitable(id);
    return op ? op->GetComId(id, comId) : 0;
}

int GetComIdFromObjId(AcDbObjectId id)
{
    int comId = -1;
    GetComIdFromObjId(id, comId);
    return comId;
}

int GetComTypeFromObjId(AcDbObjectId id, int& type)
{
    // A suite entity answers from its own component: an operation that asks for the type while
    // it decides whether the entity is its own must not be asked again by the lookup.
    const AcRxClass* cls = id.objectClass();
    if (cls && cls->isDerivedFrom(CKvAcEntity::desc())) {
        CKvAcEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            return 0;
        const int comId = entity->GetComId();
        entity->close();
        const int found = comId == -1 ? -1 : CSLComponentManager::Instance()->GetComType(comId);
        if (found == -1)
            return 0;
        type = found;
        return 1;
    }
    CGjOp* op = GetGJOpSuitable(id);
    return op ? op->GetComType(id, type) : 0;
}

int SetComIdToObjId(AcDbObjectId id, int comId)
{
    if (CGjOp* op = GetGJOpSuitable(id))
        return op->SetComId(id, comId);
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    const int answer = entity->SetComId(comId);
    entity->close();
    return answer;
}

int IsKvGj(AcDbObjectId id)
{
    const AcRxClass* cls = id.objectClass();
    return cls && cls->isDerivedFrom(CKvAcEntity::desc()) && !id.isErased() ? 1 : 0;
}

} // namespace SLPubFun
