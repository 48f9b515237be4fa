#include "suite/base/KvCommon.h"

#include "suite/base/IniDocument.h"
#include "win32/DiagnosticLog.h"
#include "win32/FileWrite.h"
#include "win32/Utf8.h"

namespace kvcommon {

bool SaveFileContent(const CString &path, const CString &text)
{
    if (path.IsEmpty())
        return false;
    const std::string error =
        tessarel::files::replaceFile(tessarel::ini::filePath(path.GetString()), tessarel::toUtf8(text.GetString()));
    if (!error.empty())
        tessarel::diag::write(error);
    return error.empty();
}

} // namespace kvcommon
