/*
 * Holds a write lock on a document for the life of an AcAxDocLock, and can make that document
 * current meanwhile.
 */
#include "cad/AcAxDocLock.h"

#include "cad/AcApDocManager.h"
#include "cad/AcDbObjectId.h"

AcAxDocLock::AcAxDocLock()
{
    if (acDocManager)
        lock(acDocManager->curDocument(), kNormal);
}

AcAxDocLock::AcAxDocLock(AcDbDatabase* database, DocLockType type)
{
    if (acDocManager)
        lock(acDocManager->document(database), type);
}

AcAxDocLock::AcAxDocLock(const AcDbObjectId& objectId, DocLockType type)
{
    if (acDocManager)
        lock(acDocManager->document(objectId.database()), type);
}

void AcAxDocLock::lock(AcApDocument* document, DocLockType type)
{
    if (!document)
        return;
    // previous_ is set only when a switch is really made, so otherwise the destructor leaves the
    // current document alone.
    if (type == kCurDocSwitch && acDocManager->curDocument() != document) {
        previous_ = acDocManager->curDocument();
        acDocManager->setCurDocument(document);
    }
    status_ = acDocManager->lockDocument(document, AcAp::kWrite);
    if (status_ == Acad::eOk)
        document_ = document;
}

AcAxDocLock::~AcAxDocLock()
{
    AcApDocManager* manager = acDocManagerPtr();
    if (!manager)
        return;
    // document_ is set only after a successful lock, so this pops no lock that was not taken here.
    if (document_)
        manager->unlockDocument(document_);
    if (previous_)
        manager->setCurDocument(previous_); // refused when it has been closed meanwhile
}
