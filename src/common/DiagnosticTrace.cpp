/*
 * Builds a full path under the diagnostic folder, making missing folders first, and hands it to
 * the HTML writer; the error code overload keeps a failed creation from throwing filesystem_error.
 */
#include "common/DiagnosticTrace.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "suite/base/DiagnosticFolder.h"
#include "suite/ui/UIFunction.h"
#include "win32/Utf8.h"

void TraceDataSetToDiagnostics(const NDataModelDataSet* set, const char* fileName)
{
    const std::filesystem::path folder = tessarel::suite::diagnosticFolder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::wstring file = tessarel::fromUtf8((folder / fileName).string());
    UIFunction::TraceDataSet_HTML(set, file.c_str());
}
