/*
 * Answers the folder for diagnostics: the one set by the host, else "tessarel" under the system's
 * temporary folder. The default is worked out again at each call until a folder is set, and no
 * folder is created here.
 */
#include "suite/base/DiagnosticFolder.h"

#include <optional>
#include <system_error>

namespace tessarel::suite {
namespace {

std::optional<std::filesystem::path>& chosenFolder()
{
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path defaultFolder()
{
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error)
        temp = "/tmp";
    return temp / "tessarel";
}

} // namespace

void setDiagnosticFolder(const std::filesystem::path& folder)
{
    chosenFolder() = folder;
}

std::filesystem::path diagnosticFolder()
{
    return chosenFolder() ? *chosenFolder() : defaultFolder();
}

} // namespace tessarel::suite
