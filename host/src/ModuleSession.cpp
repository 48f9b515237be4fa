#include "ModuleSession.h"

#include "FloorRectifyDialog.h"

#include "cad/AcEdCommandStack.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/kernel/SiblingOps.h"
#include "win32/Utf8.h"

#include <cstdio>
#include <dlfcn.h>
#include <memory>

namespace tessarel::host {

std::string ModuleSession::load(const std::filesystem::path& modulePath)
{
    // The suite's entity and member modules are loaded before this one, as in the suite: their
    // classes and operations are what the module looks up.
    suite::registerEntityClasses();
    suite::registerSiblingOperations();
    registerFloorRectifyDialog();
    return loader_.load(modulePath.string());
}

std::string ModuleSession::writeNotation(const std::filesystem::path& path)
{
    using WriteNotation = int (*)(const char*);
    auto write = loader_.loaded() ? reinterpret_cast<WriteNotation>(::dlsym(loader_.appId(), "tessarelWriteNotation"))
                                  : nullptr;
    if (!write)
        return "the module writes no plane-notation tables";
    if (write(path.string().c_str()) != 0)
        return path.string() + ": cannot write the plane-notation tables";
    return "";
}

std::string ModuleSession::unload()
{
    std::string error = loader_.unload();
    suite::unregisterSiblingOperations();
    unregisterFloorRectifyDialog();
    return error;
}

std::vector<RegisteredCommand> registeredCommands()
{
    std::vector<RegisteredCommand> commands;
    std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
    for (; !it->done(); it->next()) {
        const AcEdCommand* command = it->command();
        commands.push_back({command->groupName(), command->globalName(), command->commandFlags()});
    }
    return commands;
}

std::string formatCommand(const RegisteredCommand& command)
{
    char flags[32];
    std::snprintf(flags, sizeof flags, "0x%x", static_cast<unsigned>(command.flags));
    return toUtf8(command.group) + "\t" + toUtf8(command.name) + "\t" + flags;
}

} // namespace tessarel::host
