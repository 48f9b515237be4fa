// Junction bars stay only where they stand on a junction of ring beams and no later bar of the
// list covers them.
#include <unordered_set>
#include <vector>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "common/ExtentsIndex.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "ops/SteelBarOpBase.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"

namespace {

constexpr const wchar_t* kSource = L"SteelBarOpBase";
constexpr double kGrow = 10.0;

bool polyExtents(AcDbObjectId id, AcDbExtents& extents)
{
    TKvAcDbOpenAcTion<CKvAcZJGJ> open;
    CKvAcZJGJ* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    AcDbPolyline poly;
    bar->GetPoly(poly);
    return poly.getGeomExtents(extents) == Acad::eOk;
}

bool strictlyInside(const AcDbExtents& inner, const AcDbExtents& outer)
{
    return inner.minPoint().x > outer.minPoint().x && inner.minPoint().y > outer.minPoint().y &&
           inner.maxPoint().x < outer.maxPoint().x && inner.maxPoint().y < outer.maxPoint().y;
}

} // namespace

// Each later bar's extents are read once into an index; bar i asks it for the later bars inside
// its grown extents instead of opening every one of them.
int CSteelBarOpBase_ZJGJ::ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    CGjOp* op = this;
    CRegistOpSingle::GetMe(EOp_ZJGJ, op);
    AcDbObjectIdArray ringBeams;
    SLPubFun::GetObjsOfKey(EOp_QL, ringBeams);

    std::vector<AcDbExtents> extents(static_cast<size_t>(ids.length()));
    CommonLogic::CExtentsIndex later;
    for (int j = 0; j < ids.length(); ++j)
        if (polyExtents(ids[j], extents[j]))
            later.Insert(j, extents[j]);
    std::unordered_set<const void*> erased;

    for (int i = 0; i < ids.length(); ++i) {
        AcDbPolyline outline;
        op->GetBoundary(ids[i], outline);
        AcDbObjectIdArray under;
        if (SLPubFun::GetObjIn(outline, ringBeams, under, 0.0) < 2) {
            KvFun::ent::Erase(ids[i], true);
            erased.insert(ids[i].stub());
            continue;
        }
        AcDbExtents grown;
        outline.getGeomExtents(grown);
        grown = AcDbExtents(grown.minPoint() - AcGeVector3d(kGrow, kGrow, 0.0),
                            grown.maxPoint() + AcGeVector3d(kGrow, kGrow, 0.0));
        bool covered = false;
        for (int j : later.Within(grown)) {
            if (j <= i || ids[j] == ids[i] || erased.count(ids[j].stub()))
                continue;
            if (strictlyInside(extents[j], grown)) {
                covered = true;
                break;
            }
        }
        if (covered) {
            KvFun::ent::Erase(ids[i], true);
            erased.insert(ids[i].stub());
            continue;
        }
        valid.append(ids[i]);
    }
    return 1;
}
