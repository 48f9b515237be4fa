#pragma once
// Running a registered command by name, as the CAD program does when a command is typed: the
// editor reactors hear commandWillStart, the command's function runs (inside a write lock of the
// current document unless it is a session command, and inside one undo group of the working
// drawing, so that "u" takes back the whole command), then commandEnded, or commandCancelled when
// the function threw. A command may start inside another only when it is transparent; its changes
// then belong to its caller's undo group. "u" and "undo" themselves open no group.
#include <string>

namespace tessarel::script {
struct Line;
}

namespace tessarel::cad {

enum class CommandOutcome {
    Ended,          // the function returned
    Cancelled,      // the function threw; error holds what it threw
    Unknown,        // no command of that name is registered
    NotTransparent, // another command is running and this one is not transparent
};

struct CommandRun {
    CommandOutcome outcome = CommandOutcome::Ended;
    std::string error;
};

// Leading "_" (global name), "." (built-in) and "'" (transparent) prefixes are accepted and dropped.
CommandRun runCommand(const std::wstring& name);

// The names of the running commands, outermost first ("" when none), as CMDNAMES reads them.
std::wstring activeCommandNames();
int commandDepth();

// Text sent to the command line for execution (sendStringToExecute) is typed when the current
// command ends, at once at the bare command line: it goes before the script's next line. A blank
// or a line end ends the command name; each further line answers a prompt (a closing line end
// adds no empty answer).
void typeSentString(const std::wstring& text);

// A panel line ("<panel DIALOG-ID action ...>", "<print DIALOG-ID>") at the bare command line
// acts on the shown panel as it does at a waiting prompt; true when the line was one (done, or
// the queue failed at it).
bool takePanelLine(const script::Line& line);

} // namespace tessarel::cad
