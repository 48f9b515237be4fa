// GENDJ's last step: new hanger bars that repeat a bar already in the drawing, or each other,
// are erased.
#include "beam/commands/AutoBuildDiaoJin.h"

#include <set>
#include <vector>

#include "cad/AcDbExtents.h"
#include "common/ExtentsGrid.h"
#include "common/IdExtentsIndex.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/ComAct.h"

namespace {

constexpr const wchar_t* kSource = L"AutoBuildDiaoJin";
constexpr double kRepeatAngle = 0.087;
constexpr double kRepeatBG = 1.0;
// Far beyond the reach test's slack: bars whose extents lie farther apart cannot lie in each other.
constexpr double kBarsApart = 1.0;

struct BarInfo {
    AcGePoint3d pt;
    AcGeVector3d vctX;
    AcDbObjectId mainLiang;
    AcDbObjectId secondaryLiang;
};

bool IsLiang(AcDbObjectId id)
{
    return KvFun::ent::IsKindOf(id, CKvAcLiang::desc()) == 1;
}

// The bars whose extents come near another's. A bar's own outline lies in its extents, and
// whether two bars lie in each other is the reach test's answer about the two alone: a bar far
// from every other lies in none and none in it. All of them when one has no indexed extents (it
// is then asked about every other).
AcDbObjectIdArray BarsNearOthers(const AcDbObjectIdArray& bars)
{
    std::vector<AcDbExtents> boxes(static_cast<std::size_t>(bars.length()));
    CommonLogic::CExtentsGrid index;
    for (int i = 0; i < bars.length(); ++i) {
        if (!CommonLogic::GetIndexedExtents(bars[i], boxes[static_cast<std::size_t>(i)]))
            return bars;
        index.Insert(i, boxes[static_cast<std::size_t>(i)]);
    }
    AcDbObjectIdArray near;
    for (int i = 0; i < bars.length(); ++i)
        if (index.Meeting(CommonLogic::GrownExtents(boxes[static_cast<std::size_t>(i)], kBarsApart)).size() > 1)
            near.append(bars[i]);
    return near;
}

} // namespace

AcGeVector3d CAutoBuildDiaoJin::GetDJVctX(AcDbObjectId djId)
{
    TKvAcDbOpenAcTion<CKvAcDiaoJin> open;
    CKvAcDiaoJin* bar = nullptr;
    if (open.Open(bar, djId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return AcGeVector3d::kXAxis;
    return bar->GetVctX();
}

int CAutoBuildDiaoJin::RemoveRepeatedDJ(AcDbObjectIdArray& bars, const SLPubFun::ObjInMap& lyingIn, int erase)
{
    auto infoOf = [&](AcDbObjectId id) {
        BarInfo info;
        info.pt = ComAct::GetInsertPt(id);
        info.vctX = GetDJVctX(id);
        GetDJLinks(id, info.mainLiang, info.secondaryLiang);
        return info;
    };
    std::set<AcDbObjectId> marked;
    for (int i = 0; i < bars.length(); ++i) {
        const AcDbObjectId a = bars[i];
        auto found = lyingIn.find(a);
        if (marked.count(a) || found == lyingIn.end())
            continue;
        const BarInfo infoA = infoOf(a);
        for (int k = 0; k < found->second.length(); ++k) {
            const AcDbObjectId b = found->second[k];
            if (b == a || marked.count(b))
                continue;
            const BarInfo infoB = infoOf(b);
            bool repeats = infoB.mainLiang == infoA.mainLiang && infoB.secondaryLiang == infoA.secondaryLiang;
            if (!repeats && kvcommon::IsParallel(infoB.vctX, infoA.vctX, kRepeatAngle) && IsLiang(infoA.mainLiang) &&
                IsLiang(infoA.secondaryLiang) && IsLiang(infoB.mainLiang) && IsLiang(infoB.secondaryLiang)) {
                const double topA = BGOpr::GetDingBGAtPoint(infoA.secondaryLiang, infoA.pt, 0);
                const double topB = BGOpr::GetDingBGAtPoint(infoB.secondaryLiang, infoB.pt, 0);
                repeats = kvcommon::CompareDbl(topB, topA, kRepeatBG) == 0;
            }
            if (repeats) {
                marked.insert(a);
                break;
            }
        }
    }
    if (erase) {
        for (int i = bars.length() - 1; i >= 0; --i) {
            if (marked.count(bars[i])) {
                KvFun::ent::Erase(bars[i]);
                bars.removeAt(i);
            }
        }
    }
    return marked.empty() ? 0 : 1;
}

int CAutoBuildDiaoJin::RemoveDJRepeatedByOld(const AcDbObjectIdArray& oldBars, AcDbObjectIdArray& newBars, int erase)
{
    SLPubFun::ObjInMap lyingIn;
    SLPubFun::GetObjIn(newBars, oldBars, lyingIn, 0.0);
    return RemoveRepeatedDJ(newBars, lyingIn, erase);
}

int CAutoBuildDiaoJin::RemoveDJRepeatedAmongNew(AcDbObjectIdArray& newBars, int erase)
{
    SLPubFun::ObjInMap lyingIn;
    SLPubFun::GetObjIn(BarsNearOthers(newBars), newBars, lyingIn, 0.0);
    return RemoveRepeatedDJ(newBars, lyingIn, erase);
}
