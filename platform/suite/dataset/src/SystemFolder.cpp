/*
 * Locates the system folder, loads data sets from the XML files in it and searches number lists
 * held as text. A folder given to setSystemFolder goes before the default derived from the
 * library's own location. The folder is looked up at every load, so a change affects later loads
 * and not sets already read.
 */
#include "suite/dataset/SystemFolder.h"

#include <dlfcn.h>

#include <cwchar>
#include <fstream>
#include <memory>
#include <sstream>

#include "suite/dataset/NDataModelDataSet.h"
#include "win32/Utf8.h"

namespace tessarel::suite {

namespace fs = std::filesystem;

namespace {

fs::path& chosenFolder()
{
    static fs::path folder;
    return folder;
}

// <lib dir>/../share/tessarel/sysdata: the build tree lays the libraries and the system folder
// out as an installation with a one-level library folder does.
fs::path defaultFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&defaultFolder), &info) || !info.dli_fname)
        return fs::path("share") / "tessarel" / "sysdata";
    // For example, /opt/x/lib/libs.so gives /opt/x/share/tessarel/sysdata.
    fs::path library = fs::weakly_canonical(fs::path(info.dli_fname));
    return (library.parent_path() / ".." / "share" / "tessarel" / "sysdata").lexically_normal();
}

} // namespace

void setSystemFolder(const fs::path& folder) { chosenFolder() = folder; }

fs::path systemFolder()
{
    // Setting an empty path brings the default back.
    if (!chosenFolder().empty())
        return chosenFolder();
    static const fs::path fallback = defaultFolder();
    return fallback;
}

// The caller owns the result; null means the file did not open or its text was refused.
NDataModelDataSet* loadSystemTable(const wchar_t* fileName)
{
    std::ifstream in(systemFolder() / toUtf8(fileName), std::ios::binary);
    if (!in)
        return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    auto table = std::make_unique<NDataModelDataSet>();
    if (!table->LoadDataSetXMLBuf(CString(fromUtf8(text.str()).c_str())))
        return nullptr;
    return table.release();
}

bool typeListHas(const wchar_t* list, int type)
{
    const wchar_t* p = list;
    while (p && *p) {
        wchar_t* end = nullptr;
        long value = std::wcstol(p, &end, 10);
        // wcstol skips leading white space but no other separator. In L"101 102" the second pass
        // starts at the space and reads 102; a comma there would convert nothing, and stopping
        // here also prevents an endless loop.
        if (end == p)
            return false;
        if (value == type)
            return true;
        p = end;
    }
    return false;
}

} // namespace tessarel::suite
