/*
 * Holds what the slab and raft-slab commands share: the single command object, the pick prompt,
 * the label highlight and the finishing steps for new bars. The helpers are static and work on the
 * ids passed in, so a command can call them without the object. Refreshing and aligning are
 * separate steps because some commands need only the second.
 */
#include "slab/BanCmds.h"

#include "cad/AcDbHostApplicationServices.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/KvDisplayTools.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/project/CSLComponentManager.h"

CBanCmds* CBanCmds::m_pInstance = nullptr;

CBanCmds::CBanCmds()
{
    for (int type = 1201; type <= 1208; ++type)
        m_fbComTypes.append(type);
}

CBanCmds* CBanCmds::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CBanCmds;
    return m_pInstance;
}

void CBanCmds::Release()
{
    // Clearing the pointer lets a later Instance() build a new object instead of returning the
    // deleted one.
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CBanCmds::HasCurComponent()
{
    return CSLComponentManager::Instance()->GetCurComID() != -1;
}

CString CBanCmds::GetSelBanPrompt(int banHostKey)
{
    return banHostKey == EOp_Ban ? L"\n 请选择板:" : L"\n 请选择筏板:";
}

int CBanCmds::HighLightZZBZ(AcDbObjectId bar, CString labelName, int flag)
{
    if (!bar.isValid())
        return 0;
    TKvAcDbOpenAcTion<CKvAcSteelBarEnt> open;
    CKvAcSteelBarEnt* ent = nullptr;
    if (open.Open(ent, bar, AcDb::kForWrite, false, L"BanCmds", __LINE__) != Acad::eOk)
        return 0;
    return ent->HighLightLabel(labelName, flag) ? 1 : 0;
}

void CBanCmds::RefreshNewKBFJ(const AcDbObjectIdArray& newBars)
{
    AcDbObjectIdArray negative;
    // The negative bars are gathered in a list of their own, so the caller's list stays whole for
    // the alignment that follows.
    KvFun::ent::GetObjsOfKind(newBars, CKvAcBanKBFJ::desc(), negative);
    if (negative.isEmpty())
        return;
    // At most one operation refreshes the whole list: the one that owns its first bar.
    for (int key : {EOp_KBFJ, EOp_FBKBFJ}) {
        CGjOp* op = nullptr;
        CRegistOpSingle::GetMe(key, op);
        if (op && op->IsMyEnt(negative[0])) {
            op->UpDateFromDb(negative, 3);
            return;
        }
    }
}

void CBanCmds::AlignNewBars(const AcDbObjectIdArray& newBars)
{
    CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), newBars);
}

