#include "cad/CommandRunner.h"

#include "cad/AcApDocManager.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcEdCommandStack.h"
#include "cad/AcEditorReactor.h"
#include "db/DbInternal.h"
#include "editor/PanelLines.h"
#include "editor/ProgramCommands.h"
#include "win32/DiagnosticLog.h"
#include "win32/ScriptQueue.h"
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

// One undo group of the drawing the command starts in, for the command's length: "u" takes back
// the whole command. A command started inside another falls into its caller's group, as groups
// nest. The group is left alone when the drawing goes away during the command. Held apart from
// the drawing's reactors, which hear of every object the command opens for write.
class CommandUndoGroup {
public:
    explicit CommandUndoGroup(bool record)
        : db_(record && acdbHostApplicationServices() ? acdbHostApplicationServices()->workingDatabase() : nullptr)
    {
        if (!db_)
            return;
        holdDatabase(db_);
        db_->startUndoGroup();
    }
    ~CommandUndoGroup()
    {
        if (!db_)
            return;
        db_->endUndoGroup();
        letGoDatabase(db_);
    }
    CommandUndoGroup(const CommandUndoGroup&) = delete;
    CommandUndoGroup& operator=(const CommandUndoGroup&) = delete;

private:
    AcDbDatabase* db_;
};

// Keeps the running-command list, the document lock and the undo group right on every way out.
class CommandScope {
public:
    CommandScope(const std::wstring& name, bool lockDocument, bool undoGroup) : document_(nullptr), undo_(undoGroup)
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
    CommandUndoGroup undo_;
};

std::vector<std::wstring>& pendingSent()
{
    static std::vector<std::wstring> sent;
    return sent;
}

// The script lines of one sent text: the command name, then one line per answer.
std::vector<script::Line> sentLines(const std::wstring& text)
{
    std::vector<script::Line> lines;
    const std::size_t nameEnd = text.find_first_of(L" \n");
    lines.push_back({text.substr(0, nameEnd), "sent to the command line", 0});
    if (nameEnd == std::wstring::npos)
        return lines;
    std::wstring rest = text.substr(nameEnd + 1);
    if (rest.empty())
        return lines;
    if (rest.back() == L'\n')
        rest.pop_back();
    for (std::size_t begin = 0;;) {
        const std::size_t end = rest.find(L'\n', begin);
        lines.push_back({rest.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin),
                         "sent to the command line", 0});
        if (end == std::wstring::npos)
            break;
        begin = end + 1;
    }
    return lines;
}

void typePending()
{
    std::vector<script::Line> lines;
    for (const std::wstring& text : pendingSent())
        for (script::Line& line : sentLines(text))
            lines.push_back(std::move(line));
    pendingSent().clear();
    script::InputQueue::instance().insertNext(lines);
}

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
    std::int32_t flags = ACRX_CMD_MODAL;
    std::wstring global = name;
    AcRxFunctionPtr function = findProgramCommand(name);
    if (command) {
        flags = command->commandFlags();
        global = command->globalName();
        function = command->functionAddr();
    } else if (!function) {
        fireUnknownCommand(name.c_str());
        return {CommandOutcome::Unknown, "unknown command " + toUtf8(name)};
    }
    if (!runningCommands().empty() && !(flags & ACRX_CMD_TRANSPARENT))
        return {CommandOutcome::NotTransparent, "command " + toUtf8(name) + " cannot run inside another command"};

    diag::trace("command " + toUtf8(global));
    fireCommandWillStart(global.c_str());
    std::string error;
    {
        // "u" and "undo" go back over the groups; they make none of their own.
        CommandScope scope(global, !(flags & (ACRX_CMD_SESSION | ACRX_CMD_NOINTERNALLOCK)),
                           command || !isUndoCommand(name));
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
    } else {
        fireCommandEnded(global.c_str());
    }
    if (runningCommands().empty())
        typePending();
    if (!error.empty())
        return {CommandOutcome::Cancelled, error};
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

bool takePanelLine(const script::Line& line) { return prompt::takePanelLine(line); }

void typeSentString(const std::wstring& text)
{
    if (text.empty())
        return;
    pendingSent().push_back(text);
    if (runningCommands().empty())
        typePending();
}

} // namespace tessarel::cad
