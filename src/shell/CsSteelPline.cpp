/*
 * Defines the load-time registration hook as TESSAREL_NOT_BUILT alone.
 */
#include "shell/CsSteelPline.h"

#include "common/NotBuilt.h"

void CCsSteelPline::rxInit() { TESSAREL_NOT_BUILT(); }
