// The beam commands that hand their work over (hanger bars, junction bars, core zones and their
// rebar), the maintenance tools TESTZZ and TOOL_MODIFYLJ, and tools no command reaches.
#include "beam/commands/LiangCmds.h"

#include "beam/commands/AutoBuildDiaoJin.h"
#include "beam/commands/LiangHIM.h"
#include "beam/commands/LiangHIMOps.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedInput.h"
#include "cad/AdsDefs.h"
#include "common/ComponentTypes.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/KvAcDbOpenAction.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/arxbase/KvDisplayTools.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CFloorDwg_Control.h"
#include "suite/project/GjParam.h"
#include "suite/ui/KVUI_Context.h"

namespace {

constexpr const wchar_t* kSource = L"LiangCmds";
constexpr double kSplitTol = 1e-6;

AcDbDatabase* WorkingDb()
{
    return acdbHostApplicationServices()->workingDatabase();
}

} // namespace

int CLiangCmds::GenDJ()
{
    CAutoBuildDiaoJin builder;
    return builder.Run();
}

int CLiangCmds::GenZJGJ()
{
    if (!HasCurComponent())
        return 0;
    int flags = 0;
    AcDbObjectIdArray ringBeams;
    if (!CLiangHIM::Instance()->SelectQLForZJGJ(flags, ringBeams))
        return 0;
    AcDbObjectIdArray newBars;
    CLiangLogic::Instance()->GenZJGJ(flags, ringBeams, newBars);
    CCorrectByAxis::AlignByAxis(WorkingDb(), newBars);
    return 1;
}

int CLiangCmds::DrawHeXinQu()
{
    AcDbObjectIdArray flatLiangs, zhus;
    if (CLiangHIM::Instance()->SelectZhuAndFlatLiangs(flatLiangs, zhus) != RTNORM)
        return 0;
    AcDbObjectIdArray zones;
    CLiangLogic::Instance()->DrawHeXinQu(zhus, flatLiangs, zones);
    CCorrectByAxis::AlignByAxis(WorkingDb(), zones);
    return 1;
}

int CLiangCmds::HeXinQuGJCG()
{
    AcDbObjectIdArray zones;
    if (CLiangHIM::Instance()->SelectHeXinQuGJ(zones) != RTNORM)
        return 0;
    AcDbObjectIdArray moved;
    CLiangLogic::Instance()->HeXinQuGJCG(zones, moved);
    CCorrectByAxis::AlignByAxis(WorkingDb(), moved);
    return 1;
}

int CLiangCmds::TestZZ()
{
    ACHAR handleText[kAcedGetStringMax] = {};
    if (acedGetString(0, L"输入句柄", handleText, kAcedGetStringMax) != RTNORM)
        return 0;
    const AcDbHandle handle = KvFun::cad::Str2Handle(handleText);
    if (handle.isNull())
        return 0;
    ACHAR path[kAcedGetStringMax] = {};
    if (acedGetString(1, L" \n请输入文件路径", path, kAcedGetStringMax) != RTNORM)
        return 0;

    KvCls::cad::CDocLock lock;
    int state = 0;
    AcDbDatabase* db = CFloorDwg_Control::Instance()->GetDWGFileDataBase(path, state);
    if (!db)
        return 0;
    AcDbObjectId id;
    db->getAcDbObjectId(id, false, handle);
    {
        CKvAcDbOpenAction open;
        AcDbObject* object = nullptr;
        if (open.OpenObject(object, id, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk)
            object->erase(true);
    }
    if (state)
        delete db;
    return 1;
}

int CLiangCmds::ModifyLJ()
{
    AcArray<int> types;
    for (int type = ComType_KJL; type <= ComType_DKL; ++type)
        types.append(type);
    AcArray<int> comIds;
    CAccessProject_ComponentsTable().GetComIDArr_ComTypeArr(types, comIds);
    for (int i = 0; i < comIds.length(); ++i) {
        const int comId = comIds[i];
        CString width, kj, cmyj;
        CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Width, width);
        CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strkj, kj);
        CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strcmyj, cmyj);
        if (cmyj.IsEmpty())
            continue;
        CString ljpz;
        CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strljpz, ljpz);
        if (ljpz.IsEmpty())
            continue;
        CString cmlj;
        CKVUI_Context::Instance()->CreateLiangCMLJ(kj, ljpz, width, cmlj);
        CComponentsContainer::SetComAttribute(comId, GjParam::LiangParam::strcmlj, cmlj);
    }
    return 1;
}

