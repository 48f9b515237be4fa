#pragma once
// String-table resources. A module fills its own table (what a resource script would hold), and
// LoadStringW reads it as Windows does.
#include "win32/WinTypes.h"

#include <string>

namespace tessarel::win32 {

// Sets string id of a module's table; a null module means the host program.
void setResourceString(HINSTANCE module, UINT id, const std::wstring& text);
void clearResourceStrings(HINSTANCE module);

} // namespace tessarel::win32

// Copies string id of the module's table into buffer, cut to bufferMax - 1 characters and
// terminated, and answers the number of characters copied. With bufferMax 0 the buffer receives
// a read-only pointer to the string itself (it must point to an LPCWSTR) and the answer is the
// whole length. A missing string (or module) answers 0 and leaves an empty text in the buffer.
int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int bufferMax);
