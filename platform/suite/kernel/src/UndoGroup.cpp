/*
 * Ties an undo group, or a pause in undo recording, to an object's lifetime: the constructor
 * begins it and the destructor ends it on the same database.
 */
#include "suite/kernel/UndoGroup.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"

namespace {

AcDbDatabase* orWorking(AcDbDatabase* db)
{
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

} // namespace

namespace KvCls::cad {

CUndoGroup::CUndoGroup(AcDbDatabase* db) : db_(orWorking(db))
{
    if (db_)
        db_->startUndoGroup();
}

CUndoGroup::~CUndoGroup()
{
    if (db_)
        db_->endUndoGroup();
}

} // namespace KvCls::cad

CDisableUndo::CDisableUndo(AcDbDatabase* db) : db_(orWorking(db))
{
    if (!db_)
        return;
    wasRecording_ = db_->undoRecording();
    db_->disableUndoRecording(true);
}

CDisableUndo::~CDisableUndo()
{
    // The flag is inverted: true resumes recording, false leaves it off, so an inner pause does
    // not end an outer one.
    if (db_)
        db_->disableUndoRecording(!wasRecording_);
}
