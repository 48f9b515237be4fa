#include "beam/data/FloorNotation.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "beam/data/LiangDatasetImp.h"
#include "beam/data/NotationReads.h"
#include "beam/logic/LiangLogic.h"
#include "suite/base/CParms.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/IdKeyedTable.h"
#include "suite/kernel/SLPubFun.h"

int BuildFloorNotation(AcDbDatabase* db,
                       const std::function<void(AcDbObjectId zzId, int built, const NDataModelDataSet& table,
                                                const AcDbObjectIdArray& relatedIds)>& visit)
{
    AcDbObjectIdArray supports, members, beams;
    SLPubFun::GetObjsOfKey(db, CKvAcLiangZZ::desc(), supports);
    SLPubFun::GetObjsOfKey(db, CKvAcEntity::desc(), members);
    SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), beams);
    // One pass over the floor's beams: each support then reads the hits of its own beams. The
    // hits lie in one list, as positions in members, a beam's as the range [first, second) of it
    // (each beam of the drawing is asked once), so no beam has a list of its own. The ranges sit
    // by the beams' own values in one open-addressed table, where the beams of a support, made
    // one after another, are neighbours.
    std::vector<int> near;
    tessarel::suite::kernel::IdKeyedTable<std::pair<int, int>> hits;
    hits.reserve(static_cast<std::size_t>(beams.length()));
    for (int b = 0; b < beams.length(); ++b) {
        const int first = static_cast<int>(near.size());
        if (SLPubFun::GetObjInPositions(beams[b], members, near, kFloorNotationTol))
            hits.insert(tessarel::suite::kernel::idKey(beams[b]), std::make_pair(first, static_cast<int>(near.size())));
    }

    CLiangLogic* logic = CLiangLogic::Instance();
    CLiangDatasetImp* imp = CLiangDatasetImp::Instance();
    // The builds meet the same members again and again; what they read of them is kept.
    CNotationReads::Scope reads(db);
    // One table serves every support, its columns keeping their room for the next support's rows.
    // A build empties it once it has read the support; one that fails before that leaves it as
    // it was (its field stamp then stays), and only then is it emptied here.
    std::unique_ptr<NDataModelDataSet> table(CKvSpecialDataSet::GetPfliangDataSet());
    // Emptied for each support, they keep their room.
    AcDbObjectIdArray own, related;
    CParms parms;
    // The support that last took each member, by its place in members: the floor's members are
    // each listed once, so a place taken again is a member met again.
    std::vector<int> takenBy(static_cast<std::size_t>(members.length()), -1);
    // The hits are places in members, each in range as takenBy's are: read in place, unchecked.
    const AcDbObjectId* const memberAt = std::as_const(members).asArrayPtr();
    for (int i = 0; i < supports.length(); ++i) {
        const AcDbObjectId zzId = supports[i];
        own.removeAll();
        related.removeAll();
        logic->GetLiang(zzId, own);
        for (int b = 0; b < own.length(); ++b) {
            const std::pair<int, int>* found = hits.find(tessarel::suite::kernel::idKey(own[b]));
            if (!found)
                continue;
            for (int k = found->first; k < found->second; ++k) {
                const int at = near[static_cast<std::size_t>(k)];
                int& taker = takenBy[static_cast<std::size_t>(at)];
                if (taker == i)
                    continue;
                taker = i;
                related.append(memberAt[at]);
            }
        }
        parms.RemoveAll();
        // A table without fields has no stamp to tell by: it is emptied first, as before.
        const bool stamped = table->GetFieldCount() > 0;
        if (!stamped)
            table->Reset();
        const std::uint64_t before = stamped ? table->GetFieldStamp(0) : 0;
        // Nothing is written between reading the support's beams and its build.
        const int built =
            imp->GetPFDataFromZZOfLiangs(zzId, SLPubFun::GetComIdFromObjId(zzId), own, related, table.get(), parms, 1);
        if (stamped && table->GetFieldStamp(0) == before)
            table->Reset();
        imp->SetCurDataSet(nullptr);
        visit(zzId, built, *table, related);
    }
    return supports.length();
}
