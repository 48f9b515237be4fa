#include "KvRegOprMatch.h"

#include <dlfcn.h>

#include <filesystem>

#include "KvRegOprEngine.h"
#include "win32/DiagnosticLog.h"

namespace tessarel::regopr {

namespace {

// The engine library beside this library, loaded once and kept for the process, its compiled
// patterns with it; null (reported) when it cannot be loaded.
const Engine* loadEngine()
{
    std::filesystem::path path = kEngineLibrary;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&loadEngine), &info) && info.dli_fname)
        path = std::filesystem::path(info.dli_fname).parent_path() / kEngineLibrary;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto entry = library ? reinterpret_cast<EngineEntry>(dlsym(library, kEngineEntry)) : nullptr;
    if (!entry) {
        const char* reason = dlerror();
        diag::write("CKvRegOpr: no regex engine in " + path.string() + (reason ? std::string(": ") + reason : ""));
        return nullptr;
    }
    return entry();
}

const Engine* engine()
{
    static const Engine* const loaded = loadEngine();
    return loaded;
}

} // namespace

std::optional<std::vector<std::wstring>> matchWhole(const std::wstring& pattern,
                                                    const std::wstring& text)
{
    const Engine* const loaded = engine();
    return loaded ? loaded->matchWhole(pattern, text) : std::nullopt;
}

std::vector<std::vector<std::wstring>> searchAll(const std::wstring& pattern,
                                                 const std::wstring& text)
{
    const Engine* const loaded = engine();
    return loaded ? loaded->searchAll(pattern, text) : std::vector<std::vector<std::wstring>>();
}

} // namespace tessarel::regopr
