#pragma once
// The kernel's helpers on calculation containers (CKvAcKcEntContainer); the calculation library
// adds its own to the same namespace (suite/calc/KcPubFun.h).
#include "cad/AcDbObjectId.h"

#include <vector>

namespace KcPubFun {

// Takes out of the list the entities that a container of the list holds, so that a container
// picked with its contents stands for them once. Answers how many were taken out.
int RemoveKcSubContainer(AcDbObjectIdArray& ids);

// The lists RemoveKcSubContainer was given, as given, in call order (tests read it).
const std::vector<AcDbObjectIdArray>& RemoveKcSubContainerCalls();

} // namespace KcPubFun
