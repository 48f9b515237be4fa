#pragma once
// The command line: what the program prints (acutPrintf, acedPrompt, prompts of the editor) is
// kept as one text, and echoed to standard output as it is written when the host asks for it.
// acedCommand, acedAlert and acedUpdateDisplay are recorded for the host and for tests.
#include "cad/AdsDefs.h"
#include "mfc/CString.h"
#include "mfc/FormatArg.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tessarel::cad {

// Appends text as it stands.
void writeCommandLine(std::wstring_view text);
const std::wstring& commandLine();
void clearCommandLine();
// Echo of every write to standard output (UTF-8); off unless the host turns it on.
void setCommandLineEcho(bool on);

int printFormatted(const wchar_t* format, std::initializer_list<mfc::FormatArg> args);

// One acedCommand call: its arguments as text (numbers in the shortest form, points "x,y[,z]").
using CommandCall = std::vector<std::wstring>;
const std::vector<CommandCall>& commandCalls();
const std::vector<std::wstring>& alerts();
int updateDisplayCount();
void clearEditorRecords(); // command calls, alerts, display count

// One typed argument of acedCommand: an RT code and its value.
struct CommandArg {
    CommandArg(int code) : code(code) {}
    CommandArg(const wchar_t* text) : code(RTSTR), text(text ? text : L"") {}
    CommandArg(const CString& text) : code(RTSTR), text(text.GetString()) {}
    CommandArg(double number) : code(RTREAL), number(number), real(true) {}
    CommandArg(const ads_real* point) : code(RTPOINT), point(point) {}
    int code;
    std::wstring text;
    double number = 0.0;
    bool real = false;
    const ads_real* point = nullptr;
};
int recordCommand(std::initializer_list<CommandArg> args);

} // namespace tessarel::cad

// printf-style over wide text with the rules of CString::Format (%s takes wide text).
template <class... Args>
int acutPrintf(const ACHAR* format, const Args&... args)
{
    return tessarel::cad::printFormatted(format, {tessarel::mfc::FormatArg(args)...});
}

int acedPrompt(const ACHAR* text);
int acedAlert(const ACHAR* text);
int acedUpdateDisplay();

// Arguments are (RT code, value) pairs ended by 0 or RTNONE: acedCommand(RTSTR, L"-VPORTS",
// RTSTR, L"R", RTSTR, name, 0). The call is recorded, not run: RTNORM.
template <class... Args>
int acedCommand(const Args&... args)
{
    return tessarel::cad::recordCommand({tessarel::cad::CommandArg(args)...});
}
template <class... Args>
int acedCommandS(const Args&... args)
{
    return tessarel::cad::recordCommand({tessarel::cad::CommandArg(args)...});
}
