#include "beam/logic/LiangLogic_Regroup.h"

#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"

namespace LiangLogicRegroup {

AcDbObjectIdArray CombineAndRegroup(AcDbObjectId groupMember, const AcDbObjectIdArray& toCombine,
                                    AcDbObjectIdArray* groupBeams, LineAxes* axes)
{
    AcDbObjectIdArray combined;
    std::vector<CGeBorder> combinedAxes;
    bool flat = false;
    CLiangExport::CombineLiang(toCombine, combined, combinedAxes, &flat);
    AcDbObjectId group;
    AcDbObjectIdArray members;
    const bool grouped = CLiangGroup::Instance()->GetGroup(groupMember, group, members) != 0;
    // A member the group failed to let go of stays in it: the list below is then not the group's.
    bool letGoAll = true;
    for (int i = members.length() - 1; i >= 0; --i) {
        if (!KvFun::ent::IsObjectValid(members[i])) {
            letGoAll = GroupFun::RemoveEntGroup(members[i], group) == Acad::eOk && letGoAll;
            members.removeAt(i);
        }
    }
    AcDbObjectIdArray missing = combined;
    KvFun::ent::RemoveObjIdArray(missing, members);
    const bool tookAll = missing.isEmpty() || GroupFun::GroupObjects(group, missing) == Acad::eOk;
    // The group now lists the members kept, in their order, then the pieces it took at its end
    // (each once): the beams a member's group look-up gives.
    if (groupBeams && grouped && tookAll && letGoAll) {
        for (const AcDbObjectId& id : missing)
            if (!members.contains(id))
                members.append(id);
        SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), *groupBeams);
    }
    if (axes) {
        // Only the combined pieces are known: the group's beams are, when it holds no other.
        std::vector<CGeBorder>& group = axes->group;
        group.clear();
        if (groupBeams && !combinedAxes.empty())
            group.reserve(static_cast<std::size_t>(groupBeams->length()));
        for (int i = 0; groupBeams && i < groupBeams->length() && !combinedAxes.empty(); ++i) {
            const int at = combined.find((*groupBeams)[i]);
            if (at < 0) {
                group.clear();
                break;
            }
            group.push_back(combinedAxes[static_cast<std::size_t>(at)]);
        }
        // The group's beams are combined pieces: flat as those are.
        axes->groupFlat = !group.empty() && flat;
        axes->combined = std::move(combinedAxes);
    }
    return combined;
}

} // namespace LiangLogicRegroup
