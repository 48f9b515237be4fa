// Core zones at the columns where flat beams meet, and the dialog of their rebar.
#include "beam/logic/LiangLogic.h"

#include "beam/commands/Dialog_HeXinQu_Tab.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcedCommandLine.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Layers.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "common/ModuleResource.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"

#include <cwchar>

namespace {

// Places a core zone at columns reached by one or two flat beams, and opens the rebar dialog for
// existing zones. DrawHeXinQu uses the current component for all columns and weighs its kind
// against the number of beams found; CreateHXQ then builds the entity and adds it to the drawing.
// Refused columns are gathered and shown together with the placed ones at the end. HeXinQuGJCG
// works separately, on zones already drawn.
constexpr const wchar_t* kSource = L"LiangLogic";
// Kinds are compared as text with the component's attribute, so these must match it character for
// character.
constexpr const wchar_t* kEndSupport = L"151";
constexpr const wchar_t* kMiddleSupport = L"152";
constexpr const wchar_t* kWrongSupport = L"\n 布置不符合支座类型，请重新选择";
// The zone's second corner lies this far from the column's insert point along X, Y and Z.
constexpr double kZoneSize = 800.0;
constexpr double kTextOffset = 100.0;

CString ComponentKind(int comId)
{
    CString kind;
    CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strcomponenttype, kind);
    return kind;
}

// The begin and end of a line member (the origin when it cannot be opened).
void EndsOf(AcDbObjectId id, AcGePoint3d& begin, AcGePoint3d& end)
{
    TKvAcDbOpenAcTion<CKvAcOneLineEnt> open;
    CKvAcOneLineEnt* line = nullptr;
    if (open.Open(line, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return;
    const CGeBorder border = line->GetBorder();
    begin = border.GetPointBegin();
    end = border.GetPointEnd();
}

} // namespace

int CLiangLogic::DrawHeXinQu(const AcDbObjectIdArray& zhuIds, const AcDbObjectIdArray& flatLiangIds,
                             AcDbObjectIdArray& newIds)
{
    const int comId = CSLComponentManager::Instance()->GetCurComID();
    AcDbObjectIdArray placed, rejected;
    for (int c = 0; c < zhuIds.length(); ++c) {
        const AcDbObjectId zhu = zhuIds[c];
        AcDbObjectIdArray flats;
        SLPubFun::GetObjIn(zhu, flatLiangIds, flats);
        const CString kind = ComponentKind(comId);
        bool create = false;
        // A single beam suits every kind except the middle support.
        if (flats.length() == 1) {
            create = kind != kMiddleSupport;
        } else if (flats.length() == 2 && kind == kEndSupport) {
            CGeArea first, second;
            // A beam without an outline leaves its column out; the other columns go on.
            if (!SLPubFun::GetBound(flats[0], first) || !SLPubFun::GetBound(flats[1], second))
                continue;
            AcGePoint3d b1, e1, b2, e2;
            EndsOf(flats[0], b1, e1);
            EndsOf(flats[1], b2, e2);
            // The beams count as meeting when at least one end of either lies within the other's
            // outline. Two beams that cross in mid-length, with all four ends outside, are apart
            // and the column is refused.
            const bool apart = second.IsPtOut(b1, 1.0) && second.IsPtOut(e1, 1.0) && first.IsPtOut(b2, 1.0) &&
                               first.IsPtOut(e2, 1.0);
            create = !apart;
        } else if (flats.length() == 2) {
            create = true;
        } else {
            // No beam, or more than two, passes the column over without a message; it is neither
            // placed nor rejected.
            continue;
        }
        if (!create) {
            acutPrintf(kWrongSupport);
            rejected.append(zhu);
            continue;
        }
        AcDbObjectId zoneId;
        if (CreateHXQ(comId, zhu, kind, zoneId)) {
            newIds.append(zoneId);
            placed.append(zhu);
        }
    }
    // The result is shown only if some column was refused; a zone that CreateHXQ could not make
    // appears in neither list.
    if (!rejected.isEmpty()) {
        CGjOp* op = nullptr;
        CRegistOpSingle::GetMe(EOp_HeXinQu, op);
        SLPubFun::ShowResult(placed, rejected, op);
    }
    return 1;
}

int CLiangLogic::CreateHXQ(int comId, AcDbObjectId zhuId, CString kind, AcDbObjectId& newId)
{
    const CString name = CommonLogic::GetComponentName(comId);
    const CString layer = CommonLogic::GetRebarLayerByComId(comId, L"0");
    // The zone belongs to this method until AppendToDb succeeds, so both failure paths delete it;
    // after success it must not be deleted here.
    auto* zone = new CKvAcHeXinQu;
    if (!zone->SetComId(comId)) {
        delete zone;
        return 0;
    }
    const AcGePoint3d p = ComAct::GetInsertPt(zhuId);
    // An insert point of (1000, 2000, 0) gives a second corner of (1800, 2800, 800).
    zone->SetInfo(p, p + AcGeVector3d(kZoneSize, kZoneSize, kZoneSize), name);
    zone->setLayer(layer, true, false);
    // The text "151" becomes the number 151; text that does not start with a number gives 0.
    zone->SetComponentType(std::wcstol(kind.GetString(), nullptr, 10));
    zone->InitTextPosition(kTextOffset);
    zone->UpdateFromDbImp(0);
    const int appended = SLPubFun::AppendToDb(zone, newId, acdbHostApplicationServices()->workingDatabase());
    if (!appended)
        delete zone;
    return appended;
}

int CLiangLogic::HeXinQuGJCG(const AcDbObjectIdArray& zoneIds, AcDbObjectIdArray& /*outIds*/)
{
    // Declared before the dialog so that it is in place when the dialog is built and is released
    // only after the dialog is gone.
    CModuleResourceScope resources;
    CDialog_HeXinQu_Tab dialog(nullptr);
    CArray<CDialog_HeXinQu_Tab::HXQInfo, CDialog_HeXinQu_Tab::HXQInfo&> records;
    for (int i = 0; i < zoneIds.length(); ++i) {
        CDialog_HeXinQu_Tab::HXQInfo info;
        info.objId = zoneIds[i];
        info.comType = ComponentKind(SLPubFun::GetComIdFromObjId(zoneIds[i]));
        records.Add(info);
    }
    // With no zones the dialog is not opened. The result is 1 either way, and also when the user
    // cancels.
    if (records.GetSize() > 0) {
        dialog.m_arrHXQInfo.Append(records);
        dialog.DoModal();
    }
    return 1;
}
