#pragma once
// Drawing without a screen: a device context of a window records the lines drawn through it,
// with the pen and raster mode they were drawn in, so code that draws transient feedback (a
// drag line) can be checked.
#include "win32/WinTypes.h"

#include <vector>

#define RGB(r, g, b)                                                                               \
    (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | \
                           (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2

#define TRANSPARENT 1
#define OPAQUE 2

#define R2_BLACK 1
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_COPYPEN 13
#define R2_WHITE 16

// A device context for drawing in the window's client area (null for a handle that is not a
// window); ReleaseDC answers 1 for a context GetDC gave out and 0 otherwise.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// Answer the previous mode, 0 for an unknown context. A new context is OPAQUE and R2_COPYPEN.
int SetBkMode(HDC dc, int mode);
int SetROP2(HDC dc, int mode);

HPEN CreatePen(int style, int width, COLORREF color);
// Selects a pen into the context and answers the one it replaces (a new context holds a black
// solid pen 1 pixel wide); null when the context or the pen is unknown.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
// Draws from the current position to (x, y), which becomes the current position.
BOOL LineTo(HDC dc, int x, int y);

namespace tessarel::win32 {

struct DrawnLine {
    HWND window;
    POINT from;
    POINT to;
    int penStyle;
    int penWidth;
    COLORREF penColor;
    int rasterMode;
};

// Every line drawn since the log was last cleared, in order.
std::vector<DrawnLine>& drawnLines();

} // namespace tessarel::win32
