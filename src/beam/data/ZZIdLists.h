#pragma once
// Id-list steps of the support search: appending lists.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

void AppendIds(AcDbObjectIdArray& to, const AcDbObjectIdArray& from);
