// Combining slab bars: two parallel straight bars of one component on touching outlines become
// one bar spanning the joined outline along the first bar's line; the second is erased.
#include <algorithm>
#include <memory>
#include <vector>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "slab/BanLogic.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/AreaOprFast.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SlabGjOp.h"
#include "suite/ui/UIFunction.h"

namespace {

// Merges slab bars pair by pair and shows one closing message with the causes of refusal met on
// the way. CombineBanJin walks the selection and hands each pair to CombineTwoBanJin, which
// compares component, shape, direction, outlines and hosts and changes nothing until these tests
// have passed. It then stretches the first bar and takes both bars off their slabs' lists. Erasing
// the second bar and attaching the first one again is left to CombineBanJin, so a direct caller
// has to do both.
const wchar_t* const kSource = L"BanLogic_Combine";
const wchar_t* const kSlabModel = L"BanOfGjModel";
constexpr int kLinkSlot = 1;

enum Cause {
    kOther = 0,
    kOtherComponent = 1,
    kArc = 2,
    kNotParallel = 3,
    kNotAdjacent = 4,
    kOtherElevation = 5,
    kAreaBars = 6,
};
// Angles strictly between the two limits count as not parallel. The upper limit admits bars drawn
// in opposite senses: 178 degrees passes, 90 is refused.
constexpr double kMinAngle = 0.0872664625997165; // 5 degrees
constexpr double kMaxAngle = 3.0543261909900767; // 175 degrees

const wchar_t* CauseLine(int cause)
{
    switch (cause) {
    case kOtherComponent: return L"\n 类型不同";
    case kArc: return L"\n 圆弧不能合并";
    case kNotParallel: return L"\n 钢筋不平行";
    case kNotAdjacent: return L"\n 面不相邻";
    case kOtherElevation: return L"\n 标高不相同";
    case kAreaBars: return L"\n 绘制板筋区域钢筋不允许合并";
    default: return L"\n 其他未知原因";
    }
}

// Values copied out of a bar, so that the tests compare these and not the entities.
struct BarInfo {
    int comId = 0;
    AcGeVector3d dir;
    AcGePoint3d begin, end;
    double bulge = 0.0;
    AcDbPolyline bound;
};

bool ReadBar(AcDbObjectId id, BarInfo& info)
{
    TKvAcDbOpenAcTion<CKvAcBanJin> open;
    CKvAcBanJin* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    info.comId = bar->GetComId();
    info.dir = bar->GetBeginVector();
    const CGeBorder border = bar->GetBorder();
    info.begin = border.GetPointBegin();
    info.end = border.GetPointEnd();
    info.bulge = border.GetBulge();
    bar->GetBound(info.bound);
    return true;
}

// The elevation points of a host from its member operation; false when it has none to ask.
bool HostBGPoints(AcDbObjectId host, int& kind, AcGePoint3dArray& points)
{
    auto* op = dynamic_cast<CSlabGjOp*>(SLPubFun::GetGJOpSuitable(host));
    return op && op->GetBGPoints(host, kind, points);
}

bool BothOfClass(AcDbObjectId a, AcDbObjectId b, const AcRxClass* cls)
{
    return KvFun::ent::IsKindOf(a, cls) && KvFun::ent::IsKindOf(b, cls);
}

// The host tests of a pair with links on both sides: the kind of the first hosts, then their
// elevations. kOther with refuse set for a host whose elevation answer is not plain.
int HostCause(CBanLogic& logic, AcDbObjectId a, AcDbObjectId b, bool& refuse)
{
    AcDbObjectIdArray slabsA, slabsB;
    logic.GetBanOnBanJin(a, slabsA);
    logic.GetBanOnBanJin(b, slabsB);
    // A bar without links on either side skips the host tests, and the pair may still merge on its
    // geometry alone.
    if (slabsA.isEmpty() || slabsB.isEmpty())
        return kOther;
    // Only the first linked slab of each bar is compared, also for a bar that lies on several.
    const AcDbObjectId hostA = slabsA[0], hostB = slabsB[0];
    // Both hosts must be of the same one of these two classes. A mixed pair, or a host of another
    // class, is refused.
    if (!BothOfClass(hostA, hostB, CKvAcBan::desc()) && !BothOfClass(hostA, hostB, CKvAcMtjc::desc()))
        return kAreaBars;
    if (!hostA.isValid() || !hostB.isValid())
        return kOther;
    int kindA = 0, kindB = 0;
    AcGePoint3dArray pointsA, pointsB;
    if (!HostBGPoints(hostA, kindA, pointsA) || !HostBGPoints(hostB, kindB, pointsB))
        return kOther;
    if (kindA || kindB) {
        // The caller reads kOther as "go on", so the flag is needed to stop the merge. The cause
        // stays kOther, and the user gets the line for an unknown reason.
        refuse = true;
        return kOther;
    }
    // Only the height of each host's first point counts, and a host without points does not block
    // the merge.
    if (!pointsA.isEmpty() && !pointsB.isEmpty() && kvcommon::CompareDbl(pointsA[0].z, pointsB[0].z) != 0)
        return kOtherElevation;
    return kOther;
}

// A border along the line through pt that reaches past every point of the area.
CGeBorder LineAcross(const CGeArea& area, const AcGePoint3d& pt, const AcGeVector3d& dir)
{
    AcDbExtents extents;
    double reach = 1.0;
    // By the triangle inequality no point of the box is further from pt than its distance to the
    // minimum corner plus the diagonal; the initial 1.0 carries the ends beyond that. For a box
    // from (0, 0) to (3000, 4000) and pt at (0, 0) the reach is 1 + 5000 + 0 = 5001. This relies
    // on dir having length 1.
    if (area.getGeomExtents(extents) == Acad::eOk)
        reach += extents.minPoint().distanceTo(extents.maxPoint()) + pt.distanceTo(extents.minPoint());
    return CGeBorder(pt - dir * reach, pt + dir * reach, 0.0);
}

} // namespace

