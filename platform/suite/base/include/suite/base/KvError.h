#pragma once
// The suite's diagnostic log of errors: one line per report, "KVERROR <code>: <text>".
#include "win32/WinTypes.h"

namespace KVERROR {

void PrintInfo(LPCTSTR text, int code);

} // namespace KVERROR
