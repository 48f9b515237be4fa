#pragma once
// The initialisers of columns, walls and masonry-wall reinforcement. Door-frame walls and wall
// openings have theirs in GJ_MkqInit.h and GJ_DwhInit.h.
#include "calc/GJ_ParmInit.h"

// Columns.
TESSAREL_GJ_PARM_INIT(CGJ_PoleInit);

// Walls.
TESSAREL_GJ_PARM_INIT(CGJ_WallInit);

// Masonry-wall reinforcement: the preparer's data is all its calculation needs.
TESSAREL_GJ_PARM_INIT(CGJ_QTJJInit);
