// The link from a beam piece to its support object, kept as object data on the beam.
#include "beam/logic/LiangLogic.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"

namespace {
const wchar_t* const kLiangModel = L"LiangOfGjModel";
constexpr int kZZSlot = 3;
} // namespace

int CLiangLogic::AddZZToLiang(AcDbObjectId liangId, AcDbObjectId zzId)
{
    KVData_Im::CDataOP data(kLiangModel, KvFun::ent::GetDbFromId(liangId));
    data.GetDataFromObj(liangId);
    data.SetObjId(kZZSlot, zzId);
    return data.SetDataToObj(liangId) == Acad::eOk ? 1 : 0;
}

int CLiangLogic::GetZZOnLiang(AcDbObjectId liangId, AcDbObjectId& zzId)
{
    KVData_Im::CDataOP data(kLiangModel, KvFun::ent::GetDbFromId(liangId));
    data.GetDataFromObj(liangId);
    data.GetObjId(kZZSlot, zzId);
    return KvFun::ent::IsObjectValid(zzId) ? 1 : 0;
}

int CLiangLogic::RemoveZZOnLiang(AcDbObjectId liangId)
{
    // The accessor drops the slot without loading or storing the beam's record, so the stored
    // link stays; nothing in the module calls this.
    KVData_Im::CDataOP data(kLiangModel, KvFun::ent::GetDbFromId(liangId));
    return data.RemoveData(kZZSlot);
}
