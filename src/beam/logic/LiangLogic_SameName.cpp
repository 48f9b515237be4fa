// Plane-notation data spread over the beams of one component: one copy per beam group.
#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_KuaCopySource.h"
#include "cad/AcDbHostApplicationServices.h"
#include "common/IdValueHash.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"

namespace {

// The group members of the id, or the id alone when it has no group.
AcDbObjectIdArray GroupOf(AcDbObjectId id)
{
    AcDbObjectId group;
    AcDbObjectIdArray members;
    // Whatever a failed lookup left in the list is dropped before the id goes in, so the answer
    // holds at least one id and callers may take members[0] without a check.
    if (!CLiangGroup::Instance()->GetGroup(id, group, members) || members.isEmpty()) {
        members.removeAll();
        members.append(id);
    }
    return members;
}

} // namespace

// Each group is answered by its first member, which need not be among ids. With A1 and A2 in one
// group and B1 in none, {A2, B1, A1} gives {A1, B1}: A2 brings in A1 and marks both, so the later
// A1 is passed over. Results are appended; out is not emptied first.
void CLiangLogic::SortObjects(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out)
{
    CommonLogic::IdValueSet taken;
    for (int i = 0; i < ids.length(); ++i) {
        if (taken.count(ids[i]))
            continue;
        const AcDbObjectIdArray members = GroupOf(ids[i]);
        out.append(members[0]);
        for (int k = 0; k < members.length(); ++k)
            taken.insert(members[k]);
        // Marked as well in case the group's list lacks the id it was asked for; a repeat of that
        // id would otherwise append the group's first member again.
        taken.insert(ids[i]);
    }
}

namespace {

// The source's support object and one id per other beam group of its component; false when the
// beam has no support object, no beams or no component.
bool SameNameTargets(CLiangLogic* logic, AcDbObjectId liangId, AcDbObjectId& sourceZZ, AcDbObjectIdArray& kept,
                     void (CLiangLogic::*sort)(const AcDbObjectIdArray&, AcDbObjectIdArray&))
{
    AcDbObjectIdArray own;
    if (!logic->GetZZ(liangId, sourceZZ) || !logic->GetLiang(liangId, own) || own.isEmpty())
        return false;
    const int comId = CLiangExport::GetComId(own[0]);
    if (comId == -1)
        return false;
    AcDbObjectIdArray all, same;
    SLPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CKvAcLiang::desc(), all);
    for (int i = 0; i < all.length(); ++i)
        if (CLiangExport::GetComId(all[i]) == comId)
            same.append(all[i]);
    // The source's own beams leave the list before the sort reduces it to one id per group, so
    // they are not offered as targets.
    KvFun::ent::RemoveObjIdArray(same, own);
    (logic->*sort)(same, kept);
    return true;
}

} // namespace

// Bit 1 of scope serves targets that have a support object, bit 2 those that still need one
// recognised; 3 serves both. A target outside the scope, or whose copy fails, goes to skipped.
// Both lists stay empty when the source has no targets.
void CLiangLogic::ApplySameName(int scope, AcDbObjectId liangId, AcDbObjectIdArray& done, AcDbObjectIdArray& skipped)
{
    done.removeAll();
    skipped.removeAll();
    AcDbObjectId sourceZZ;
    AcDbObjectIdArray kept;
    if (!SameNameTargets(this, liangId, sourceZZ, kept, &CLiangLogic::SortObjects))
        return;
    KuaCopySource copy(sourceZZ);
    for (int i = 0; i < kept.length(); ++i) {
        AcDbObjectId zz;
        const bool has = GetZZ(kept[i], zz) != 0;
        int result = 0;
        if ((scope & 1) && has) {
            result = ApplyGJToLiang(copy, zz, 1);
        } else if ((scope & 2) && !has) {
            const AcDbObjectIdArray members = GroupOf(kept[i]);
            AcDbObjectId made;
            RecogniseZZ(members, made);
            // Recognition may have changed members the source stands on.
            copy.read = false;
            // The support object is asked for again through the group's first beam, and the copy
            // goes to that answer, not to the id recognition handed back.
            AcDbObjectId found;
            if (GetZZ(members[0], found)) {
                zz = found;
                result = ApplyGJToLiang(copy, zz, 1);
            }
        }
        if (result)
            done.append(zz);
        else
            skipped.append(zz);
    }
}

// A nonzero flag copies the source to every target with the same span count. Zero copies the other
// way, from the first such target to the source, and stops there. With 3 spans in the source and
// targets of 2, 3 and 3, the former writes the last two, the latter reads only the second.
void CLiangLogic::ApplySameCondition(AcDbObjectId liangId, int flag)
{
    AcDbObjectId sourceZZ;
    AcDbObjectIdArray kept;
    if (!SameNameTargets(this, liangId, sourceZZ, kept, &CLiangLogic::SortObjects))
        return;
    const int count = GetKuaCount(sourceZZ);
    KuaCopySource copy(sourceZZ);
    for (int i = 0; i < kept.length(); ++i) {
        AcDbObjectId zz;
        if (!GetZZ(kept[i], zz) || GetKuaCount(zz) != count)
            continue;
        if (flag) {
            ApplyGJToLiang(copy, zz, 0);
            continue;
        }
        ApplyGJToLiang(zz, sourceZZ, 0);
        return;
    }
}
