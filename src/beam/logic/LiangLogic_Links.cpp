// The links between beam pieces and their support object, kept as object data on both, and the
// layer of support objects.
#include "beam/logic/LiangLogic.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvLayer.h"

namespace {
const wchar_t* const kLiangModel = L"LiangOfGjModel";
constexpr int kZZSlot = 3;
const wchar_t* const kZZModel = L"LiangZZOfGjModel";
constexpr int kLiangSlot = 1;
// The object data of the model, loaded from the object.
struct LoadedData : KVData_Im::CDataOP {
    LoadedData(const wchar_t* model, AcDbObjectId id) : KVData_Im::CDataOP(model, KvFun::ent::GetDbFromId(id))
    {
        GetDataFromObj(id);
    }
};

} // namespace

int CLiangLogic::AddZZToLiang(AcDbObjectId liangId, AcDbObjectId zzId)
{
    LoadedData data(kLiangModel, liangId);
    data.SetObjId(kZZSlot, zzId);
    return data.SetDataToObj(liangId) == Acad::eOk ? 1 : 0;
}

int CLiangLogic::GetZZOnLiang(AcDbObjectId liangId, AcDbObjectId& zzId)
{
    LoadedData data(kLiangModel, liangId);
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

int CLiangLogic::AddLiangToZZ(AcDbObjectId zzId, AcDbObjectIdArray ids)
{
    LoadedData data(kZZModel, zzId);
    data.SetObjIdArr(kLiangSlot, ids);
    return data.SetDataToObj(zzId) == Acad::eOk ? 1 : 0;
}

int CLiangLogic::GetLiangOnZZ(AcDbObjectId zzId, AcDbObjectIdArray& ids)
{
    LoadedData data(kZZModel, zzId);
    AcDbObjectIdArray stored, live;
    data.GetObjIdArr(kLiangSlot, stored);
    KvFun::ent::GetObjectValid(stored, live);
    ids.append(live);
    return live.isEmpty() ? 0 : 1;
}

int CLiangLogic::CreateZZLayer(CString name, const AcCmColor& color)
{
    return KvLayer::CreateNewLayer(name, color, AcDbObjectId::kNull, 0);
}
