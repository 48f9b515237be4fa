// The candidate supports of a beam line: sorted by what they are, the member crossing a span end,
// and the members along and across the line there.
#include <algorithm>
#include <vector>

#include "beam/data/LiangDatasetImp.h"
#include "beam/data/ZZIdLists.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint2d.h"
#include "common/CommonLogic_Objects.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"
#include "win32/Crt.h"

namespace {

int componentTypeAttribute(int comId)
{
    CString value;
    if (!CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strcomponenttype, value))
        return 0;
    return _wtoi(value.GetString());
}

} // namespace

void CLiangDatasetImp::ClassifyZZCandidates(int comId, const AcDbObjectIdArray& candidates, ZZCandidates& lists)
{
    AcDbObjectIdArray c, c201, c203, w, b101, b102, b104, b107, b111, b162, b113, f, t501, o, o605;
    for (int i = 0; i < candidates.length(); ++i) {
        const AcDbObjectId id = candidates[i];
        int t = 0;
        if (!SLPubFun::GetComTypeFromObjId(id, t))
            continue;
        lists.types.try_emplace(id, t);
        if (t >= 201 && t <= 204) {
            c.append(id);
            if (t == 201)
                c201.append(id);
            if (t == 203)
                c203.append(id);
        } else if (t == 302 || t == 303 || t == 308 || t == 317) {
            w.append(id);
        } else if (t == 101) {
            b101.append(id);
        } else if (t == 102) {
            b102.append(id);
        } else if (t == 104) {
            b104.append(id);
        } else if (t == 107) {
            b107.append(id);
        } else if (t == 111) {
            b111.append(id);
            if (IsLianLiang162(id))
                b162.append(id);
        } else if (t == 113) {
            b113.append(id);
        } else if (t == 503 || t == 504 || t == 509) {
            f.append(id);
        } else if (t == 501) {
            t501.append(id);
        } else if (t >= 601 && t <= 604) {
            o.append(id);
        } else if (t == 605) {
            o605.append(id);
        }
    }
    const int kind = componentTypeAttribute(comId);
    switch (CSLComponentManager::Instance()->GetComType(comId)) {
    case 101:
        AppendIds(lists.columns, c);
        AppendIds(lists.walls, w);
        for (const AcDbObjectIdArray* l : {&b101, &b111, &b102})
            AppendIds(lists.beams, *l);
        break;
    case 102:
        AppendIds(lists.columns, c);
        AppendIds(lists.walls, w);
        for (const AcDbObjectIdArray* l : {&b101, &b102, &b111})
            AppendIds(lists.beams, *l);
        break;
    case 104: {
        AppendIds(lists.columns, c);
        AppendIds(lists.walls, w);
        AppendIds(lists.beams, b104);
        // Only a main or secondary foundation beam says whether its footings carry it.
        CString onFootings;
        if ((kind == 131 || kind == 132) && CComponentsContainer::GetComAttribute(comId, L"ctzz", onFootings) &&
            onFootings == L"1")
            AppendIds(lists.footings, f);
        break;
    }
    case 107:
        AppendIds(lists.columns, c);
        AppendIds(lists.walls, w);
        AppendIds(lists.beams, b104);
        AppendIds(lists.beams, b107);
        AppendIds(lists.footings, f);
        AppendIds(lists.t501, t501);
        break;
    case 111:
        if (kind != 162)
            break;
        AppendIds(lists.columns, c201);
        AppendIds(lists.columns, c203);
        AppendIds(lists.walls, w);
        for (const AcDbObjectIdArray* l : {&b101, &b102, &b162})
            AppendIds(lists.beams, *l);
        AppendIds(lists.openings, o);
        AppendIds(lists.openings, o605);
        break;
    case 113:
        AppendIds(lists.columns, c);
        AppendIds(lists.walls, w);
        for (const AcDbObjectIdArray* l : {&b104, &b107, &b113})
            AppendIds(lists.beams, *l);
        break;
    default:
        break;
    }
}

AcDbObjectIdArray ZZCandidates::OfComType(const AcDbObjectIdArray& ids, int type) const
{
    AcDbObjectIdArray out;
    for (int i = 0; i < ids.length(); ++i) {
        auto known = types.find(ids[i]);
        int t = 0;
        if (known != types.end() ? known->second == type : SLPubFun::GetComTypeFromObjId(ids[i], t) && t == type)
            out.append(ids[i]);
    }
    return out;
}

