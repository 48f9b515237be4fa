#include "suite/base/KvError.h"

#include "win32/DiagnosticLog.h"

#include <string>

namespace KVERROR {

void PrintInfo(LPCTSTR text, int code)
{
    std::wstring line = L"KVERROR ";
    line += std::to_wstring(code);
    line += L": ";
    if (text)
        line += text;
    tessarel::diag::write(std::wstring_view(line));
}

} // namespace KVERROR
