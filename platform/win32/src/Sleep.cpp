/*
 * Returns at once whatever the duration, so callers never wait.
 */
#include "win32/Sleep.h"

void Sleep(DWORD)
{
}
