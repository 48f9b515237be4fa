// The platform's own run-time classes, registered parents first the first time any class is
// looked up or registered.
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbCurve.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLinetypeTable.h"
#include "cad/AcDbObjectReactor.h"
#include "cad/AcDbRegAppTable.h"
#include "cad/AcDbXrecord.h"
#include "cad/AcRxClass.h"
#include "rx/ClassRegistry.h"

namespace tessarel::cad {

void registerCoreClasses()
{
    newAcRxClass(L"AcRxObject", nullptr);
    newAcRxClass(L"AcRxClass", L"AcRxObject");
    newAcRxClass(L"AcRxDictionary", L"AcRxObject");
    for (void (*rxInit)() : {
             &AcDbObjectReactor::rxInit, &AcDbDatabaseReactor::rxInit, &AcDbDatabase::rxInit, &AcDbObject::rxInit,
             &AcDbEntity::rxInit, &AcDbCurve::rxInit, &AcDbDictionary::rxInit, &AcDbGroup::rxInit,
             &AcDbXrecord::rxInit, &AcDbSymbolTable::rxInit, &AcDbSymbolTableRecord::rxInit,
             &AcDbBlockTable::rxInit, &AcDbBlockTableRecord::rxInit, &AcDbLayerTable::rxInit,
             &AcDbLayerTableRecord::rxInit, &AcDbLinetypeTable::rxInit, &AcDbLinetypeTableRecord::rxInit,
             &AcDbRegAppTable::rxInit, &AcDbRegAppTableRecord::rxInit})
        rxInit();
}

} // namespace tessarel::cad
