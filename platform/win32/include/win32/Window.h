#pragma once
// Windows without a screen: a window is a handle with its class's procedure, so messages sent to
// it reach the code that handles them. Nothing is drawn.
#include "win32/WinTypes.h"

struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};

#define WS_OVERLAPPED 0x00000000
#define WS_CHILD 0x40000000
#define WS_VISIBLE 0x10000000
#define WS_POPUP 0x80000000

// Makes a window of a registered class (looked up as GetClassInfoW does). It is sent WM_NCCREATE
// and WM_CREATE with the CREATESTRUCTW; FALSE from the first or -1 from the second destroys it
// again and the answer is null, as it is for an unknown class.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Sends WM_DESTROY, destroys the child windows, sends WM_NCDESTROY, and drops the handle.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
HWND GetParent(HWND window);

// Geometry. A window's rectangle is where CreateWindowExW or MoveWindow put it, in its parent's
// client coordinates (the screen's for a window without parent); windows have no frame, so the
// client area is the whole window.
BOOL GetWindowRect(HWND window, LPRECT rect); // in screen coordinates
BOOL GetClientRect(HWND window, LPRECT rect); // (0, 0, width, height)
BOOL ClientToScreen(HWND window, LPPOINT point);
BOOL ScreenToClient(HWND window, LPPOINT point);
// Sends WM_MOVE when the position changes and WM_SIZE (SIZE_RESTORED) when the size does.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);

#define SIZE_RESTORED 0
#define SIZE_MAXIMIZED 2

// Calls the window's procedure and answers its result; 0 for a handle that is not a window.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The active window, which is also the foreground window here; null when there is none (also
// after it was destroyed). SetActiveWindow answers the previous one.
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND GetForegroundWindow();

// The window that takes the mouse input, wherever the pointer is; null after ReleaseCapture or
// when that window is destroyed. SetCapture answers the previous one.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

inline LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(window, message, wParam, lParam);
}
