#include "suite/ui/KVUI_Context.h"

#include "suite/base/KvConfig.h"

int CKVUI_Context::GetSoftRunMode()
{
    return KvConfig::Instance()->GetValueI(KN_SoftRun, VN_iSoftRunMode, 1);
}
