/*
 * Returns the current document's transaction manager, or null without a document manager or
 * current document.
 */
#include "slab/CurTransactionManager.h"

#include "cad/AcApDocManager.h"

AcTransactionManager* GetCurTransactionManager()
{
    AcApDocManager* documents = acDocManager;
    AcApDocument* document = documents ? documents->curDocument() : nullptr;
    return document ? document->transactionManager() : nullptr;
}
