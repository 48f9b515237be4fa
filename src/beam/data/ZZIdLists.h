#pragma once
// Id-list steps of the support search: appending lists and picking members by component type.
#include <initializer_list>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

void AppendIds(AcDbObjectIdArray& to, const AcDbObjectIdArray& from);
// The ids of the list whose component type is one of the types, in the list's order.
AcDbObjectIdArray IdsOfComTypes(const AcDbObjectIdArray& ids, std::initializer_list<int> types);
