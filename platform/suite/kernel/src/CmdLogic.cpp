/*
 * One process-wide object that records the requests made of it, each kind in call order, and
 * carries none of them out.
 */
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

void CCmdLogic::UpdateAttachRelation(const AcDbObjectIdArray& ids)
{
    attachUpdates_.push_back(ids);
}

void CCmdLogic::RectifyArea(AcDbDatabase* db, const AcArray<int>& comTypes, int mode)
{
    RectifyCall call;
    call.db = db;
    // Copied value by value, so the record does not depend on the caller's array afterwards.
    for (int i = 0; i < comTypes.length(); ++i)
        call.comTypes.push_back(comTypes[i]);
    call.mode = mode;
    rectifyCalls_.push_back(call);
}

void CCmdLogic::UpdateRelationAll(AcDbDatabase* db) { relationUpdates_.push_back(db); }
void CCmdLogic::DoTool_Paste(AcDbObjectId lastBeforePaste) { pastes_.append(lastBeforePaste); }
