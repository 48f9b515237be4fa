#include "suite/base/KvError.h"

#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <string>

namespace KVERROR {

void PrintInfo(LPCTSTR text, int code)
{
    // Built as the UTF-8 the log takes: a wide line would only be converted, and a wide number
    // is formatted through the C library.
    std::string line = "KVERROR ";
    line += std::to_string(code);
    line += ": ";
    if (text)
        line += tessarel::toUtf8(text);
    tessarel::diag::write(std::string_view(line));
}

} // namespace KVERROR
