#pragma once
// Beam groups: the groups that hold the pieces of one beam and its support object.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class CLiangGroup {
public:
    static CLiangGroup* Instance();

    // The first beam group of the object and all its members, the object included: nonzero when
    // it is in one (group null, members empty otherwise).
    int GetGroup(AcDbObjectId id, AcDbObjectId& group, AcDbObjectIdArray& members) const;
    // The beam groups the object is in; answers their number.
    int GetGroup(AcDbObjectId id, AcDbObjectIdArray& groups) const;
    // A beam group is a group holding a beam piece or a beam support object.
    static bool IsLiangGroup(AcDbObjectId group);
};
