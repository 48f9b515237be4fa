#include "cad/AcedCommandLine.h"

#include "editor/ProgramCommands.h"

#include "win32/Utf8.h"

#include <cstdio>
#include <sstream>

namespace tessarel::cad {
namespace {

struct CommandLineState {
    std::wstring text;
    bool echo = false;
    std::vector<CommandCall> commands;
    std::vector<std::wstring> alerts;
    int updates = 0;
};

CommandLineState& state()
{
    static CommandLineState s;
    return s;
}

std::wstring numberText(double value)
{
    std::wostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

} // namespace

void writeCommandLine(std::wstring_view text)
{
    state().text.append(text);
    if (state().echo) {
        std::string utf8 = toUtf8(text);
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        std::fflush(stdout);
    }
}

const std::wstring& commandLine()
{
    return state().text;
}

void clearCommandLine()
{
    state().text.clear();
}

void setCommandLineEcho(bool on)
{
    state().echo = on;
}

int printFormatted(const wchar_t* format, std::initializer_list<mfc::FormatArg> args)
{
    if (!format)
        return 0;
    std::wstring text;
    mfc::appendFormatted(text, format, std::span<const mfc::FormatArg>(args.begin(), args.size()));
    writeCommandLine(text);
    return static_cast<int>(text.size());
}

int recordCommand(std::initializer_list<CommandArg> args)
{
    CommandCall call;
    const CommandArg* pending = nullptr; // the RT code waiting for its value
    for (const CommandArg& arg : args) {
        if (!pending) {
            if (arg.code == 0 || arg.code == RTNONE)
                break;
            pending = &arg;
            continue;
        }
        switch (pending->code) {
        case RTSTR:
            call.push_back(arg.text);
            break;
        case RTPOINT:
        case RT3DPOINT:
            if (arg.point) {
                std::wstring text = numberText(arg.point[0]) + L"," + numberText(arg.point[1]);
                if (pending->code == RT3DPOINT)
                    text += L"," + numberText(arg.point[2]);
                call.push_back(text);
            }
            break;
        default: // RTREAL, RTSHORT, RTLONG, RTANG, ...
            call.push_back(numberText(arg.real ? arg.number : arg.code));
            break;
        }
        pending = nullptr;
    }
    state().commands.push_back(call);
    applyProgramCommand(call);
    return RTNORM;
}

const std::vector<CommandCall>& commandCalls()
{
    return state().commands;
}

const std::vector<std::wstring>& alerts()
{
    return state().alerts;
}

int updateDisplayCount()
{
    return state().updates;
}

void clearEditorRecords()
{
    state().commands.clear();
    state().alerts.clear();
    state().updates = 0;
}

} // namespace tessarel::cad

int acedPrompt(const ACHAR* text)
{
    if (text)
        tessarel::cad::writeCommandLine(text);
    return RTNORM;
}

int acedAlert(const ACHAR* text)
{
    tessarel::cad::state().alerts.push_back(text ? text : L"");
    return RTNORM;
}

int acedUpdateDisplay()
{
    ++tessarel::cad::state().updates;
    return RTNORM;
}
