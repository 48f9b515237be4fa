#pragma once
// Loads an application from its shared library as the CAD program does: open the library, find
// its entry point and API version, send it the init message; unloading sends the unload message
// and closes the library.
#include "cad/AcRxDynamicLinker.h"

#include <string>

namespace tessarel::cad {

class ModuleLoader {
public:
    ModuleLoader() = default;
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;
    ~ModuleLoader(); // a module still loaded gets kQuitMsg and kUnloadAppMsg, even a locked one

    // Answers "" on success, else a message naming the file and what went wrong.
    std::string load(const std::string& path);
    // Refuses (with a message) when nothing is loaded or the application is still locked.
    std::string unload();

    bool loaded() const { return library_ != nullptr; }
    void* appId() const { return library_; }
    int apiVersion() const { return apiVersion_; }
    // Sends any other message (a drawing loaded, quit, ...) to the loaded application.
    AcRx::AppRetCode send(AcRx::AppMsgCode message);

private:
    void close();

    using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);
    void* library_ = nullptr;
    EntryPoint entry_ = nullptr;
    int apiVersion_ = 0;
    std::string path_;
};

} // namespace tessarel::cad
