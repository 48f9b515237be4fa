#pragma once
// The module's own instance handle, set at process attach.
#include "win32/WinTypes.h"

HINSTANCE moduleInstance();
