#pragma once
// Result-buffer chains (extended data, Xrecord data) through a DWG filer: the item count, then
// each item as its type code and its value in the kind its code fixes. Id codes (320-369,
// 390-399, 480-481) file the ids their ads_name values stand for.
#include "cad/AcadErrorStatus.h"
#include "cad/AdsDefs.h"

class AcDbDwgFiler;

namespace tessarel::cad {

Acad::ErrorStatus writeRbChain(AcDbDwgFiler* filer, const resbuf* chain);
// The chain read is the caller's (acutRelRb); null for an empty chain.
Acad::ErrorStatus readRbChain(AcDbDwgFiler* filer, resbuf*& chain);

} // namespace tessarel::cad
