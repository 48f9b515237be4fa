#include "beam/commands/LiangHIM.h"

#include "beam/logic/LiangLogic.h"
#include "cad/AdsDefs.h"
#include "common/OperationKeys.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/kernel/RegistOpSingle.h"

CLiangHIM* CLiangHIM::m_pInstance = nullptr;

CLiangHIM* CLiangHIM::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CLiangHIM;
    return m_pInstance;
}

void CLiangHIM::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

namespace {

CGjOp* OpOfKey(int key)
{
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(key, op);
    return op;
}

} // namespace

int CLiangHIM::SelectLiangsForZZ(AcDbObjectIdArray& ids)
{
    AcArray<int> types;
    for (int type : {101, 102, 104, 107, 111, 113})
        types.append(type);
    CGjSelBase selection;
    selection.SetFilterComTypeArr(types);
    selection.SetGroupSel(1);
    selection.SetSelPromp(L"\n请选择梁:");
    const int status = selection.DoUserMultiSel();
    if (status == RTNORM)
        selection.GetSelIdArr(ids);
    return status;
}

int CLiangHIM::SelectLiangsToCombine(const CString& prompt, AcDbObjectIdArray& ids)
{
    CGjSelBase selection(OpOfKey(EOp_Liang));
    selection.SetWCSelMod(0);
    selection.SetGroupSel(1);
    selection.SetSelPromp(prompt);
    const int status = selection.DoUserMultiSel();
    selection.GetSelIdArr(ids);
    return status;
}

int CLiangHIM::SelectLiangGroups(AcDbObjectIdArray& ids, AcDbObjectIdArray& groupMembers, int single,
                                 const CString& prompt)
{
    CGjSelBase selection(OpOfKey(EOp_Liang));
    selection.SetGroupSel(1);
    selection.SetSelPromp(prompt);
    const int status = single ? selection.DoUserSingleSel(0) : selection.DoUserMultiSel();
    selection.GetSelIdArr(ids);
    selection.GetObjInGroupOnly(groupMembers);
    return status;
}

int CLiangHIM::PickLiangToEditZZ(const CString& prompt, AcDbObjectId& id, AcGePoint3d& pt)
{
    AcArray<CGjOp*> ops;
    for (int key : {EOp_LiangZZ, EOp_Liang, EOp_LianLiang}) {
        if (CGjOp* op = OpOfKey(key))
            ops.append(op);
    }
    CGjSelBase selection(ops);
    selection.SetGroupSel(1);
    selection.SetSelPromp(prompt);
    const int status = selection.DoUserSingleSel(0);
    if (status != RTNORM)
        return status;
    const AcDbObjectIdArray& picked = selection.GetSelIdArr();
    if (picked.isEmpty())
        return RTERROR;
    id = picked[0];
    pt = selection.GetClickPt();
    CLiangLogic::Instance()->SetGroupColorByLayer(id);
    return RTNORM;
}
