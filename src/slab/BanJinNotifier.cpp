#include "slab/BanJinNotifier.h"

#include "common/NotBuilt.h"

void CBanJinNotifier::rxInit() { TESSAREL_NOT_BUILT(); }
