#pragma once
// What an object id points at: the database, the handle and the object (null until an object is
// attached, or after it was deleted). Stubs live as long as their database.
#include "cad/AcDbHandle.h"

class AcDbDatabase;
class AcDbObject;

class AcDbStub {
public:
    AcDbDatabase* database = nullptr;
    AcDbHandle handle;
    AcDbObject* object = nullptr;
    bool erased = false;
};
