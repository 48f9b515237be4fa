#pragma once
// The transaction manager of the current document; null when there is no current document.
// Commands and panels flush its graphics after changing entities, then repaint.
class AcTransactionManager;

AcTransactionManager* GetCurTransactionManager();

// Flushes the current document's graphics (when there is one) and repaints the display.
void RepaintCurDocument();
