#pragma once
// The objects of one component type as the kernel keeps them, for work that asks for the same
// type once per member.
#include <initializer_list>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class AcDbDatabase;

namespace SLPubFun {

// What GetObjsOfComtype(db, {type}, out) appends to an empty out, without the copy: the kernel's
// own list, in drawing order, valid until the next call for the type of db. Its content stamp
// stays while the list is unchanged, so a caller holding a copy can tell whether it still holds.
// Empty when db has no index.
const AcDbObjectIdArray& ObjsOfComtype(AcDbDatabase* db, int type);

struct ComtypeList {
    const AcArray<int>& types;
    AcDbObjectIdArray& out;
};

// GetObjsOfComtype(db, list.types, list.out) for each list in turn, each entity's type read once
// for all the lists; answers the number found in all.
int GetObjsOfComtype(AcDbDatabase* db, std::initializer_list<ComtypeList> lists);

} // namespace SLPubFun
