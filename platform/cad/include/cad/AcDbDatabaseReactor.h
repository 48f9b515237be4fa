#pragma once
// A reactor on a database (AcDbDatabase::addReactor): told of every object appended, opened for
// modify, modified, erased or un-erased in it.
#include "cad/AcRxClass.h"

class AcDbDatabase;
class AcDbObject;

class AcDbDatabaseReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabaseReactor);

    virtual void objectAppended(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/) {}
    virtual void objectUnAppended(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/) {}
    virtual void objectReAppended(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/) {}
    virtual void objectOpenedForModify(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/) {}
    virtual void objectModified(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/) {}
    virtual void objectErased(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/, bool /*erased*/ = true) {}
    virtual void goodbye(const AcDbDatabase* /*db*/) {}
};
