#pragma once
// Window classes: registered per module instance, by name (case-insensitive, as Windows compares
// class names). A class with CS_GLOBALCLASS is found from any instance.
#include "win32/WinTypes.h"

#define CALLBACK
#define WINAPI

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
};
using WNDCLASS = WNDCLASSW;
using LPWNDCLASSW = WNDCLASSW*;

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

// System colours; a class background of colour + 1 stands for the system brush of that colour.
#define COLOR_WINDOW 5
#define COLOR_MENU 4
#define COLOR_WINDOWTEXT 8
#define COLOR_BTNFACE 15
#define COLOR_INFOBK 24

// Answers the class atom, or 0 when the class has no name, no window procedure, or its name is
// already registered for that instance. A null instance is the host program's.
ATOM RegisterClassW(const WNDCLASSW* wndClass);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);
// Fills info with what was registered and answers TRUE; FALSE when no such class exists. A null
// instance asks for the system classes, of which only CS_GLOBALCLASS ones exist here. The
// class name in info is the caller's pointer, the menu name points into the registration.
BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, WNDCLASSW* info);

// The default handling of a message: 0 for everything (the stand-in draws nothing).
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline ATOM RegisterClass(const WNDCLASSW* wndClass)
{
    return RegisterClassW(wndClass);
}
inline BOOL GetClassInfo(HINSTANCE instance, LPCWSTR className, WNDCLASSW* info)
{
    return GetClassInfoW(instance, className, info);
}
