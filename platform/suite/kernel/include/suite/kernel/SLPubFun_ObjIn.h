#pragma once
// One outline against several candidate lists, for work that asks about the same outline with
// the lists of different kinds of member.
#include <initializer_list>

#include "cad/AcDbObjectId.h"

class AcDbPolyline;

namespace SLPubFun {

struct ObjInList {
    const AcDbObjectIdArray& candidates;
    AcDbObjectIdArray& out;
};

// GetObjIn(outline, list.candidates, list.out, tol) for each list in turn, the drawing's index
// asked once for the lists of one drawing; answers the number found in all.
int GetObjIn(const AcDbPolyline& outline, std::initializer_list<ObjInList> lists, double tol = 0.0);
// The same with leftOut passed over in every list, as if taken out of the answers afterwards: a
// member asking about its own outline while it is open for write has no outline to be tested by.
int GetObjIn(const AcDbPolyline& outline, std::initializer_list<ObjInList> lists, double tol,
             const AcDbObjectId& leftOut);

} // namespace SLPubFun
