#include "ModuleSession.h"

#include "cad/AcEdCommandStack.h"
#include "win32/Utf8.h"

#include <cstdio>
#include <memory>

namespace tessarel::host {

std::string ModuleSession::load(const std::filesystem::path& modulePath)
{
    return loader_.load(modulePath.string());
}

std::string ModuleSession::unload()
{
    return loader_.unload();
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
