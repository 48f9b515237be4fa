#include "cad/ModuleLoader.h"

#include "win32/DiagnosticLog.h"

#include <dlfcn.h>
#include <filesystem>

namespace tessarel::cad {
namespace {

std::string dlErrorText()
{
    const char* text = dlerror();
    return text ? text : "unknown error";
}

} // namespace

ModuleLoader::~ModuleLoader()
{
    // The program quitting with the application still loaded: quit, then unload, as it does.
    if (loaded()) {
        send(AcRx::kQuitMsg);
        send(AcRx::kUnloadAppMsg);
        close();
    }
}

std::string ModuleLoader::load(const std::string& path)
{
    if (loaded())
        return "cannot load " + path + ": " + path_ + " is already loaded by this loader";
    if (!std::filesystem::exists(path))
        return "cannot load " + path + ": file not found";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return "cannot load " + path + ": " + dlErrorText();
    auto entry = reinterpret_cast<EntryPoint>(dlsym(library, "acrxEntryPoint"));
    auto version = reinterpret_cast<int (*)()>(dlsym(library, "acrxGetApiVersion"));
    if (!entry || !version) {
        dlclose(library);
        return "cannot load " + path + ": missing entry point " + (entry ? "acrxGetApiVersion" : "acrxEntryPoint");
    }
    library_ = library;
    entry_ = entry;
    apiVersion_ = version();
    path_ = path;
    acrxDynamicLinker->addApplication(library_, path_);
    diag::trace("load application " + path_);
    if (entry_(AcRx::kInitAppMsg, library_) != AcRx::kRetOK) {
        close();
        return "cannot load " + path + ": the application refused the init message";
    }
    return {};
}

std::string ModuleLoader::unload()
{
    if (!loaded())
        return "cannot unload: no application is loaded";
    if (acrxDynamicLinker->isApplicationLocked(library_))
        return "cannot unload " + path_ + ": the application is locked";
    send(AcRx::kUnloadAppMsg);
    close();
    return {};
}

AcRx::AppRetCode ModuleLoader::send(AcRx::AppMsgCode message)
{
    return loaded() ? entry_(message, library_) : AcRx::kRetError;
}

void ModuleLoader::close()
{
    diag::trace("unload application " + path_);
    acrxDynamicLinker->removeApplication(library_);
    dlclose(library_);
    library_ = nullptr;
    entry_ = nullptr;
    apiVersion_ = 0;
    path_.clear();
}

} // namespace tessarel::cad
