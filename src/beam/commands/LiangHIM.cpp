// The selections of the beam interaction object.
#include "beam/commands/LiangHIM.h"

#include "beam/commands/DlgZJGJ.h"
#include "beam/commands/LiangHIMOps.h"
#include "cad/AdsDefs.h"
#include "common/ComponentAttributes.h"
#include "common/ModuleResource.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/GjParam.h"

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

// The component attribute value of a flat beam.
constexpr const wchar_t* kFlatLiangComponentType = L"114";

AcArray<int> ComTypes(std::initializer_list<int> types)
{
    AcArray<int> list;
    for (int type : types)
        list.append(type);
    return list;
}

bool IsFlatLiang(AcDbObjectId id)
{
    int comId = -1;
    if (!SLPubFun::GetComIdFromObjId(id, comId))
        return false;
    CString kind;
    CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strcomponenttype, kind);
    return kind == kFlatLiangComponentType;
}

} // namespace

int CLiangHIM::SelectLiangsForZZ(AcDbObjectIdArray& ids)
{
    CGjSelBase selection;
    selection.SetFilterComTypeArr(ComTypes({101, 102, 104, 107, 111, 113}));
    selection.SetGroupSel(1);
    selection.SetSelPromp(L"\n请选择梁:");
    const int status = selection.DoUserMultiSel();
    if (status == RTNORM)
        selection.GetSelIdArr(ids);
    return status;
}

int CLiangHIM::SelectLiangsToCombine(const CString& prompt, AcDbObjectIdArray& ids)
{
    CGjOp* beams = LiangHIMOps::OfKey(EOp_Liang);
    CGjSelBase selection(beams);
    selection.SetWCSelMod(0);
    selection.SetGroupSel(1);
    selection.SetSelPromp(prompt);
    const int status = selection.DoUserMultiSel();
    // A whole group also brings its support object and any other member; the combining
    // command works on the beam pieces only and finds their supports itself.
    for (AcDbObjectId id : selection.GetSelIdArr()) {
        if (!beams || beams->IsMyEnt(id))
            ids.append(id);
    }
    return status;
}

int CLiangHIM::SelectLiangGroups(AcDbObjectIdArray& ids, AcDbObjectIdArray& groupMembers, int single,
                                 const CString& prompt)
{
    CGjSelBase selection(LiangHIMOps::OfKey(EOp_Liang));
    selection.SetGroupSel(1);
    selection.SetSelPromp(prompt);
    const int status = single ? selection.DoUserSingleSel(0) : selection.DoUserMultiSel();
    selection.GetSelIdArr(ids);
    selection.GetObjInGroupOnly(groupMembers);
    return status;
}

int CLiangHIM::SelectQLForZJGJ(int& flags, AcDbObjectIdArray& ids)
{
    CDlgZJGJ dialog;
    INT_PTR answer;
    {
        CModuleResourceScope resources;
        answer = dialog.DoModal();
    }
    if (answer != IDOK)
        return 0;
    CGjSelBase selection(LiangHIMOps::OfKey(EOp_QL));
    selection.SetSelPromp(L"\n请选择圈梁:");
    if (selection.DoUserMultiSel() != RTNORM)
        return 0;
    flags = dialog.GetZJFlags();
    selection.GetSelIdArr(ids);
    SLPubFun::RemoveEntNotLevelShowed(ids);
    return 1;
}

int CLiangHIM::SelectZhuAndFlatLiangs(AcDbObjectIdArray& flatLiangs, AcDbObjectIdArray& zhus)
{
    CGjSelBase selection;
    selection.SetFilterComTypeArr(ComTypes({203, 201, 101}));
    selection.SetSelPromp(L"\n 请选择柱及相交的扁梁:");
    const int status = selection.DoUserMultiSel();
    if (status != RTNORM)
        return status;
    const AcDbObjectIdArray& picked = selection.GetSelIdArr();
    for (int i = 0; i < picked.length(); ++i) {
        if (KvFun::ent::IsKindOf(picked[i], CKvAcLiang::desc())) {
            if (IsFlatLiang(picked[i]))
                flatLiangs.append(picked[i]);
        } else if (KvFun::ent::IsKindOf(picked[i], CKvAcPole::desc())) {
            zhus.append(picked[i]);
        }
    }
    return status;
}

int CLiangHIM::SelectHeXinQuGJ(AcDbObjectIdArray& ids)
{
    CGjSelBase selection;
    selection.SetFilterComTypeArr(ComTypes({116}));
    selection.SetSelPromp(L"\n 点选生成的核心区钢筋:");
    const int status = selection.DoUserMultiSel();
    if (status == RTNORM)
        selection.GetSelIdArr(ids);
    return status;
}
