#pragma once
// The edge copies a slab-edge pick leaves for its command, erased without undo records when
// the command's body ends, whatever the pick answered.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class CBanEdgeCopies {
public:
    CBanEdgeCopies() = default;
    ~CBanEdgeCopies();
    CBanEdgeCopies(const CBanEdgeCopies&) = delete;
    CBanEdgeCopies& operator=(const CBanEdgeCopies&) = delete;

    AcDbObjectIdArray ids;
};
