#pragma once
// The initialiser of door-frame walls: their pieces, sizes and placement.
#include "calc/GJ_ParmInit.h"

TESSAREL_GJ_PARM_INIT(CGJ_MkqInit);
