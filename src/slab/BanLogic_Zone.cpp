// The zone colouring of slabs and raft slabs by the layering of their bars.
#include "common/CommonLogic_Objects.h"
#include "common/IdValueHash.h"
#include "common/OperationKeys.h"
#include "slab/BanLogic.h"
#include "slab/CheckBanJinOverSCSX.h"
#include "export/TessarelOpExport.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/geometry/CheckRepeat.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"

namespace {

constexpr int kSCSX = 1104, kKBFJ = 1103;
enum ZoneColor { kNone = 0, kFault = 1, kNormal = 3, kOneWay = 200, kByLayer = 256 };

using Check = CCheckBanJinOverSCSX;

// Keyed by the id's value: looking a slab up reads no object.
using LinkedMap = CommonLogic::IdValueMap<AcDbObjectIdArray>;

// The bars of the list linked to each slab, each bar's links read once, in the list's order.
LinkedMap LinkedBars(const AcDbObjectIdArray& bars)
{
    LinkedMap linked;
    for (const AcDbObjectId& bar : bars) {
        AcArray<AcDbObjectId> hosts;
        CTessarelOpExport::GetBanOnBanJin(bar, hosts);
        for (const AcDbObjectId& host : hosts)
            if (!linked[host].contains(bar))
                linked[host].append(bar);
    }
    return linked;
}

const AcDbObjectIdArray& LinkedTo(const LinkedMap& linked, AcDbObjectId slab)
{
    static const AcDbObjectIdArray none;
    const auto found = linked.find(slab);
    return found == linked.end() ? none : found->second;
}

int ColorOf(int comType, int dirc, const AcDbObjectIdArray& bars, const AcDbObjectIdArray& scsx)
{
    if (bars.isEmpty() && scsx.isEmpty())
        return kNone;
    const Check check;
    CArray<CGeArea> areas;
    if (dirc == Check::eDirc_X || dirc == Check::eDirc_Y) {
        const auto axis = static_cast<Check::DirctionStyle>(dirc);
        AcArray<AcDbObjectId> along;
        if (check.GetBanJinOnDirc(bars, axis, along, 5) == Check::eState_None)
            return kNone;
        if (bars.length() < 2 && scsx.isEmpty())
            return kNormal;
        return check.CheckBanJinOverSCSX(bars, scsx, comType, axis, areas) ? kFault : kNormal;
    }
    AcArray<AcDbObjectId> xs, ys;
    check.GetBanJinOnXAndY(bars, xs, ys, 45);
    // One bar and no double-layer bar make no group of two: the check could find nothing.
    auto faultAlong = [&](const AcArray<AcDbObjectId>& list, Check::DirctionStyle axis) {
        if (list.length() < 2 && scsx.isEmpty())
            return false;
        return Check().CheckBanJinOverSCSX(list, scsx, comType, axis, areas) != 0;
    };
    if (comType == kSCSX || (!xs.isEmpty() && !ys.isEmpty()) || !scsx.isEmpty())
        return faultAlong(xs, Check::eDirc_X) || faultAlong(ys, Check::eDirc_Y) ? kFault : kNormal;
    const bool fault = (xs.length() > 1 && faultAlong(xs, Check::eDirc_X)) ||
                       (ys.length() > 1 && faultAlong(ys, Check::eDirc_Y));
    return fault ? kFault : kOneWay;
}

} // namespace

int CBanLogic::CheckBanJinZone(int comType, int dirc)
{
    KvCls::cad::CDocLock lock;
    const bool slabKind = comType / 100 == 11;
    AcDbObjectIdArray bars, scsx, slabs;
    GetObjsOfComtype(comType, bars);
    if (slabKind && comType != kKBFJ && comType != kSCSX)
        GetObjsOfComtype(kSCSX, scsx);
    SLPubFun::GetObjsOfKey(slabKind ? EOp_Ban : EOp_FaBan, slabs);
    // The bars inside a slab that are linked to it: the spatial query runs on the linked bars
    // only, which gives the same lists as querying all bars and dropping the unlinked ones.
    const LinkedMap linkedBars = LinkedBars(bars), linkedSCSX = LinkedBars(scsx);
    // Of the bars linked to a slab, those inside it that repeat its area; with none inside,
    // nothing is asked of the slab's outline.
    auto ownOf = [this](AcDbObjectId slab, const AcDbObjectIdArray& linked, AcDbObjectIdArray& own) {
        if (!linked.isEmpty())
            SLPubFun::GetObjIn(slab, linked, own, -5.0);
        if (!own.isEmpty())
            KeepBanJinOnBan(slab, own);
    };
    for (const AcDbObjectId& slab : slabs) {
        AcDbObjectIdArray own, ownSCSX;
        ownOf(slab, LinkedTo(linkedBars, slab), own);
        ownOf(slab, LinkedTo(linkedSCSX, slab), ownSCSX);
        CommonLogic::SetEntColor(slab, ColorOf(comType, dirc, own, ownSCSX));
    }
    return 1;
}

void CBanLogic::KeepBanJinOnBan(AcDbObjectId slabId, AcDbObjectIdArray& bars)
{
    // The bars were just asked about the slab's outline: their areas come from the outlines the
    // kernel keeps, not read again.
    CGeArea slab;
    SLPubFun::GetBoundArea(slabId, slab);
    for (int i = bars.length() - 1; i >= 0; --i) {
        // Read where it lies: the next question to the kernel may move a kept area, the slab's
        // is a copy.
        CGeArea scratch;
        const CGeArea* found = SLPubFun::BoundAreaOf(bars[i], scratch);
        if (!CCheckRepeat::IsAreaRepeat(slab, found ? *found : scratch, 1, 1.0, 0, 300000.0))
            bars.removeAt(i);
    }
}

void CBanLogic::RestoreBanColor(int key)
{
    KvCls::cad::CDocLock lock;
    AcDbObjectIdArray ids;
    SLPubFun::GetObjsOfKey(key, ids);
    for (const AcDbObjectId& id : ids)
        CommonLogic::SetEntColor(id, kByLayer);
}
