// The links between slab bars and their slabs: id lists kept as object data by model name on
// both sides, slot 1 of "BanJinOfGjModel" on a bar and of "BanOfGjModel" on a slab.
#include <utility>

#include "cad/AcDbEntity.h"
#include "slab/BanLogic.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"

namespace {

// Built once: every read of a link names its model, and the slab checks read them by the
// thousand.
const CString& BarModel()
{
    static const CString name(L"BanJinOfGjModel");
    return name;
}
const CString& SlabModel()
{
    static const CString name(L"BanOfGjModel");
    return name;
}
constexpr int kLinkSlot = 1;
// The answer of a reader that found no linked object.
constexpr int kNoLinks = 11;

// Keeps, in their order, the ids that pass, in the list's own room: a link read is made by the
// thousand in the slab checks, and a second list would be one more allocation and copy each.
template <class Keep>
void KeepInPlace(AcDbObjectIdArray& ids, Keep keep)
{
    int kept = 0;
    for (int i = 0; i < ids.length(); ++i)
        if (keep(ids[i]))
            ids[kept++] = ids[i];
    ids.setLogicalLength(kept);
}

// Drops every id that is not valid or no entity. The class is known from the id, so no object
// is opened (an entity open for write elsewhere stays).
void DropInvalidEntities(AcDbObjectIdArray& ids)
{
    KeepInPlace(ids, [](AcDbObjectId id) {
        return KvFun::ent::IsObjectValid(id) && KvFun::ent::IsKindOf(id, AcDbEntity::desc());
    });
}

} // namespace

int CBanLogic::GetIdArr(AcDbObjectId id, AcDbObjectIdArray& ids, const CString& modelName, int slot)
{
    // A record without the slot leaves the list as it was: it answers empty.
    ids.removeAll();
    KVData_Im::CDataOP::GetObjIdArrFromObj(modelName, KvFun::ent::GetDbFromId(id), id, slot, ids);
    KeepInPlace(ids, [](AcDbObjectId linked) { return KvFun::ent::IsObjectValid(linked); });
    return ids.isEmpty() ? kNoLinks : 0;
}

int CBanLogic::SetIdArr(AcDbObjectId id, const AcDbObjectIdArray& ids, const CString& modelName, int slot)
{
    return KVData_Im::CDataOP::UpdateObjIdArr(modelName, KvFun::ent::GetDbFromId(id), id, slot,
                                              [&](AcDbObjectIdArray& held) { held = ids; });
}

// One read of the object's data serves both the list and the write that keeps its other slots.
int CBanLogic::AddIdToArr(AcDbObjectId id, AcDbObjectId added, const CString& modelName, int slot)
{
    AcDbObjectIdArray one;
    one.append(added);
    return AddIdsToArr(id, one, modelName, slot);
}

int CBanLogic::AddIdsToArr(AcDbObjectId id, const AcDbObjectIdArray& added, const CString& modelName, int slot)
{
    return KVData_Im::CDataOP::UpdateObjIdArr(modelName, KvFun::ent::GetDbFromId(id), id, slot,
                                              [&](AcDbObjectIdArray& held) {
                                                  AcDbObjectIdArray ids;
                                                  KvFun::ent::GetObjectValid(held, ids);
                                                  ids.append(added);
                                                  KvFun::ent::RemoveSameObjs(ids);
                                                  DropInvalidEntities(ids);
                                                  held = std::move(ids);
                                              });
}

int CBanLogic::RemoveIdsFromArr(AcDbObjectId id, const AcDbObjectIdArray& removed, const CString& modelName,
                                int slot)
{
    AcDbObjectIdArray ids;
    GetIdArr(id, ids, modelName, slot);
    KvFun::ent::RemoveSameObjs(ids);
    KvFun::ent::RemoveObjIdArray(ids, removed);
    KvFun::ent::GetObjectValid(ids);
    return SetIdArr(id, ids, modelName, slot);
}

int CBanLogic::KeepValidEntities(AcDbObjectId /*id*/, AcDbObjectIdArray& ids)
{
    DropInvalidEntities(ids);
    return 0;
}

int CBanLogic::GetBanOnBanJin(AcDbObjectId barId, AcDbObjectIdArray& slabIds)
{
    return GetIdArr(barId, slabIds, BarModel(), kLinkSlot);
}

int CBanLogic::SetBanOnBanJin(AcDbObjectId barId, const AcDbObjectIdArray& slabIds)
{
    return SetIdArr(barId, slabIds, BarModel(), kLinkSlot);
}

int CBanLogic::GetBanJinOnBan(AcDbObjectId slabId, AcDbObjectIdArray& barIds)
{
    return GetIdArr(slabId, barIds, SlabModel(), kLinkSlot);
}

int CBanLogic::AddBanJinToBan(AcDbObjectId slabId, AcDbObjectId barId)
{
    return AddIdToArr(slabId, barId, SlabModel(), kLinkSlot);
}

int CBanLogic::AddBanJinsToBan(AcDbObjectId slabId, const AcDbObjectIdArray& barIds)
{
    return AddIdsToArr(slabId, barIds, SlabModel(), kLinkSlot);
}

void CBanLogic::AddBanJinToBans(const AcDbObjectIdArray& slabIds, AcDbObjectId barId)
{
    for (int i = 0; i < slabIds.length(); ++i)
        AddBanJinToBan(slabIds[i], barId);
}
