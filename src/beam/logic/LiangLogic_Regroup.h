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
// groupAxes, when given with groupBeams, gets the outline border (CGeLineOpr::CreateBorder) of
// each of those beams as the combine left it, in their order; empty when one is not known.
AcDbObjectIdArray CombineAndRegroup(AcDbObjectId groupMember, const AcDbObjectIdArray& toCombine,
                                    AcDbObjectIdArray* groupBeams = nullptr,
                                    std::vector<CGeBorder>* groupAxes = nullptr);

} // namespace LiangLogicRegroup
