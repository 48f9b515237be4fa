#include "ops/LiangZZOp.h"

#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcGeMatrix3d.h"
#include "common/KvAcDbOpenAction.h"
#include "ops/OpLifecycle.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/ui/UIFunction.h"

namespace {
constexpr int kLiangZZKey = -5;
constexpr const wchar_t* kSource = L"LiangZZOp";
} // namespace

TESSAREL_OP_LIFECYCLE(CLiangZZOp, kLiangZZKey)

int CLiangZZOp::IsMyEnt(AcDbObjectId id) { return KvFun::ent::IsKindOf(id, GetMyEntClass()); }

const AcRxClass* CLiangZZOp::GetMyEntClass() { return CKvAcLiangZZ::desc(); }

int CLiangZZOp::IsMyComType(int) { return 0; }

int CLiangZZOp::GetSelFilter(resbuf*& filter) { return CKvAcLiangZZ::GetFilterForLiangZZ(filter); }

int CLiangZZOp::GetComId(AcDbObjectId id, int& comId)
{
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    CKvAcEntity* ent = nullptr;
    if (open.Open(ent, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    comId = ent->GetComId();
    return 1;
}

int CLiangZZOp::SetComId(AcDbObjectId id, int comId)
{
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    CKvAcEntity* ent = nullptr;
    if (open.Open(ent, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    return ent->SetComId(comId) ? 1 : 0;
}

int CLiangZZOp::SetUseDefaultBG(AcDbObjectId) { return 0; }

int CLiangZZOp::UpDateFromDbImp(const AcDbObjectIdArray& ids, int)
{
    for (int i = 0; i < ids.length(); ++i) {
        if (!KvFun::ent::IsKindOf(ids[i], CKvAcLiangZZ::desc()))
            continue;
        int comId = -1;
        if (!SLPubFun::GetComIdFromObjId(ids[i], comId))
            continue;
        CLiangDatasetImp::Instance()->UpdateKuaInfo(ids[i], comId);
    }
    return 1;
}

int CLiangZZOp::UpdateByGjFlex(AcDbObjectId id, const AcGePoint2d& grip, double, int mode)
{
    int moved = 0;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return 1;
        const int n = zz->GetKuaCount();
        if (n > 0) {
            const CKvAcLiangKua* kua = zz->GetKua(mode ? 0 : n - 1);
            AcGePoint3d at = kua->GetBorder().GetClosestPoint(AcGePoint3d(grip.x, grip.y, 0.0), 1);
            at.z = 0.0;
            moved = mode ? zz->MoveBeginGrip(at) : zz->MoveEndGrip(at);
        }
    }
    if (!moved) {
        UIFunction::KVMessageBox(L"伸缩操作失败!", L"", 0);
        return 0;
    }
    return 1;
}

int CLiangZZOp::MirrorEntImp(AcDbObjectId id, const AcGeMatrix3d& transform)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    CArray<CGeBorder> borders;
    logic->GetZZBorder(id, borders);
    if (borders.GetSize() == 0)
        return 0;
    const AcGeVector3d v = borders[0].GetVectorLCent();
    AcGeVector3d w = v;
    w.transformBy(transform);
    auto positive = [](const AcGeVector3d& d) {
        return d.isEqualTo(kvcommon::GetPositiveVector(d, 1e-6));
    };
    if (positive(v) != positive(w)) {
        // Spans first, then the rebar data, as the beam logic's own reversal does.
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, id, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk) {
            zz->Reverse(1);
            zz->Reverse(2);
        }
    }
    return 1;
}
