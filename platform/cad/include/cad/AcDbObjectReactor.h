#pragma once
// A transient reactor on one object (AcDbObject::addReactor): told, while it is attached, what
// happens to the object. Persistent reactors are database objects with the same notifications
// (AcDbObject's own virtuals).
#include "cad/AcDbObjectId.h"
#include "cad/AcRxClass.h"

class AcDbObject;

class AcDbObjectReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbObjectReactor);

    virtual void cancelled(const AcDbObject* /*object*/) {}
    virtual void copied(const AcDbObject* /*object*/, const AcDbObject* /*newObject*/) {}
    virtual void erased(const AcDbObject* /*object*/, bool /*erasing*/ = true) {}
    virtual void goodbye(const AcDbObject* /*object*/) {}
    virtual void openedForModify(const AcDbObject* /*object*/) {}
    virtual void modified(const AcDbObject* /*object*/) {}
    virtual void modifiedXData(const AcDbObject* /*object*/) {}
    virtual void modifyUndone(const AcDbObject* /*object*/) {}
    virtual void unappended(const AcDbObject* /*object*/) {}
    virtual void reappended(const AcDbObject* /*object*/) {}
    virtual void objectClosed(AcDbObjectId /*id*/) {}
};
