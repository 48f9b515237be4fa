#include "suite/ui/SL_UIFunction.h"

#include "cad/AcApDocManager.h"
#include "win32/DiagnosticLog.h"
#include "win32/MessageBox.h"
#include "win32/Utf8.h"

namespace tessarel::ui {

std::vector<SentCommandLine>& sentCommandLines()
{
    static std::vector<SentCommandLine> log;
    return log;
}

} // namespace tessarel::ui

namespace SL_UIFunction {

int KVMessageBox(LPCTSTR text, LPCTSTR caption, UINT flags)
{
    return tessarel::win32::showMessageBox("SL_UIFunction::KVMessageBox", text, caption, flags);
}

void sendCmdLine(LPCTSTR text, int flag)
{
    std::wstring line = text ? text : L"";
    tessarel::ui::sentCommandLines().push_back({line, flag});
    tessarel::diag::trace("sendCmdLine " + tessarel::toUtf8(line));
    AcApDocManager* manager = acDocManagerPtr();
    if (manager && manager->curDocument())
        manager->sendStringToExecute(manager->curDocument(), (line + L"\n").c_str());
}

} // namespace SL_UIFunction