int CLiangDatasetImp::IsLianLiang162(AcDbObjectId id)
{
    if (!CommonLogic::IsObjectKindOf(id, CKvAcLianLiang::desc()))
        return 0;
    return componentTypeAttribute(SLPubFun::GetComIdFromObjId(id)) == 162 ? 1 : 0;
}

int CLiangDatasetImp::GetFirstCrossObjAt(const AcGePoint3d& pt, const CGeBorder& border,
                                         const AcDbObjectIdArray& candidates, AcDbObjectId& found)
{
    AcDbPolyline square;
    square.addVertexAt(0, AcGePoint2d(pt.x - 50, pt.y - 50));
    square.addVertexAt(1, AcGePoint2d(pt.x + 50, pt.y - 50));
    square.addVertexAt(2, AcGePoint2d(pt.x + 50, pt.y + 50));
    square.addVertexAt(3, AcGePoint2d(pt.x - 50, pt.y + 50));
    square.setClosed(true);
    AcDbObjectIdArray inside;
    if (!SLPubFun::GetObjIn(square, candidates, inside, 0.0))
        return 0;
    // Walls, beams and the axis foundations running along the span there carry nothing.
    CGeLineOpr* lines = CGeLineOpr::Instance();
    AcDbObjectIdArray along;
    for (int key : {0, 27, 3})
        SLPubFun::GetObjsSuitGjOp(key, inside, along);
    AcDbObjectIdArray dropped;
    for (int i = 0; i < along.length(); ++i) {
        const CGeBorder own = lines->CreateBorder(along[i]);
        if (own.IsNull() || lines->IsParallelAt(border, own, pt, 0.1))
            dropped.append(along[i]);
    }
    KvFun::ent::RemoveObjIdArray(inside, dropped);
    for (int i = 0; i < candidates.length(); ++i) {
        if (inside.contains(candidates[i])) {
            found = candidates[i];
            return 1;
        }
    }
    return 0;
}

void CLiangDatasetImp::SplitByParallel(const CGeBorder& border, const AcGePoint3d& pt, const AcDbObjectIdArray& ids,
                                       AcDbObjectIdArray& parallel, AcDbObjectIdArray& others)
{
    CGeLineOpr* lines = CGeLineOpr::Instance();
    for (int i = 0; i < ids.length(); ++i) {
        const CGeBorder own = lines->CreateBorder(ids[i]);
        if (kvcommon::Compare(own.GetPointBegin(), own.GetPointEnd()) == 0)
            continue;
        if (lines->IsParallelAt(border, own, pt, 0.087))
            parallel.append(ids[i]);
        else
            others.append(ids[i]);
    }
}

void CLiangDatasetImp::SortByMidPoint(const AcGeVector3d& dir, AcDbObjectIdArray& ids)
{
    CGeLineOpr* lines = CGeLineOpr::Instance();
    std::vector<std::pair<double, AcDbObjectId>> keyed;
    for (int i = 0; i < ids.length(); ++i)
        keyed.emplace_back(lines->CreateBorder(ids[i]).GetPointLCent().asVector().dotProduct(dir), ids[i]);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ids.removeAll();
    for (const auto& [key, id] : keyed)
        ids.append(id);
}

void CLiangDatasetImp::GetObjsInLiangs(const AcDbObjectIdArray& liangIds, const AcDbObjectIdArray& candidates,
                                       AcDbObjectIdArray& found)
{
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(CRegistOpSingle::EOp_Liang, op))
        return;
    AcGeDoubleArray lengthen;
    for (double d : {0.0, 5.0, 0.0, 5.0})
        lengthen.append(d);
    AcDbObjectIdArray all;
    for (int i = 0; i < liangIds.length(); ++i) {
        AcDbPolyline outline, longer;
        if (!op->GetBoundary(liangIds[i], outline) || !CKVGeoOpr::MovePoly_Spec(outline, lengthen, longer))
            continue;
        SLPubFun::GetObjIn(longer, candidates, all);
    }
    KvFun::ent::RemoveSameObjs(all);
    KvFun::ent::RemoveObjIdArray(all, liangIds);
    for (int i = 0; i < all.length(); ++i)
        found.append(all[i]);
}
