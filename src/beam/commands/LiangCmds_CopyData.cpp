// The data-copy commands: one rebar position, one span or one beam line onto others, and a beam
// line onto every beam of its component.
#include "beam/commands/LiangCmdGuards.h"
#include "beam/commands/LiangCmds.h"
#include "beam/commands/LiangHIM.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AdsDefs.h"
#include "common/CurTransactionManager.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/base/CParms.h"
#include "suite/kernel/HighlightManager.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/ui/UIFunction.h"

int CLiangCmds::CopyData_GJ()
{
    CShowKuaGuard look(CShowKuaGuard::Look::Span);
    CLiangHIM* him = CLiangHIM::Instance();
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectId source;
    int sourceKua = -1;
    int pos = -1;
    if (him->PickKuaGJPos(source, sourceKua, pos, L"\n 请选择源跨:") != RTNORM)
        return 0;
    CParms parms;
    logic->GetParmsOfKua(source, sourceKua, pos, parms);
    logic->SetPosSelected(source, sourceKua, pos);
    RepaintCurDocument();
    AcDbObjectId target;
    int targetKua = -1;
    AcGePoint3d pt;
    while (him->PickKua(target, targetKua, pt, L"\n 请选择目标跨:") == RTNORM)
        logic->SetParmsClicked(target, targetKua, pt, parms);
    logic->SetPosSelected(source, sourceKua, -1);
    return 1;
}

int CLiangCmds::CopyData_Kua()
{
    CShowKuaGuard look(CShowKuaGuard::Look::Plain);
    CLiangHIM* him = CLiangHIM::Instance();
    AcDbObjectId source;
    int sourceKua = -1;
    if (him->SelectKua(source, sourceKua, L"\n 请选择源跨:") != RTNORM)
        return 0;
    him->SetKuaSelected(source, sourceKua, 1);
    AcDbObjectId target;
    int targetKua = -1;
    AcGePoint3d pt;
    while (him->PickKua(target, targetKua, pt, L"\n 请选择目标跨:") == RTNORM)
        CLiangLogic::Instance()->CopyKua(source, sourceKua, target, targetKua);
    him->SetKuaSelected(source, sourceKua, 0);
    return 1;
}

int CLiangCmds::CopyData_Liang()
{
    CShowKuaGuard look(CShowKuaGuard::Look::Plain);
    CLiangHIM* him = CLiangHIM::Instance();
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectId source;
    int sourceKua = -1;
    if (him->SelectKua(source, sourceKua, L"\n 请选择源梁:") != RTNORM)
        return 0;
    AcDbObjectId groupId;
    AcDbObjectIdArray members;
    GroupFun::GetGroup(source, groupId, members);
    CHighLightManager highlight(members);
    AcDbObjectId target;
    int targetKua = -1;
    AcGePoint3d pt;
    while (him->PickKua(target, targetKua, pt, L"\n 请选择目标梁:") == RTNORM) {
        CString refusal;
        if (logic->CouldCopy(source, target, refusal))
            logic->ApplyGJToLiang(source, target, 0);
        else
            UIFunction::KVMessageBox(refusal, L"", 0);
    }
    return 1;
}

int CLiangCmds::ApplySameName()
{
    CShowKuaGuard look(CShowKuaGuard::Look::Plain);
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->ReGetZLQ();
    int scope = 0;
    AcDbObjectId source;
    if (CLiangHIM::Instance()->SelectSameNameSource(scope, source) != RTNORM)
        return 0;
    if (!logic->IsRecognised(source)) {
        UIFunction::KVMessageBox(L"支座还未识别!", L"", 64);
        return 0;
    }
    CHighLightManager highlight(source);
    AcDbObjectIdArray done, failed;
    logic->ApplySameName(scope, source, done, failed);
    if (!failed.isEmpty()) {
        CGjOp* op = nullptr;
        CRegistOpSingle::GetMe(EOp_LiangZZ, op);
        SLPubFun::ShowResult(done, failed, op);
    }
    return 1;
}
