#pragma once
// What a test reads back from an entity: it is opened as its class for read, read and closed.
#include "cad/AcDbObjectId.h"
#include "cad/AcDbObject.h"

// out after read(entity, out); out as given when the id does not open as an Entity.
template <class Entity, class Out, class Read> Out readEntity(AcDbObjectId id, Out out, Read read)
{
    Entity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return out;
    read(*entity, out);
    entity->close();
    return out;
}
