#pragma once
// The registered window classes, shared by class registration and window creation.
#include "win32/WindowClass.h"

namespace tessarel::win32::detail {

// The class a window of that name made by that instance gets: the instance's own class, else a
// CS_GLOBALCLASS class. Null when there is none. The record stays valid until unregistered.
const WNDCLASSW* findClass(HINSTANCE instance, LPCWSTR className);

} // namespace tessarel::win32::detail
