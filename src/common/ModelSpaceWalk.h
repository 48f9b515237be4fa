#pragma once
// One walk over a drawing's model space in drawing order, each entity open for read while the
// visitor sees it and closed after.
#include <memory>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbEntity.h"
#include "suite/base/GUtilDb.h"

// Calls visit(entity) for every model-space entity that opens for read; false when model space
// cannot be walked.
template <class Visit>
bool forEachModelSpaceEntity(AcDbDatabase* db, Visit&& visit)
{
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!it)
        return false;
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
            continue;
        visit(entity);
        entity->close();
    }
    return true;
}
