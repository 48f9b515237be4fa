#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbObjectReactor.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObjectReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabaseReactor, AcRxObject)
