#pragma once
// The module loaded into the host for the length of one host command, as the CAD program loads
// an application: init on load, unload at the end.
#include "cad/ModuleLoader.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tessarel::host {

struct RegisteredCommand {
    std::wstring group;
    std::wstring name;
    int flags = 0;
};

class ModuleSession {
public:
    // Answers "" when the module loaded, else the reason.
    std::string load(const std::filesystem::path& modulePath);
    std::string unload();
    bool loaded() const { return loader_.loaded(); }
    // Has the loaded module write the plane-notation tables of the working drawing as TSV:
    // "" or the reason.
    std::string writeNotation(const std::filesystem::path& path);
    // The library's handle, for looking up what the module exports (null when not loaded).
    void* handle() const { return loader_.appId(); }

private:
    cad::ModuleLoader loader_;
};

// Every command on the command stack, in registration order.
std::vector<RegisteredCommand> registeredCommands();
// "GROUP<TAB>NAME<TAB>0xFLAGS" with the flags in lower-case hex.
std::string formatCommand(const RegisteredCommand& command);

} // namespace tessarel::host
