// Placement of masonry-wall reinforcement along picked masonry walls, one elevation span at a
// time, with the repeats of pieces already in the drawing erased again.
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AdsDefs.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_ComTypeList.h"
#include "wall_column/QiangHeldMembers.h"
#include "wall_column/QiangLogic.h"
#include "wall_column/QiangPlacementRun.h"
#include "wall_column/QiangPlacementSpans.h"

namespace {

AcArray<int> typesOf(std::initializer_list<int> codes)
{
    AcArray<int> types;
    for (int code : codes)
        types.append(code);
    return types;
}

// Concrete walls and columns: the supports of masonry-wall reinforcement.
const AcArray<int>& concreteWallTypes()
{
    static const AcArray<int> types = typesOf({303, 302, 308});
    return types;
}
const AcArray<int>& columnTypes()
{
    static const AcArray<int> types = typesOf({203, 201, 202});
    return types;
}

} // namespace

// A piece at a point would run 500 from it along the direction, one at a column 500 from its
// insert point along its rotation; what such a piece is made of is not settled, so neither
// creates one.
int CQiangLogic::CreateQTJJ_Pt(int /*comId*/, const AcGePoint3d& /*pt*/, const AcGeVector3d& /*dir*/)
{
    return RTNORM;
}

int CQiangLogic::CreateQTJJ_Zhu(const AcArray<AcDbObjectId>& /*zhuIds*/) { return RTNORM; }

int CQiangLogic::GetTQiangIds(AcArray<AcDbObjectId>& ids)
{
    return SLPubFun::GetObjsOfComtype(concreteWallTypes(), ids);
}

int CQiangLogic::GetZhuIds(AcArray<AcDbObjectId>& ids)
{
    return SLPubFun::GetObjsOfComtype(columnTypes(), ids);
}

int CQiangLogic::FindBGRange(const AcArray<BGRange>& ranges, const BG_Obj& obj)
{
    for (int i = 0; i < ranges.length(); ++i)
        if (kvcommon::CompareDbl(ranges[i].upper, obj.upper) == 0 &&
            kvcommon::CompareDbl(ranges[i].lower, obj.lower) == 0)
            return i;
    return -1;
}

void CQiangLogic::GroupByBGRange(const AcArray<BG_Obj>& objs, AcArray<BGRange>& ranges)
{
    for (int i = 0; i < objs.length(); ++i) {
        const int found = FindBGRange(ranges, objs[i]);
        if (found >= 0) {
            ranges[found].ids.append(objs[i].id);
            continue;
        }
        BGRange range;
        range.lower = objs[i].lower;
        range.upper = objs[i].upper;
        range.ids.append(objs[i].id);
        ranges.append(range);
    }
}

int CQiangLogic::CreateQTJJ_Cross(const AcArray<AcDbObjectId>& qiangIds, AcArray<AcDbObjectId>& /*newIds*/)
{
    // GetTQiangIds and GetZhuIds in one lookup: each member's component type is read once.
    AcDbObjectIdArray tqiangIds, zhuIds;
    SLPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(),
                               {{concreteWallTypes(), tqiangIds}, {columnTypes(), zhuIds}});
    // The walls' spans as the last placement of them read them, while only pieces changed since:
    // a placement again need not read every wall.
    using tessarel::wall_column::QiangPlacementSpans;
    QiangPlacementSpans& kept = QiangPlacementSpans::instance();
    tessarel::wall_column::HeldMembers held(qiangIds, zhuIds, tqiangIds);
    AcArray<BGRange> ranges;
    if (const QiangPlacementSpans::Spans* spans = kept.find(qiangIds, held)) {
        ranges = *spans;
    } else {
        const auto at = tessarel::wall_column::QiangPlacementPlans::stateOf(qiangIds);
        AcArray<BG_Obj> objs;
        for (int i = 0; i < qiangIds.length(); ++i) {
            BG_Obj obj;
            int mode = 0;
            BGOpr::GetBGMost(qiangIds[i], mode, obj.lower, obj.upper, 0);
            obj.id = qiangIds[i];
            objs.append(obj);
        }
        GroupByBGRange(objs, ranges);
        if (at.valid)
            kept.keep(qiangIds, at, ranges, held);
    }
    for (int r = 0; r < ranges.length(); ++r) {
        // Pieces made for an earlier span of this run already stand in the drawing.
        AcDbObjectIdArray existing, created;
        SLPubFun::GetObjsOfKey(EOp_QTJJ, existing);
        tessarel::wall_column::CreateQTJJOfRange(ranges[r].ids, zhuIds, tqiangIds, held, created);
        if (existing.isEmpty())
            continue;
        AcDbObjectIdArray repeats;
        // Each repeat comes once.
        tessarel::wall_column::RepeatedQTJJ(created, existing, repeats);
        for (int k = 0; k < repeats.length(); ++k)
            KvFun::ent::Erase(repeats[k]);
    }
    return RTNORM;
}
