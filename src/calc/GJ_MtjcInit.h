#pragma once
// The initialiser of mat foundations: their variable sections and pits. The pits have theirs in
// GJ_STJSJInit.h.
#include "calc/GJ_ParmInit.h"

TESSAREL_GJ_PARM_INIT(CGJ_MtjcInit);
