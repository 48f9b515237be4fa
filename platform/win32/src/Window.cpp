/*
 * Implements the Win32 window calls over an in-memory map from handle to record. Creation looks up
 * the class, stores its procedure in a new record and sends the creation messages; destruction
 * sends the closing messages and erases the record. Messages go through SendMessageW, which calls
 * the procedure directly, so a handler runs inside the call that caused it and may create, move or
 * destroy windows before that call goes on. The active and capture windows are single shared
 * handles that destruction clears.
 */
#include "win32/Window.h"

#include "Handles.h"
#include "WindowClassRegistry.h"
#include "win32/Messages.h"

#include <map>
#include <string>
#include <vector>

namespace tessarel::win32::detail {

// Counts up in steps of two (0x10010, 0x10012, ...) and takes no value back, so the handle of a
// destroyed window does not come to mean a newer one.
HWND nextWindowHandle()
{
    static ULONG_PTR next = 0x10010;
    ULONG_PTR value = next;
    next += 2;
    return makeHandle<HWND>(value);
}

namespace {

struct WindowRecord {
    WNDPROC proc;
    HWND parent;
    RECT rect; // in the parent's client coordinates
    // Set once DestroyWindow has begun, while the record still exists so that the closing messages
    // can be delivered.
    bool destroying = false;
};

std::map<HWND, WindowRecord>& windows()
{
    static std::map<HWND, WindowRecord> live;
    return live;
}

// The pointer survives changes to other windows, as map nodes stay put, but dangles once this
// window is erased. Don't hold it across a message.
WindowRecord* find(HWND window)
{
    auto it = windows().find(window);
    return it == windows().end() ? nullptr : &it->second;
}

// The screen position of a window's client origin.
POINT clientOrigin(HWND window)
{
    POINT origin{0, 0};
    // Adds up offsets along the parent chain until a handle has no record, which a null parent
    // hasn't. A child at (10, 20) in a top-level window at (100, 50) gives (110, 70).
    for (WindowRecord* record = find(window); record; record = find(record->parent)) {
        origin.x += record->rect.left;
        origin.y += record->rect.top;
    }
    return origin;
}

HWND& activeWindow()
{
    static HWND active = nullptr;
    return active;
}

HWND& captureWindow()
{
    static HWND capture = nullptr;
    return capture;
}

} // namespace
} // namespace tessarel::win32::detail

using namespace tessarel::win32;

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    const WNDCLASSW* wndClass = detail::findClass(instance, className);
    if (!wndClass)
        return nullptr;
    HWND window = detail::nextWindowHandle();
    // The record must be there before the first message, since SendMessageW finds the procedure
    // through it. The procedure is copied from the class here.
    detail::windows()[window] = detail::WindowRecord{wndClass->lpfnWndProc, parent, RECT{x, y, x + width, y + height}};
    // Lives on this stack frame: a handler may read it during the two creation messages but must
    // not keep the pointer.
    CREATESTRUCTW create{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style), windowName,
                         className, exStyle};
    auto lParam = reinterpret_cast<LPARAM>(&create);
    // A refusal here drops the record without WM_DESTROY or WM_NCDESTROY, whereas -1 from
    // WM_CREATE goes through the full DestroyWindow.
    if (!SendMessageW(window, WM_NCCREATE, 0, lParam)) {
        detail::windows().erase(window);
        return nullptr;
    }
    if (SendMessageW(window, WM_CREATE, 0, lParam) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    return window;
}

BOOL DestroyWindow(HWND window)
{
    auto it = detail::windows().find(window);
    if (it == detail::windows().end() || it->second.destroying)
        return FALSE;
    // A handler that calls DestroyWindow again on this window gets FALSE instead of recursing.
    it->second.destroying = true;
    SendMessageW(window, WM_DESTROY, 0, 0);
    // Handles are collected first because each recursive call erases from the map being walked.
    // Collecting after WM_DESTROY also leaves out children its handler has already destroyed.
    std::vector<HWND> children;
    for (const auto& [handle, record] : detail::windows())
        if (record.parent == window)
            children.push_back(handle);
    for (HWND child : children)
        DestroyWindow(child);
    // Sent after the children are gone and before the erase, without which it would not reach the
    // procedure.
    SendMessageW(window, WM_NCDESTROY, 0, 0);
    detail::windows().erase(window);
    if (detail::activeWindow() == window)
        detail::activeWindow() = nullptr;
    if (detail::captureWindow() == window)
        detail::captureWindow() = nullptr;
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    return detail::windows().count(window) != 0;
}

HWND GetParent(HWND window)
{
    auto it = detail::windows().find(window);
    return it == detail::windows().end() ? nullptr : it->second.parent;
}

BOOL GetWindowRect(HWND window, LPRECT rect)
{
    auto* record = detail::find(window);
    if (!record || !rect)
        return FALSE;
    POINT origin = detail::clientOrigin(window);
    *rect = RECT{origin.x, origin.y, origin.x + record->rect.right - record->rect.left,
                 origin.y + record->rect.bottom - record->rect.top};
    return TRUE;
}

// Same size as GetWindowRect with the origin at zero: no frame is subtracted.
BOOL GetClientRect(HWND window, LPRECT rect)
{
    auto* record = detail::find(window);
    if (!record || !rect)
        return FALSE;
    *rect = RECT{0, 0, record->rect.right - record->rect.left, record->rect.bottom - record->rect.top};
    return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point)
{
    if (!detail::find(window) || !point)
        return FALSE;
    POINT origin = detail::clientOrigin(window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point)
{
    if (!detail::find(window) || !point)
        return FALSE;
    POINT origin = detail::clientOrigin(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL)
{
    auto* record = detail::find(window);
    if (!record)
        return FALSE;
    // Copied because a handler may destroy the window, and the record with it. The new rectangle
    // is stored before sending, so handlers that ask for it see the new one.
    RECT old = record->rect;
    record->rect = RECT{x, y, x + width, y + height};
    if (old.left != x || old.top != y)
        SendMessageW(window, WM_MOVE, 0, MAKELPARAM(x, y));
    if (old.right - old.left != width || old.bottom - old.top != height)
        SendMessageW(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
    return TRUE;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto it = detail::windows().find(window);
    if (it == detail::windows().end())
        return 0;
    // The procedure may destroy the window: call a copy, not through the record.
    WNDPROC proc = it->second.proc;
    return proc(window, message, wParam, lParam);
}

HWND SetActiveWindow(HWND window)
{
    // An unknown handle leaves the active window as it is, while null clears it.
    if (window && !IsWindow(window))
        return nullptr;
    HWND previous = detail::activeWindow();
    detail::activeWindow() = window;
    return previous;
}

HWND GetActiveWindow()
{
    return detail::activeWindow();
}

HWND GetForegroundWindow()
{
    return detail::activeWindow();
}

HWND SetCapture(HWND window)
{
    HWND previous = detail::captureWindow();
    // Unlike SetActiveWindow, an unknown handle releases the current capture.
    detail::captureWindow() = window && IsWindow(window) ? window : nullptr;
    return previous;
}

BOOL ReleaseCapture()
{
    detail::captureWindow() = nullptr;
    return TRUE;
}

HWND GetCapture()
{
    return detail::captureWindow();
}
