#pragma once
// A document lock for the length of a scope: of the current document, of the document showing
// a database, or of the document of an object's database. kCurDocSwitch also makes that
// document current for the scope.
#include "cad/AcadErrorStatus.h"

class AcApDocument;
class AcDbDatabase;
class AcDbObjectId;

class AcAxDocLock {
public:
    enum DocLockType { kNormal = 0, kCurDocSwitch = 1 };

    AcAxDocLock();
    explicit AcAxDocLock(AcDbDatabase* database, DocLockType type = kNormal);
    explicit AcAxDocLock(const AcDbObjectId& objectId, DocLockType type = kNormal);
    ~AcAxDocLock();
    AcAxDocLock(const AcAxDocLock&) = delete;
    AcAxDocLock& operator=(const AcAxDocLock&) = delete;

    // eOk while the lock is held; eNotApplicable when there was no document to lock.
    Acad::ErrorStatus lockStatus() const { return status_; }
    AcApDocument* document() const { return document_; }

private:
    void lock(AcApDocument* document, DocLockType type);
    AcApDocument* document_ = nullptr;
    AcApDocument* previous_ = nullptr;
    Acad::ErrorStatus status_ = Acad::eNotApplicable;
};
