#pragma once
// The database a call names, or the working database when it names none.
#include "cad/AcDbHostApplicationServices.h"

namespace tessarel::arxbase {

inline AcDbDatabase* orWorking(AcDbDatabase* db)
{
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

} // namespace tessarel::arxbase
