#pragma once
// Questions the platform's tests and the module's tests ask of a drawn entity.
#include "cad/AcDbEntity.h"

namespace cadtest {

// True when the entity opens for read and is visible.
inline bool isVisible(AcDbObjectId id)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool shown = entity->visibility() == AcDb::kVisible;
    entity->close();
    return shown;
}

} // namespace cadtest
