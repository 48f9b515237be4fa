#pragma once
// Cursors: the system cursors have fixed handles; the current cursor and its position are state
// that code sets and reads back.
#include "win32/WinTypes.h"

#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define IDC_IBEAM MAKEINTRESOURCEW(32513)
#define IDC_WAIT MAKEINTRESOURCEW(32514)
#define IDC_CROSS MAKEINTRESOURCEW(32515)
#define IDC_SIZENWSE MAKEINTRESOURCEW(32642)
#define IDC_SIZENESW MAKEINTRESOURCEW(32643)
#define IDC_SIZEWE MAKEINTRESOURCEW(32644)
#define IDC_SIZENS MAKEINTRESOURCEW(32645)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)
#define IDC_NO MAKEINTRESOURCEW(32648)
#define IDC_HAND MAKEINTRESOURCEW(32649)

// A null instance and an IDC_ id answer that system cursor (the same handle every time). Modules
// hold no cursor resources, so any other request answers null, as Windows does for a predefined
// id asked of a module.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
// Makes the cursor current and answers the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);

inline HCURSOR LoadCursor(HINSTANCE instance, LPCWSTR name)
{
    return LoadCursorW(instance, name);
}
