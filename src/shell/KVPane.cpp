#include "shell/KVPane.h"

#include "common/NotBuilt.h"

void CKVPane::AddToStatusBar(int /*on*/) { TESSAREL_NOT_BUILT(); }

void RemoveCatchModePane() { TESSAREL_NOT_BUILT(); }
void RemoveMultiViewPane() { TESSAREL_NOT_BUILT(); }
