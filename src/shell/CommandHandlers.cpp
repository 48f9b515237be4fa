#include "shell/CommandHandlers.h"

#include "suite/base/GUtilDb.h"
#include "suite/base/GuardedCall.h"
#include "suite/base/KVTryCatch.h"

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

} // namespace tessarel::shell