int CLiangCmds::CorrectZZToPositive()
{
    CGjSelBase selection;
    if (CGjOp* beams = LiangHIMOps::OfKey(EOp_Liang))
        selection.SetGjOp(beams);
    selection.SetSelPromp(L"\n请选择梁:");
    if (selection.DoUserMultiSel() != RTNORM)
        return 0;
    const AcDbObjectIdArray& beams = selection.GetSelIdArr();
    AcDbObjectId zzId;
    if (beams.isEmpty() || !CLiangLogic::Instance()->GetZZ(beams[0], zzId))
        return 0;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    zz->CorrectToPositive();
    return 1;
}

int CLiangCmds::WblockLiangAndZZ(AcDbDatabase* source, AcDbDatabase* target)
{
    if (!source || !target)
        return 0;
    AcDbBlockTable* table = nullptr;
    if (source->getBlockTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk)
        return 0;
    const AcDbObjectIdArray entities = space->entityIds();
    space->close();

    AcDbObjectIdArray copied;
    for (int i = 0; i < entities.length(); ++i) {
        const AcDbObjectId id = entities[i];
        if (!KvFun::ent::IsObjectValid(id) || (!KvFun::ent::IsKindOf(id, CKvAcLiangZZ::desc()) &&
                                               !KvFun::ent::IsKindOf(id, CKvAcLiang::desc())))
            continue;
        copied.append(id);
        CKvAcDbOpenAction open;
        AcDbObject* object = nullptr;
        if (open.OpenObject(object, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            continue;
        const AcDbObjectId dictionaryId = object->extensionDictionary();
        open.CloseAction();
        AcDbObject* dictionary = nullptr;
        if (!dictionaryId.isNull() &&
            open.OpenObject(dictionary, dictionaryId, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk) {
            if (auto* dict = AcDbDictionary::cast(dictionary))
                dict->setTreatElementsAsHard(true);
        }
    }
    if (copied.isEmpty())
        return 1;
    if (source->wblock(target, copied, AcGePoint3d::kOrigin, AcDb::kDrcIgnore) != Acad::eOk) {
        acedAlert(L"wblock failed!");
        return 0;
    }
    return 1;
}

int CLiangCmds::SplitBorderByArea(const CGeBorder& border, const AcDbPolyline& poly, CArray<CGeBorder>& pieces)
{
    CGeArea area;
    area.ResignFrom(poly);
    int count = 0;
    AcGePoint3dArray crossings;
    area.IntersectWith(border, count, crossings, kSplitTol);
    if (crossings.isEmpty()) {
        pieces.Add(border);
        return 1;
    }
    AcGePoint3dArray pts;
    pts.append(border.GetPointBegin());
    pts.append(border.GetPointEnd());
    pts.append(crossings);
    KvFun::ent::MoveSamePoints(pts, kSplitTol);
    AcDbPolyline track;
    track.addVertexAt(0, AcGePoint2d(border.GetPointBegin().x, border.GetPointBegin().y), border.GetBulge());
    track.addVertexAt(1, AcGePoint2d(border.GetPointEnd().x, border.GetPointEnd().y));
    KvFun::ent::SortPoints(pts, track);
    for (int i = 0; i + 1 < pts.length(); ++i) {
        CGeBorder piece = border;
        if (piece.ResignInTrack(pts[i], pts[i + 1]))
            pieces.Add(piece);
    }
    return 1;
}
