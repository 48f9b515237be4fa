/*
 * Shows the wait cursor during the object's life, then restores the previous cursor.
 */
#include "mfc/CWaitCursor.h"

#include "win32/Cursor.h"

CWaitCursor::CWaitCursor() : m_previous(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}

CWaitCursor::~CWaitCursor()
{
    SetCursor(m_previous);
}

void CWaitCursor::Restore()
{
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}
