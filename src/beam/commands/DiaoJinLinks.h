#pragma once
// The two-way links of hanger bars and beams, kept as object data: on a bar ("DJOfGjModel")
// slot 1 its main beam and slot 2 its secondary beam; on a beam ("LiangOfGjModel") slot 1 the
// bars it carries and slot 2 the bars that hold it. Lists hold live ids only, each once.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcadErrorStatus.h"
#include "common/CommonLogic_Components.h"
#include "common/IdValueHash.h"

#include <functional>

class AcGePoint3d;
class AcGeVector3d;
class CGeBorder;

// Slots of the bar's record and of the beam's lists.
enum { kDJMainSlot = 1, kDJSecondarySlot = 2 };

// Writes the beam into the bar's slot: the write status.
Acad::ErrorStatus SetDJLiang(AcDbObjectId djId, int slot, AcDbObjectId liangId);
// Reads the bar's slot into liangId (left alone when the slot is empty); answers 0.
int GetDJLiang(AcDbObjectId djId, int slot, AcDbObjectId& liangId);
// The same; 1 when the id names a live object, else 0 with liangId null.
int GetValidDJLiang(AcDbObjectId djId, int slot, AcDbObjectId& liangId);
// The live bars of the beam's slot (djIds replaced); answers 0.
int GetDJOfLiang(AcDbObjectId liangId, int slot, AcDbObjectIdArray& djIds);
// The slot's live bars with the bar added (once) or taken out, written back: the write status.
Acad::ErrorStatus AddDJToLiang(AcDbObjectId liangId, int slot, AcDbObjectId djId);
Acad::ErrorStatus RemoveDJFromLiang(AcDbObjectId liangId, int slot, AcDbObjectId djId);

// Links the bar to its main and secondary beam both ways: 1, or 0 (beams untouched) when the
// bar's record cannot be written.
int SetDJLinks(AcDbObjectId djId, AcDbObjectId mainLiang, AcDbObjectId secondaryLiang);
// Both slots of the bar (null for a missing link); answers 1.
int GetDJLinks(AcDbObjectId djId, AcDbObjectId& mainLiang, AcDbObjectId& secondaryLiang);
// Keeps each hanger bar's links when they still hold, else relinks it to the candidate beams
// under it; ids that are no hanger bar are skipped. Answers the number of bars given. carried,
// when given, gets each beam's list of carried bars (kDJMainSlot, as GetDJOfLiang reads it)
// that was read and is still what the beam holds at the end. borders, when given, answers the
// first of CGeLineOpr's borders of a beam as the caller keeps it (null: not kept), which a beam's
// direction is read off as CommonLogic::GetBorderTanVctAt(id, pt) reads it.
using BeamBorders = std::function<const CGeBorder*(AcDbObjectId)>;
int UpdateDJLinks(const AcDbObjectIdArray& djIds, const AcDbObjectIdArray& liangIds,
                  CommonLogic::IdValueMap<AcDbObjectIdArray>* carried = nullptr, const BeamBorders& borders = {});
// The candidate beams of UpdateDJLinks told one by one (isCandidate; isSecondaryCandidate, when
// given, asked instead of it about the beam a bar holds as its secondary) and listed (list, asked
// only when a bar is relinked), all as one list of them would answer.
struct DJCandidates {
    std::function<bool(AcDbObjectId)> isCandidate;
    std::function<const AcDbObjectIdArray&()> list;
    std::function<bool(AcDbObjectId)> isSecondaryCandidate = {};
};
// Where UpdateDJLinks hands the carried lists it reads: keep takes a beam's list as read, drop
// says that what was handed for the beam no longer holds (its list was rewritten since). The list
// form above keeps each beam's last list not dropped in its map.
struct DJCarriedLists {
    std::function<void(AcDbObjectId, AcDbObjectIdArray&&)> keep;
    std::function<void(AcDbObjectId)> drop;
};
int UpdateDJLinks(const AcDbObjectIdArray& djIds, const DJCandidates& candidates, const DJCarriedLists& carried,
                  const BeamBorders& borders = {});

// A new hanger bar of the component at the point along the direction, its label offset by
// textOffset, appended to the working drawing and not linked: nonzero when appended.
int CreateDJEntity(int comId, const AcGePoint3d& pt, const AcGeVector3d& vctX, double textOffset,
                   AcDbObjectId& djId);
int CreateDJEntity(const CommonLogic::ComponentTexts& component, const AcGePoint3d& pt, const AcGeVector3d& vctX,
                   double textOffset, AcDbObjectId& djId);
// A new hanger bar on the main beam (label beside the beam), linked to both beams.
int CreateDJOnLiang(int comId, const AcGePoint3d& pt, const AcGeVector3d& vctX, AcDbObjectId mainLiang,
                    AcDbObjectId secondaryLiang, AcDbObjectId& djId);
int CreateDJOnLiang(const CommonLogic::ComponentTexts& component, const AcGePoint3d& pt, const AcGeVector3d& vctX,
                    AcDbObjectId mainLiang, AcDbObjectId secondaryLiang, AcDbObjectId& djId);
