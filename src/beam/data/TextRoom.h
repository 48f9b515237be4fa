#pragma once
// Room for a text written part after part: past its first few characters a text would take a
// larger buffer again and again as the parts come.
#include "mfc/CString.h"

// Empties text and gives it room for length characters (the buffer it is given stays when it is
// emptied again).
inline void EmptyWithRoom(CString& text, int length)
{
    text.GetBuffer(length);
    text.ReleaseBuffer(0);
}
