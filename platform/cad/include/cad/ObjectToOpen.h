#pragma once
// The object an open of id finds (of class cls when given): the checks every open makes before
// the mode's own. Inline: every open of the module and every read without one comes through here,
// the stub found in place, and an object of the very class asked for needs no walk up its parents.
#include <cstdint>

#include "cad/AcDbObject.h"
#include "cad/AcRxClass.h"
#include "cad/AcDbStub.h"

namespace tessarel::cad {

inline Acad::ErrorStatus objectToOpen(AcDbObjectId id, bool openErased, const AcRxClass* cls, AcDbObject*& object)
{
    AcDbStub* stub = stubOfTicket(static_cast<std::uint64_t>(id.asOldId()));
    if (!stub)
        return Acad::eNullObjectId;
    object = stub->object;
    if (!object)
        return Acad::eInvalidInput;
    if (stub->erased && !openErased)
        return Acad::eWasErased;
    if (cls) {
        const AcRxClass* objectClass = object->isA();
        if (objectClass != cls && !(objectClass && objectClass->isDerivedFrom(cls)))
            return Acad::eNotThatKindOfClass;
    }
    return Acad::eOk;
}

} // namespace tessarel::cad
