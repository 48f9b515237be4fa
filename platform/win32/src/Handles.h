#pragma once
// Handle values of the stand-in: opaque numbers that are never dereferenced and never reused, so
// a stale handle cannot alias a live object.
#include "win32/WinTypes.h"

namespace tessarel::win32::detail {

template <class Handle>
Handle makeHandle(ULONG_PTR value)
{
    return reinterpret_cast<Handle>(value);
}

// Instances 0x10000000, 0x10010000, ... as module bases look; windows 0x10010, 0x10012, ...
HINSTANCE nextInstanceHandle();
HWND nextWindowHandle();

// Drops the window classes a module registered (when the module goes away).
void unregisterClassesOf(HINSTANCE module);

} // namespace tessarel::win32::detail
