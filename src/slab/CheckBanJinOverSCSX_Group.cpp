// The checks of one group of bars at one slab level: pieces covered by too many bars, and
// double-layer two-way bars overlapped by others.
#include "slab/CheckBanJinOverSCSX.h"

#include <map>
#include <memory>
#include <numbers>

#include "cad/AcDbPolyline.h"
#include "cad/AcedCommandLine.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvAcDbOpenAction.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/AreaOprFast.h"
#include "suite/geometry/KvPoly.h"

namespace {

const wchar_t* const kMessage = L"板筋超过双层双向";
constexpr double kMinPieceArea = 300000.0;
constexpr double kSCSXShrink = -5.0;
constexpr double kSCSXShare = 0.05;

void AddFinding(const AcArray<AcDbObjectId>& ids, std::vector<SLPubFun::ErrorInfo>& errors)
{
    SLPubFun::ErrorInfo info;
    info.text = kMessage;
    info.ids = ids;
    errors.push_back(info);
}

double AreaOf(const CArray<CGeArea>& pieces)
{
    double sum = 0.0;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
        sum += pieces[i].GetArea();
    return sum;
}

} // namespace

CGeBorder CCheckBanJinOverSCSX::GetBanJin(AcDbObjectId id)
{
    TKvAcDbOpenAcTion<CKvAcBanJin> open;
    CKvAcBanJin* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForRead, false, L".\\CheckBanJinOverSCSX", __LINE__) != Acad::eOk)
        return CGeBorder();
    return bar->GetBorder();
}

CCheckBanJinOverSCSX::CheckState CCheckBanJinOverSCSX::GetBanJinOnDirc(const AcArray<AcDbObjectId>& bars,
                                                                       DirctionStyle dirc,
                                                                       AcArray<AcDbObjectId>& out, int angle) const
{
    out.setLogicalLength(0);
    const double tol = angle / 180.0 * std::numbers::pi;
    for (const AcDbObjectId& id : bars) {
        if (dirc != eDirc_X && dirc != eDirc_Y) {
            out.append(id);
            continue;
        }
        const AcGeVector3d along = GetBanJin(id).GetVectorLCent();
        const AcGeVector3d axis = dirc == eDirc_X ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis;
        if (kvcommon::IsSameDirc(along, axis, tol))
            out.append(id);
    }
    return GetState(out);
}

void CCheckBanJinOverSCSX::CheckBanJinOverSCSX_Cmn(const AcArray<AcDbObjectId>& group, int byDirc,
                                                   ErrorList& errors) const
{
    CArray<CGeArea> areas;
    CheckBanJinOverSCSX_Cmn(group, byDirc, eDirc_XY, errors, areas);
}

void CCheckBanJinOverSCSX::CheckBanJinOverSCSX_Cmn(const AcArray<AcDbObjectId>& group, int byDirc,
                                                   DirctionStyle dirc, ErrorList& errors,
                                                   CArray<CGeArea>& areas) const
{
    if (group.length() < 2)
        return;
    std::map<AcDbObjectId, CGeArea> regions;
    std::vector<std::unique_ptr<AcDbPolyline>> outlines;
    AcArray<AcDbPolyline*> outlineList;
    AcDbObjectIdArray readable;
    for (const AcDbObjectId& id : group) {
        CKvAcDbOpenAction open;
        AcDbEntity* ent = nullptr;
        if (open.OpenEntity(ent, id, AcDb::kForRead, false, L".\\CheckBanJinOverSCSX", __LINE__) != Acad::eOk)
            return;
        const auto* member = dynamic_cast<const CKvAcEntity*>(ent);
        if (!member) {
            wchar_t handle[32] = {};
            id.handle().getIntoAsciiBuffer(handle, 32);
            acutPrintf(L"%ls\n", handle);
            continue;
        }
        auto outline = std::make_unique<AcDbPolyline>();
        member->GetBound(*outline);
        regions[id].ResignFrom(*outline);
        outlineList.append(outline.get());
        outlines.push_back(std::move(outline));
        readable.append(id);
    }
    CArray<CGeArea> pieces;
    CAreaOprFast::AnalyseAreas_Smallest(outlineList, pieces, 0);
    for (INT_PTR p = 0; p < pieces.GetSize(); ++p) {
        AcDbPolyline poly;
        pieces[p].GetPoly(poly);
        double area = 0.0;
        poly.getArea(area);
        if (area < kMinPieceArea)
            continue;
        AcDbObjectIdArray near, inside;
        SLPubFun::GetObjIn(poly, readable, near, 0.0);
        for (const AcDbObjectId& id : near)
            if (regions[id].IsCover(pieces[p], 1.0))
                inside.append(id);

        std::vector<AcArray<AcDbObjectId>> offending;
        if (!byDirc) {
            if (GetState(inside) == eState_More)
                offending.push_back(inside);
        } else if (dirc == eDirc_X || dirc == eDirc_Y) {
            AcArray<AcDbObjectId> along;
            if (GetBanJinOnDirc(inside, dirc, along, 45) == eState_More)
                offending.push_back(along);
        } else if (dirc == eDirc_XY) {
            for (DirctionStyle axis : {eDirc_X, eDirc_Y}) {
                AcArray<AcDbObjectId> along;
                if (GetBanJinOnDirc(inside, axis, along, 45) == eState_More)
                    offending.push_back(along);
            }
        }
        if (offending.empty())
            continue;
        areas.Add(pieces[p]);
        for (const AcArray<AcDbObjectId>& ids : offending)
            AddFinding(ids, errors);
    }
}

void CCheckBanJinOverSCSX::CheckSCSXOverSCSX(AcArray<AcDbObjectId> scsxBars, AcArray<AcDbObjectId> otherBars,
                                             ErrorList& errors) const
{
    CArray<CGeArea> areas;
    CheckSCSXOverSCSX(scsxBars, otherBars, errors, areas);
}

// The pairs come from the spatial query with a negative tolerance: an other bar is listed when
// it reaches farther inside the double-layer bar than the shrink of its outline.
void CCheckBanJinOverSCSX::CheckSCSXOverSCSX(AcArray<AcDbObjectId> scsxBars, AcArray<AcDbObjectId> otherBars,
                                             ErrorList& errors, CArray<CGeArea>& areas) const
{
    SLPubFun::ObjInMap inside;
    SLPubFun::GetObjIn(scsxBars, otherBars, inside, kSCSXShrink);
    for (const AcDbObjectId& scsx : scsxBars) {
        const auto listed = inside.find(scsx);
        if (listed == inside.end() || listed->second.isEmpty())
            continue;
        AcDbPolyline outline, shrunk;
        SLPubFun::GetBound(scsx, outline);
        if (!CKVGeoOpr::MoveSimplePoly_Spec(outline, kSCSXShrink, shrunk))
            KvPoly::AssignPoly(outline, shrunk);
        double area = 0.0;
        if (shrunk.getArea(area) != Acad::eOk || area <= 0.0)
            continue;
        CGeArea own;
        own.ResignFrom(shrunk);
        for (const AcDbObjectId& other : listed->second) {
            if (other == scsx)
                continue;
            CGeArea region;
            SLPubFun::GetBound(other, region);
            CArray<CGeArea> common;
            CAreaOprFast::IntersectArea(own, region, common);
            if (AreaOf(common) / area <= kSCSXShare)
                continue;
            for (INT_PTR i = 0; i < common.GetSize(); ++i)
                areas.Add(common[i]);
            AcArray<AcDbObjectId> pair;
            pair.append(scsx);
            pair.append(other);
            AddFinding(pair, errors);
        }
    }
}
