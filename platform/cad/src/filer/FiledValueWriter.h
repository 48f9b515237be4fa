#pragma once
// Writes one filed value back through any DWG filer, in the call that filed it.
#include "cad/AcadErrorStatus.h"
#include "cad/FiledValue.h"

class AcDbDatabase;
class AcDbDwgFiler;

namespace tessarel::cad {

// Ids are found again in db by their handle (null ids stay null).
Acad::ErrorStatus writeFiledValue(AcDbDwgFiler* filer, const FiledValue& value, AcDbDatabase* db);

} // namespace tessarel::cad
