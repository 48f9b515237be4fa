#include "editor/ProgramCommands.h"

#include "cad/AcedCommandLine.h"
#include "cad/AcedInput.h"
#include "cad/Viewports.h"

#include <cwctype>

namespace tessarel::cad {
namespace {

std::wstring upper(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

bool isVports(const std::wstring& name)
{
    std::wstring bare = upper(name);
    while (!bare.empty() && (bare.front() == L'_' || bare.front() == L'.'))
        bare.erase(0, 1);
    return bare == L"-VPORTS";
}

bool isRestore(const std::wstring& option)
{
    const std::wstring bare = upper(option[0] == L'_' ? option.substr(1) : option);
    return bare == L"R" || bare == L"RESTORE";
}

void restore(const std::wstring& name)
{
    if (!restoreViewports(nullptr, name))
        acutPrintf(L"\n找不到视口配置 %s。", name.c_str());
}

// The typed form: the option, then the configuration's name. Only restoring is built.
void vportsCommand()
{
    ACHAR option[kAcedGetStringMax] = {};
    if (acedGetString(0, L"\n输入选项 [恢复(R)]: ", option) != RTNORM)
        return;
    if (!*option || !isRestore(option)) {
        acutPrintf(L"\n无效选项。");
        return;
    }
    ACHAR name[kAcedGetStringMax] = {};
    if (acedGetString(1, L"\n输入要恢复的视口配置名: ", name) != RTNORM)
        return;
    restore(name);
}

} // namespace

AcRxFunctionPtr findProgramCommand(const std::wstring& name)
{
    return isVports(name) ? &vportsCommand : nullptr;
}

void applyProgramCommand(const std::vector<std::wstring>& call)
{
    if (call.size() >= 3 && isVports(call[0]) && !call[1].empty() && isRestore(call[1]))
        restore(call[2]);
}

} // namespace tessarel::cad
