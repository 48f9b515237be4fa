#include "suite/ui/CGridFaceManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "suite/base/IniDocument.h"
#include "win32/Utf8.h"

CGridFaceManager* CGridFaceManager::Instance()
{
    static CGridFaceManager manager;
    return &manager;
}

BOOL CGridFaceManager::File2CString(CString& text, const CString& path) const
{
    text.Empty();
    if (path.IsEmpty())
        return FALSE;
    const std::filesystem::path file = tessarel::ini::filePath(path.GetString());
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        return FALSE;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return FALSE;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return FALSE;
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        bytes.erase(0, 3);
    text = tessarel::fromUtf8(bytes).c_str();
    return TRUE;
}
