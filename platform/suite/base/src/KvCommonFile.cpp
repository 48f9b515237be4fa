#include "suite/base/KvCommon.h"

#include <fstream>

#include "suite/base/IniDocument.h"
#include "win32/Utf8.h"

namespace kvcommon {

bool SaveFileContent(const CString &path, const CString &text)
{
    if (path.IsEmpty())
        return false;
    std::ofstream out(tessarel::ini::filePath(path.GetString()), std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const std::string bytes = tessarel::toUtf8(text.GetString());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

} // namespace kvcommon
