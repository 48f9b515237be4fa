#pragma once
// A member of the floor being built, opened for write as the kind asked for.
#include <stdexcept>

#include "cad/AcDbObject.h"

namespace tessarel::suite {

// nullptr when the object cannot be opened; one of another kind is closed again and answers
// nullptr, or throws when the kind is required.
template <class T> T* openForWrite(AcDbObjectId id, bool kindRequired = false)
{
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite) != Acad::eOk)
        return nullptr;
    if (T* typed = T::cast(object))
        return typed;
    object->close();
    if (kindRequired)
        throw std::invalid_argument("the member is not of the kind asked for");
    return nullptr;
}

} // namespace tessarel::suite
