#pragma once
// The layout the resizable schedule dialogs share: groups of buttons in rows along the dialog's
// edges, and the grid stretched over what is left.
#include "mfc/Arrays.h"

class CRect;
class CWnd;

namespace tessarel::tables {

// The client rectangle of the dialog's window.
CRect DialogBounds(CWnd& dialog);
// Places one group of the dialog's controls in a row: from x towards the right (step 1) or the
// left (step -1), 5 apart, their top edges at top, or their bottom edges at bottom when top is
// negative. An id without a control is passed over.
void PlaceControlRow(CWnd& dialog, const CUIntArray& ids, int x, int step, int top, int bottom);
// Stretches the grid's right edge to 15 and its bottom edge to 50 inside the bounds; nothing
// without its window.
void StretchGrid(CWnd& dialog, CWnd& grid, const CRect& bounds);

} // namespace tessarel::tables
