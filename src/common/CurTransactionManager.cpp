/*
 * Walks from the document manager to its current document and on to that document's transaction
 * manager, giving null at the first missing link; a repaint flushes graphics before updating the
 * display.
 */
#include "common/CurTransactionManager.h"

#include "cad/AcApDocManager.h"
#include "cad/AcTransactionManager.h"
#include "cad/AcedCommandLine.h"

AcTransactionManager* GetCurTransactionManager()
{
    AcApDocManager* documents = acDocManager;
    AcApDocument* document = documents ? documents->curDocument() : nullptr;
    return document ? document->transactionManager() : nullptr;
}

void RepaintCurDocument()
{
    if (AcTransactionManager* transactions = GetCurTransactionManager())
        transactions->flushGraphics();
    acedUpdateDisplay();
}
