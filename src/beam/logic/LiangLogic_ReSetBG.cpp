// RESETBG: one typed elevation for every beam piece of a picked beam group.
#include "beam/logic/LiangLogic.h"
#include "cad/AcedInput.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Selection.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"

// Goes from the first picked object to its group, keeps the group's beams and writes the typed
// number to each, returning 0 before any write when a step yields nothing.
int CLiangLogic::ReSetBG()
{
    KvCls::cad::CDocLock lock;
    AcDbObjectIdArray picked;
    if (CommonLogic::SelectGjByOpKey(L"\n请选择构件:", EOp_Liang, true, picked) != RTNORM || picked.isEmpty())
        return 0;
    AcDbObjectId groupId;
    AcDbObjectIdArray members, beams;
    GroupFun::GetGroup(picked[0], groupId, members);
    SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), beams);
    if (beams.isEmpty())
        return 0;
    ads_real value = 0.0;
    // Enter alone gives RTNONE and Esc RTCAN, so the initial 0.0 is never written as an elevation.
    if (acedGetReal(L"输入标高:", &value) != RTNORM)
        return 0;
    // Both elevation arguments get the same number: typing 3.6 passes 3.6 and 3.6.
    for (int i = 0; i < beams.length(); ++i)
        CLiangExport::SetBG(beams[i], value, value);
    return 1;
}
