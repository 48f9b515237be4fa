/*
 * Keeps the current cursor and the pointer position in process memory, so what SetCursor and
 * SetCursorPos store is what the getters answer.
 */
#include "win32/Cursor.h"

#include "Handles.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr WORD systemCursorIds[] = {32512, 32513, 32514, 32515, 32642, 32643, 32644, 32645, 32646, 32648, 32649};

// A system cursor's handle is derived from its id, so every load answers the same handle.
HCURSOR systemCursor(WORD id)
{
    // Id 32512 (0x7F00) becomes 0x17F00, above the 16-bit range of resource ids.
    return tessarel::win32::detail::makeHandle<HCURSOR>(0x00010000 + id);
}

struct CursorState {
    HCURSOR current = systemCursor(32512);
    POINT position{0, 0};
};

CursorState& state()
{
    static CursorState s;
    return s;
}

} // namespace

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name)
{
    // A resource id travels as a pointer value below 0x10000, so a string name fails this test and
    // answers null.
    if (instance || !name || !IS_INTRESOURCE(name))
        return nullptr;
    auto id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    if (std::find(std::begin(systemCursorIds), std::end(systemCursorIds), id) == std::end(systemCursorIds))
        return nullptr;
    return systemCursor(id);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    // Null is stored like any cursor, and GetCursor then answers it.
    HCURSOR previous = state().current;
    state().current = cursor;
    return previous;
}

HCURSOR GetCursor()
{
    return state().current;
}

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    *point = state().position;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    state().position = POINT{x, y};
    return TRUE;
}
