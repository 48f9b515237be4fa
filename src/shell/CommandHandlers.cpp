/*
 * Runs command bodies under the suite's crash guard and logs why a gated command did nothing. The
 * handler templates reach the guard through runGuardedCommand, and the gated one calls
 * reportRefusedGate inside it, so an exception from the report is guarded too.
 */
#include "shell/CommandHandlers.h"

#include "suite/base/GUtilDb.h"
#include "suite/base/GuardedCall.h"
#include "suite/base/KVTryCatch.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"
#include "cad/AcedSysVar.h"
#include "cad/AdsRb.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

namespace tessarel::shell {

void runGuardedCommand(const std::function<void()>& work)
{
    tessarel::suite::runGuarded(
        [&work] {
            CKVTryCatch::Instance(); // the guard exists before any work starts
            work();
        },
        &CGUtilDb::SaveCurDb);
}

void reportRefusedGate()
{
    // The innermost running command is the one refused.
    std::wstring command;
    resbuf names{};
    if (acedGetVar(L"CMDNAMES", &names) == RTNORM && names.restype == RTSTR && names.resval.rstring) {
        command = names.resval.rstring;
        // Nested commands are joined by apostrophes: LINE'ZOOM gives ZOOM. With no apostrophe,
        // rfind returns npos, adding 1 wraps to 0 and the whole name stays.
        command = command.substr(command.rfind(L'\'') + 1);
        // The caller owns the string acedGetVar returned; it is freed after the copy is made.
        acutDelString(names.resval.rstring);
    }
    std::wstring choices;
    const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
    if (const tessarel::suite::ProjectDb* project = tessarel::suite::currentProject())
        for (const auto& component : project->components())
            if (component.floorId == floorId)
                choices += (choices.empty() ? L"" : L", ") + component.name;
    tessarel::diag::write(command + L": no component is current, so the command does nothing; " +
                          (choices.empty() ? std::wstring(L"the floor has no component to make current")
                                           : L"a line <component NAME> before it makes one current (NAME one of " +
                                                 choices + L")"));
}

} // namespace tessarel::shell
