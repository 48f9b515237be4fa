#pragma once
// Putting a broken beam line together again: the pieces are joined where they continue each
// other, and the beam group of a member is refreshed to hold the live pieces.
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "suite/geometry/GeBorder.h"

namespace LiangLogicRegroup {

// Joins the pieces (the beam model's combine), drops the group's members that are no longer
// live, and adds the combined pieces it lacks. Answers the combined pieces. groupBeams, when
// given, gets the beams of the refreshed group in its order (what CLiangLogic::GetLiang then
// answers for the member); it stays empty without a group or when the group took not all.
// axes, when given, gets the outline borders (CGeLineOpr::CreateBorder) as the combine left
// them of the combined pieces and of the group's beams, each list in its pieces' order; a list
// is empty when one of its pieces is not known. groupFlat, with the group's list: whether
// HaveZLiang of the group's beams is 0.
struct LineAxes {
    std::vector<CGeBorder> combined, group;
    bool groupFlat = false;
};
AcDbObjectIdArray CombineAndRegroup(AcDbObjectId groupMember, const AcDbObjectIdArray& toCombine,
                                    AcDbObjectIdArray* groupBeams = nullptr, LineAxes* axes = nullptr);

} // namespace LiangLogicRegroup
