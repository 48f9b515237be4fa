#include "shell/MultiViewFilter.h"

#include "common/NotBuilt.h"

int FilterMultiViewMsg(tagMSG* /*message*/) { TESSAREL_NOT_BUILT(); }
void RegisterMultiViewFilter() { TESSAREL_NOT_BUILT(); }
void RemoveMultiViewFilter() { TESSAREL_NOT_BUILT(); }
