#pragma once
// Links of hanger bars to the main and secondary beam they sit on.
#include "cad/AcArray.h"

class AcDbObjectId;

// Keeps each hanger bar's links when they still hold, else relinks it to the candidate beams
// under it.
void UpdateDJLinks(const AcArray<AcDbObjectId>& diaoJinIds, const AcArray<AcDbObjectId>& liangIds);
