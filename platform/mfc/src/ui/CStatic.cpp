/*
 * Creates a static control as a child window of its parent.
 */
#include "mfc/CStatic.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, L"STATIC", text, style | WS_CHILD, rect, parent, id);
}
