#include "suite/kernel/CmdLogic.h"

CCmdLogic* CCmdLogic::Instance()
{
    // Never destroyed: module code may call it while statics are torn down.
    static auto* logic = new CCmdLogic;
    return logic;
}

void CCmdLogic::CorrectLiangZZ(AcDbObjectId zzId)
{
    corrected_.append(zzId);
}
