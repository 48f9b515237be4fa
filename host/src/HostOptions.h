#pragma once
// What the command line of the host asks for.
#include <filesystem>
#include <optional>
#include <string>

namespace tessarel::host {

struct RunOptions {
    std::filesystem::path project;
    std::wstring floor;
    std::filesystem::path script;
    std::optional<std::filesystem::path> out;
    std::optional<std::filesystem::path> dxf;
    std::optional<std::filesystem::path> svg;
    std::optional<std::filesystem::path> notation;
    // Attach the module's database reactor to the floor's drawing once it is open.
    bool dbReactor = false;
};

// Exit statuses of the host.
enum ExitStatus : int {
    kExitOk = 0,
    kExitCommandFailed = 1, // a command ended through the crash guard
    kExitScriptError = 2,   // a script line that does not fit, or a missing file
};

// The module beside the host: <bin>/../lib/libtessarel.so, in the build tree as once installed.
std::filesystem::path defaultModulePath();

} // namespace tessarel::host
