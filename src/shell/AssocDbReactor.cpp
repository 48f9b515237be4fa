/*
 * Backs the detach call with TESSAREL_NOT_BUILT alone, ignoring its database argument.
 */
#include "shell/AssocDbReactor.h"

#include "common/NotBuilt.h"

void DetachDbReactor(AcDbDatabase* /*database*/) { TESSAREL_NOT_BUILT(); }
