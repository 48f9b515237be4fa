#include "cad/CommandRunner.h"

#include "cad/AcApDocManager.h"
#include "cad/AcEdCommandStack.h"
#include "cad/AcEditorReactor.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <exception>
#include <vector>

namespace tessarel::cad {
namespace {

std::vector<std::wstring>& runningCommands()
{
    static std::vector<std::wstring> names;
    return names;
}

// Keeps the running-command list and the document lock right on every way out.
class CommandScope {
public:
    CommandScope(const std::wstring& name, bool lockDocument) : document_(nullptr)
    {
        runningCommands().push_back(name);
        if (lockDocument && acDocManager && acDocManager->curDocument()) {
            document_ = acDocManager->curDocument();
            acDocManager->lockDocument(document_, AcAp::kWrite);
        }
    }
    ~CommandScope()
    {
        if (document_ && acDocManager)
            acDocManager->unlockDocument(document_);
        runningCommands().pop_back();
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    AcApDocument* document_;
};

std::wstring stripPrefixes(std::wstring name)
{
    while (!name.empty() && (name.front() == L'_' || name.front() == L'.' || name.front() == L'\''))
        name.erase(0, 1);
    return name;
}

} // namespace

CommandRun runCommand(const std::wstring& typed)
{
    std::wstring name = stripPrefixes(typed);
    AcEdCommand* command = acedRegCmds->lookupGlobalCmd(name.c_str());
    if (!command)
        command = acedRegCmds->lookupLocalCmd(name.c_str());
    if (!command) {
        fireUnknownCommand(name.c_str());
        return {CommandOutcome::Unknown, "unknown command " + toUtf8(name)};
    }
    std::int32_t flags = command->commandFlags();
    if (!runningCommands().empty() && !(flags & ACRX_CMD_TRANSPARENT))
        return {CommandOutcome::NotTransparent, "command " + toUtf8(name) + " cannot run inside another command"};

    std::wstring global = command->globalName();
    AcRxFunctionPtr function = command->functionAddr();
    diag::trace("command " + toUtf8(global));
    fireCommandWillStart(global.c_str());
    std::string error;
    {
        CommandScope scope(global, !(flags & (ACRX_CMD_SESSION | ACRX_CMD_NOINTERNALLOCK)));
        try {
            function();
        } catch (const std::exception& e) {
            error = e.what();
            if (error.empty())
                error = "exception";
        } catch (...) {
            error = "unknown exception";
        }
    }
    if (!error.empty()) {
        diag::write("command " + toUtf8(global) + " cancelled: " + error);
        fireCommandCancelled(global.c_str());
        return {CommandOutcome::Cancelled, error};
    }
    fireCommandEnded(global.c_str());
    return {CommandOutcome::Ended, {}};
}

std::wstring activeCommandNames()
{
    std::wstring names;
    for (const auto& name : runningCommands()) {
        if (!names.empty())
            names += L"'";
        names += name;
    }
    return names;
}

int commandDepth()
{
    return static_cast<int>(runningCommands().size());
}

} // namespace tessarel::cad
