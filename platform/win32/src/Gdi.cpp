/*
 * Keeps device contexts and pens as map entries behind made-up handles, and records lines instead
 * of painting them. GetDC opens a context for an existing window, SelectObject and the setters
 * change its entry, and LineTo appends the result to the list drawnLines() hands out. All calls
 * share the one GdiState, with no locking. An unknown context makes a call return 0, FALSE or null
 * and change nothing.
 */
#include "win32/Gdi.h"

#include "Handles.h"
#include "win32/Window.h"

#include <map>

namespace {

struct Pen {
    int style;
    int width;
    COLORREF color;
};

struct DeviceContext {
    HWND window;
    int bkMode = OPAQUE;
    int rasterMode = R2_COPYPEN;
    HPEN pen;
    POINT position{0, 0};
};

struct GdiState {
    std::map<HDC, DeviceContext> contexts;
    std::map<HPEN, Pen> pens;
    ULONG_PTR nextHandle = 0x01000000;
    HPEN blackPen = nullptr;

    template <class Handle>
    Handle newHandle()
    {
        // Contexts and pens draw on one counter, so no value names both. It steps before use: the
        // first handle is 0x01000004, taken by the black pen.
        return tessarel::win32::detail::makeHandle<Handle>(nextHandle += 4);
    }
};

GdiState& state()
{
    static GdiState s;
    if (!s.blackPen) {
        s.blackPen = s.newHandle<HPEN>();
        s.pens[s.blackPen] = Pen{PS_SOLID, 1, RGB(0, 0, 0)};
    }
    return s;
}

DeviceContext* find(HDC dc)
{
    auto& contexts = state().contexts;
    auto it = contexts.find(dc);
    // The pointer stays good while other contexts come and go, as map entries do not move, but not
    // past ReleaseDC of this one.
    return it == contexts.end() ? nullptr : &it->second;
}

} // namespace

namespace tessarel::win32 {

std::vector<DrawnLine>& drawnLines()
{
    static std::vector<DrawnLine> lines;
    return lines;
}

} // namespace tessarel::win32

HDC GetDC(HWND window)
{
    if (!IsWindow(window))
        return nullptr;
    auto& s = state();
    HDC dc = s.newHandle<HDC>();
    s.contexts[dc] = DeviceContext{window, OPAQUE, R2_COPYPEN, s.blackPen, POINT{0, 0}};
    return dc;
}

int ReleaseDC(HWND, HDC dc)
{
    return state().contexts.erase(dc) ? 1 : 0;
}

int SetBkMode(HDC dc, int mode)
{
    auto* context = find(dc);
    if (!context)
        return 0;
    int previous = context->bkMode;
    context->bkMode = mode;
    return previous;
}

int SetROP2(HDC dc, int mode)
{
    auto* context = find(dc);
    if (!context)
        return 0;
    int previous = context->rasterMode;
    context->rasterMode = mode;
    return previous;
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    auto& s = state();
    HPEN pen = s.newHandle<HPEN>();
    s.pens[pen] = Pen{style, width, color};
    return pen;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    auto* context = find(dc);
    auto pen = static_cast<HPEN>(object);
    // Only a handle in the pen map can be selected; otherwise the current pen stays.
    if (!context || !state().pens.count(pen))
        return nullptr;
    HPEN previous = context->pen;
    context->pen = pen;
    return previous;
}

BOOL DeleteObject(HGDIOBJ object)
{
    auto pen = static_cast<HPEN>(object);
    // New contexts start with this pen and LineTo falls back on it, so it cannot be deleted.
    if (pen == state().blackPen)
        return FALSE;
    return state().pens.erase(pen) ? TRUE : FALSE;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous)
{
    auto* context = find(dc);
    if (!context)
        return FALSE;
    if (previous)
        *previous = context->position;
    context->position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y)
{
    auto* context = find(dc);
    if (!context)
        return FALSE;
    // A pen deleted while selected draws as the default pen.
    auto pen = state().pens.find(context->pen);
    Pen used = pen == state().pens.end() ? state().pens[state().blackPen] : pen->second;
    POINT to{x, y};
    tessarel::win32::drawnLines().push_back(
        {context->window, context->position, to, used.style, used.width, used.color, context->rasterMode});
    // The end is the next line's start: from (0,0), LineTo to (10,0) and then (10,5) records
    // (0,0)-(10,0) and (10,0)-(10,5).
    context->position = to;
    return TRUE;
}
