#include "tables/TableFileBackup.h"

#include "mfc/CString.h"
#include "suite/base/IniDocument.h"
#include "win32/DiagnosticLog.h"
#include "win32/FileWrite.h"

bool KeepTableFileAsBak(const CString& path)
{
    const std::filesystem::path file = tessarel::ini::filePath(path.GetString());
    // A file the save may not replace needs no copy.
    if (std::string problem = tessarel::files::targetProblem(file); !problem.empty()) {
        tessarel::diag::write(file.string() + " " + problem);
        return false;
    }
    const std::optional<std::string> bytes = tessarel::files::readFile(file);
    const std::string error = bytes ? tessarel::files::replaceFile(file.string() + ".bak", *bytes)
                                    : "cannot read " + file.string();
    if (!error.empty())
        tessarel::diag::write(error);
    return error.empty();
}
