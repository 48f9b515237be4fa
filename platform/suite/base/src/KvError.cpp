#include "suite/base/KvError.h"

#include "win32/DiagnosticLog.h"

#include <string>

namespace KVERROR {

void PrintInfo(LPCTSTR text, int code)
{
    std::wstring line = L"KVERROR " + std::to_wstring(code) + L": " + (text ? text : L"");
    tessarel::diag::write(std::wstring_view(line));
}

} // namespace KVERROR