int CBanLogic::CombineTwoBanJin(AcDbObjectId first, AcDbObjectId second, int& cause)
{
    cause = kOther;
    BarInfo a, b;
    if (!ReadBar(first, a) || !ReadBar(second, b))
        return 0;
    if (a.comId != b.comId) {
        cause = kOtherComponent;
        return 0;
    }
    if (kvcommon::CompareDbl(a.bulge, 0.0) != 0 || kvcommon::CompareDbl(b.bulge, 0.0) != 0) {
        cause = kArc;
        return 0;
    }
    const double angle = a.dir.angleTo(b.dir);
    if (angle > kMinAngle && angle < kMaxAngle) {
        cause = kNotParallel;
        return 0;
    }
    AcArray<AcDbPolyline*> bounds;
    bounds.append(&a.bound);
    bounds.append(&b.bound);
    CArray<CGeArea> areas;
    // Outlines that touch come back as a single area. More than one means a gap between them, and
    // a failed analysis is reported as not adjacent too.
    if (!CAreaOprFast::AnalyseAreas_Large(bounds, areas, 0) || areas.GetSize() != 1) {
        cause = kNotAdjacent;
        return 0;
    }
    bool refuse = false;
    cause = HostCause(*this, first, second, refuse);
    if (cause != kOther || refuse)
        return 0;

    const CGeArea& joined = areas[0];
    AcGePoint3dArray points;
    int count = 0;
    // Cuts the joined outline with the first bar's line. Sorting the cuts along the bar's
    // direction makes first() and last() the outermost ones, so with four cuts on a concave
    // outline the merged bar runs from the first to the fourth.
    joined.IntersectWith(LineAcross(joined, a.begin, a.dir), count, points);
    if (points.length() < 2)
        return 0;
    KvFun::ent::SortPoints(points, a.dir);
    AcDbPolyline outline;
    joined.GetPoly(outline);
    {
        // The first change to the drawing happens in this block. A failed open leaves both bars
        // and their links as they were.
        TKvAcDbOpenAcTion<CKvAcBanJin> open;
        CKvAcBanJin* bar = nullptr;
        if (open.Open(bar, first, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        bar->SetPointAt(0, points.first());
        bar->SetPointAt(1, points.last());
        bar->SetBound(outline);
    }
    // Neither bar stays listed on the old slabs; the merged bar loses its own links too.
    AcDbObjectIdArray slabsA, slabsB, pair;
    // The lists must be read before the first bar's links are emptied below. A slab that carries
    // both bars comes up twice in the joined list, the second time with the ids already gone.
    GetBanOnBanJin(first, slabsA);
    GetBanOnBanJin(second, slabsB);
    pair.append(first);
    pair.append(second);
    AcDbObjectIdArray slabs = slabsA;
    slabs.append(slabsB);
    for (int i = 0; i < slabs.length(); ++i)
        if (slabs[i].isValid())
            RemoveIdsFromArr(slabs[i], pair, kSlabModel, kLinkSlot);
    SetBanOnBanJin(first, AcDbObjectIdArray());
    return 1;
}

int CBanLogic::CombineBanJin(AcDbObjectIdArray& selected, AcDbObjectIdArray& kept)
{
    std::vector<int> causes;
    bool merged = false;
    AcDbObjectIdArray absorbing;
    // Bars after position i are the only ones ever erased, and an absorbing bar stands at i or
    // before it, so the ids gathered in absorbing stay valid to the end.
    for (int i = 0; i < selected.length() - 1; ++i) {
        for (int j = i + 1; j < selected.length(); ++j) {
            int cause = kOther;
            if (CombineTwoBanJin(selected[i], selected[j], cause)) {
                // The id has to be kept before removeAt, after which index j names the next bar or
                // none.
                const AcDbObjectId absorbed = selected[j];
                selected.removeAt(j);
                KvFun::ent::Erase(absorbed, true);
                if (!absorbing.contains(selected[i]))
                    absorbing.append(selected[i]);
                // Starts over with the bar after i, because the longer outline may now touch bars
                // refused before. With A, C, B selected and B lying between the others, A and C
                // are refused, A and B merge, and the new pass then joins A with C.
                j = i;
                merged = true;
            } else if (std::find(causes.begin(), causes.end(), cause) == causes.end()) {
                causes.push_back(cause);
            }
        }
    }
    // The merged bars would otherwise stay unlinked until some later re-attachment: their
    // slabs would not list them, and erasing those slabs would leave them behind.
    if (!absorbing.isEmpty()) {
        // The possible hosts are collected once, from the drawing that holds the merged bars, and
        // serve for all of them.
        AcArray<int> hostKeys;
        hostKeys.append(EOp_Ban);
        hostKeys.append(EOp_FaBan);
        AcDbObjectIdArray hosts;
        SLPubFun::GetObjsOfKey(KvFun::ent::GetDbFromId(absorbing[0]), hostKeys, hosts);
        for (int i = 0; i < absorbing.length(); ++i)
            UpdateAttachBanJin(absorbing[i], hosts);
    }

    // A selection of fewer than two bars yields neither a cause nor a merge, so it gets the
    // failure message without any reason lines.
    if (causes.empty() && merged) {
        UIFunction::KVMessageBox(L"合并成功!", L"", 0);
    } else {
        CString text = merged ? L"合并部分成功，留下的没合并的可能原因如下:" : L"合并失败,可能原因有:";
        for (int cause : causes)
            text += CauseLine(cause);
        UIFunction::KVMessageBox(text, L"", 64);
    }
    if (merged && !selected.isEmpty() && selected[0].isValid())
        kept.append(selected[0]);
    return merged;
}
