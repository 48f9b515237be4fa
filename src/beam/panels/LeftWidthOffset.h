#pragma once
// The sideways offset of a span typed in the plane-notation panel, and the move a change of it
// makes.
#include "mfc/CString.h"

// Whether the text is an offset a span may take: a finite number an int holds.
bool IsLeftWidthNumber(const CString& text);
// The move from the old offset text to the typed one, rounded to an integer; false when either
// text is no offset or the move is out of range, so that nothing moves.
bool LeftWidthOffset(const CString& typed, const CString& old, int& offset);
