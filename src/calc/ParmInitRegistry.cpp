#include "calc/ParmInitRegistry.h"

#include "common/NotBuilt.h"

void RegisterParmInits() { TESSAREL_NOT_BUILT(); }
void ReleaseParmInits() { TESSAREL_NOT_BUILT(); }
