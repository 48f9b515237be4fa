// Radial bars: the radial record and flag of a slab bar drawn free or along an arc edge, and the
// radial-bar entity at a right-angle corner.
#include "cad/AcDbHostApplicationServices.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Layers.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "slab/BanLogic.h"
#include "slab/BanLogic_Rebar.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"

namespace {

// Keeps the radial data of slab bars and builds radial bars at corners. SetFSJXData and
// GetFSJXData work on one record model with the same four slots, so a change to one has to be made
// in the other. SetFSJ touches only the flag on the bar and writes no record. CreateCornerFSJ uses
// none of these: it fills an entity of its own class, appends it, and then adds the application
// name and the host links.
const wchar_t* const kSource = L"BanLogic_FSJ";
const wchar_t* const kRadialModel = L"FSJinOfGjModel";
// The numbers are part of the stored record. Renumbering them would make records already in
// drawings read back into the wrong values.
enum RadialSlot { kModeSlot = 1, kCentreSlot = 2, kRadiusSlot = 3, kEdgePointSlot = 4 };

// Whether the slab operation takes the host as its own (a slab, not a raft slab).
int SlabOpAccepts(AcDbObjectId hostId)
{
    CGjOp* op = nullptr;
    // A missing slab operation answers 0 just like a refused host, so CreateCornerFSJ then takes
    // the raft name.
    return CRegistOpSingle::GetMe(EOp_Ban, op) && op ? op->IsMyEnt(hostId) : 0;
}

} // namespace

int CBanLogic::SetFSJXData(AcDbObjectId barId, int mode, const AcGePoint3d& centre, double radius,
                           const AcGePoint3d& edgePoint)
{
    // The database is taken from the bar and not from the working drawing, which may be a
    // different one.
    KVData_Im::CDataOP data(kRadialModel, KvFun::ent::GetDbFromId(barId));
    data.SetInt(kModeSlot, mode);
    data.SetPoint(kCentreSlot, centre);
    data.SetDouble(kRadiusSlot, radius);
    data.SetPoint(kEdgePointSlot, edgePoint);
    return data.SetDataToObj(barId) == Acad::eOk ? 1 : 0;
}

int CBanLogic::GetFSJXData(AcDbObjectId barId, int& mode, AcGePoint3d& centre, double& radius,
                           AcGePoint3d& edgePoint)
{
    KVData_Im::CDataOP data(kRadialModel, KvFun::ent::GetDbFromId(barId));
    const Acad::ErrorStatus loaded = data.GetDataFromObj(barId);
    data.GetInt(kModeSlot, mode);
    data.GetPoint(kCentreSlot, centre);
    data.GetDouble(kRadiusSlot, radius);
    data.GetPoint(kEdgePointSlot, edgePoint);
    // This is the load status, so success is Acad::eOk, which is 0, while SetFSJXData answers 1
    // for success. The values above are fetched even after a failed load, so the status has to be
    // checked before they are used.
    return loaded;
}

void CBanLogic::SetFSJ(AcDbObjectId barId, int flag)
{
    TKvAcDbOpenAcTion<CKvAcBanJin> open;
    CKvAcBanJin* bar = nullptr;
    if (open.Open(bar, barId, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk)
        bar->SetFSJ(flag);
}

int CBanLogic::CreateCornerFSJ(const CGeBorder& border, int count, AcDbObjectId hostId, double angle,
                               AcDbObjectId& newId)
{
    if (border.IsNull())
        return 0;
    const CommonLogic::ComponentTexts texts = CommonLogic::ComponentTexts::Of(CommonLogic::GetCurComponentId());
    if (!slabrebar::IsRebarComponent(texts.comId))
        return 0;
    auto* bar = new CKvAcFSJ;
    if (!bar->SetComId(texts.comId)) {
        delete bar;
        return 0;
    }
    bar->SetInsertPt(border.GetPointLCent());
    bar->SetVctX(border.GetVectorLCent());
    texts.ApplyTo(*bar);
    bar->SetBeginPoint(border.GetPointBegin());
    bar->SetEndPoint(border.GetPointEnd());
    bar->SetAng(angle);
    bar->SetNum(count);
    bar->InitTextPosition(slabrebar::kTextPosition);
    if (!slabrebar::AppendToWorkingDb(bar, newId))
        return 0;
    const int onSlab = SlabOpAccepts(hostId);
    // The name and the links go through newId, so they can only follow the append. The name
    // records which kind of host carries the bar.
    CKVGeoOpr::AppendAppName(newId, onSlab ? L"BANFSJ" : L"FBANFSJ", 1, texts.comId, CString());
    AcDbObjectIdArray host;
    host.append(hostId);
    SetBanOnBanJin(newId, host);
    AddBanJinToBan(hostId, newId);
    return onSlab;
}
