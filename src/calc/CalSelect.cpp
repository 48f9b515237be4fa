#include "calc/CalSelect.h"

#include "common/NotBuilt.h"

void LoadGjCalSelect() { TESSAREL_NOT_BUILT(); }
void LoadSlCalSelect() { TESSAREL_NOT_BUILT(); }
void FreeGjCalSelect() { TESSAREL_NOT_BUILT(); }
void FreeSlCalSelect() { TESSAREL_NOT_BUILT(); }
