/*
 * Does the prompting for the wall commands: picking openings, walls or columns, asking for a
 * point, and drawing coupling beams with a jig. The picks return the input status, with RTNORM for
 * success, whereas DrawLianLiang returns 1 or 0 and fills its list only on 1.
 */
#include "wall_column/QiangHIM.h"

#include "cad/AcGeVector3d.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Selection.h"
#include "common/ComponentTypes.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/KvEntJig.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/kernel/ComAct.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/ui/UIFunction.h"

#include <memory>

namespace {

// Section kinds a coupling beam cannot be drawn with.
bool forbiddenSection(int kind) { return kind == 10511 || kind == 10611 || kind == 11201; }

// A multiple selection of the walls of the types, in the order given.
int selectWalls(const CString& prompt, std::initializer_list<int> types, AcArray<AcDbObjectId>& ids)
{
    // The selection call also gives the click point, which the wall picks do not pass on.
    AcGePoint3d pt;
    return CommonLogic::SelectGjOfComTypes(prompt, EOp_Qiang, types, ids, pt);
}

} // namespace

CQiangHIM* CQiangHIM::Instance()
{
    // Holds no data and lives until the process ends.
    static CQiangHIM instance;
    return &instance;
}

int CQiangHIM::DrawLianLiang(AcArray<AcDbObjectId>& ids)
{
    const int comId = CommonLogic::GetCurComponentId();
    const int comType = CommonLogic::GetCurComponentType();
    // Tested before the type, so a forbidden section is reported even when the type would be
    // refused; a wrong type alone ends without a message.
    if (forbiddenSection(CComponentsContainer::GetComParms_VectorID(comId))) {
        UIFunction::KVMessageBox(L"该截面不能用于绘制", L"", 0);
        return 0;
    }
    if (comType != ComType_KJLL)
        return 0;
    // Owned here and lent to the jig as a raw pointer. Being declared before the jig, it is
    // destroyed after it, and the early returns free it too.
    auto templ = std::make_unique<CKvAcLianLiang>();
    if (!templ->SetComId(comId))
        return 0;
    // Colour 256 is ByLayer in AutoCAD, so the beam takes the colour of the layer set next.
    templ->setColorIndex(256);
    KvLayer::SetLayer(templ.get(), ComAct::GetComLayer(comId, L"KV_梁"));
    CKvLineEntArrJig jig;
    jig.SetEnt(templ.get());
    if (jig.doIt() != AcEdJig::kNormal)
        return 0;
    ids = jig.GetIds();
    return 1;
}

int CQiangHIM::SelectDwh(AcArray<AcDbObjectId>& ids)
{
    AcArray<int> keys;
    for (int key : {EOp_Dwh12, EOp_Dwh13, EOp_Dwh14, EOp_Dwh15, EOp_Dwh16})
        keys.append(key);
    return CommonLogic::SelectGjByOpKeys(L"\n 请选择洞口:", keys, false, ids);
}

int CQiangHIM::SelectJLQ(AcArray<AcDbObjectId>& ids)
{
    return selectWalls(L"\n 请选择剪力墙:", {ComType_TNQ, ComType_TWQ, ComType_DTJQ}, ids);
}

int CQiangHIM::SelectQTQ(AcArray<AcDbObjectId>& ids)
{
    return selectWalls(L"\n请选择砌体墙:", {ComType_QTQ305, ComType_QTQ304}, ids);
}

int CQiangHIM::GetInsertPoint(AcGePoint3d& pt, AcGeVector3d& dir)
{
    const int status = KvFun::cad::KvAcedGetPoint(L"\n 请选择插入点:", pt);
    // Without a point dir is left as the caller had it.
    if (status == RTNORM)
        dir = AcGeVector3d(1, 0, 0);
    return status;
}

int CQiangHIM::SelectZhu(AcArray<AcDbObjectId>& ids)
{
    AcArray<int> keys;
    keys.append(EOp_Zhu);
    return CommonLogic::SelectGjByOpKeys(L"\n 请选择柱:", keys, false, ids);
}
