#pragma once
#include "win32/WinTypes.h"

// Returns at once: the stand-in has no other thread or timer to wait for, and tests must not wait.
void Sleep(DWORD milliseconds);
