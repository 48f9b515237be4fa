#pragma once
// The rebar suite's user-interface functions: its message box and sending a command line.
#include "win32/WinTypes.h"

#include <string>
#include <vector>

namespace SL_UIFunction {

// As UIFunction::KVMessageBox, recorded under its own name.
int KVMessageBox(LPCTSTR text, LPCTSTR caption = L"", UINT flags = 0);

// Sends a command line to the CAD program, to run once the current command ends: recorded here
// and handed to the document manager's sendStringToExecute (with a line end) when a document is
// open.
void sendCmdLine(LPCTSTR text, int flag = 1);

} // namespace SL_UIFunction

namespace tessarel::ui {

struct SentCommandLine {
    std::wstring text;
    int flag = 0;
};

// Every command line sent since the log was last cleared, in order.
std::vector<SentCommandLine>& sentCommandLines();

} // namespace tessarel::ui
