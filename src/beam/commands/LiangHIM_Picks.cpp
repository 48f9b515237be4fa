// The single picks of the beam interaction object.
#include "beam/commands/DlgApplySameName.h"
#include "beam/commands/LiangHIM.h"
#include "beam/commands/LiangHIMOps.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcDbMText.h"
#include "cad/AcDbText.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedInput.h"
#include "cad/AcedSelection.h"
#include "cad/AdsDb.h"
#include "cad/AdsDefs.h"
#include "cad/AdsRb.h"
#include "common/CommonLogic_Objects.h"
#include "common/KvAcDbOpenAction.h"
#include "common/ModuleResource.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/kernel/HighlightManager.h"

namespace {

// Runs the single picks of the beam commands and turns a click into a beam, support, span, rebar
// position or text. PickOnce wraps one restricted selection; PickLiangOrZZ repeats it until the
// kind fits, and the recognition, span and position picks are stacked on top of that. Span and
// position picks then put the click point to the support object, opened for read. PickEntity and
// PickLiangsNearPoint call acedEntSel directly and watch for a right click, and PickCADText uses a
// selection and return codes of its own.
constexpr const wchar_t* kSource = L"LiangHIM";
// Half the side of the square searched about a pick for beams and support objects.
constexpr double kNearPickHalfSide = 50.0;

// One single pick restricted to the operations: RTNORM with the first picked id (null when the
// pick was refused) and the click point; otherwise the pick's answer.
int PickOnce(const AcArray<CGjOp*>& ops, const CString& prompt, bool groups, bool crossing,
             AcDbObjectId& id, AcGePoint3d& pt)
{
    CGjSelBase selection(ops);
    if (groups)
        selection.SetGroupSel(1);
    if (crossing)
        selection.SetWCSelMod(0);
    selection.SetSelPromp(prompt);
    const int status = selection.DoUserSingleSel(0);
    if (status != RTNORM)
        return status;
    const AcDbObjectIdArray& picked = selection.GetSelIdArr();
    // RTNORM does not promise an id: an empty selection gives a null one, which PickLiangToEditZZ
    // turns into RTERROR and PickLiangOrZZ answers by asking again.
    id = picked.isEmpty() ? AcDbObjectId() : picked[0];
    pt = selection.GetClickPt();
    return RTNORM;
}

// What the support object's test answers for the click: -2 when the id is not a support
// object that opens for read.
template <class Test>
int AskSupport(AcDbObjectId zzId, Test test)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    // The tests answer 0 or 1, so -2 stays distinct and lets PickKuaGJPos stop instead of asking
    // again for an object it cannot open.
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return -2;
    return test(*zz);
}

// The support object of a recognised beam picked by PickLiangByRecognition mode 1; RTNORM
// with it, RTERROR (after saying so) for an unrecognised beam, the pick's answer otherwise.
int PickRecognisedSupport(AcDbObjectId& zzId, AcGePoint3d& pt, const CString& prompt)
{
    AcDbObjectId picked;
    const int status = CLiangHIM::Instance()->PickLiangByRecognition(1, picked, pt, prompt);
    if (status == -1) {
        acutPrintf(L"\n 不能选择未识别的梁");
        return RTERROR;
    }
    if (status != RTNORM)
        return status;
    // Cleared first so that an id from an earlier pick is not carried over into this one.
    zzId = AcDbObjectId();
    CLiangLogic::Instance()->GetZZ(picked, zzId);
    return RTNORM;
}

void RemoveAll(CString& text, const wchar_t* pair)
{
    text.Replace(pair, L"");
}

} // namespace

int CLiangHIM::PickLiangToEditZZ(const CString& prompt, AcDbObjectId& id, AcGePoint3d& pt)
{
    AcDbObjectId picked;
    AcGePoint3d clickPt;
    // Group selection is on and crossing mode off, the reverse of PickLiangOrZZ.
    const int status = PickOnce(LiangHIMOps::OfKeys({EOp_LiangZZ, EOp_Liang, EOp_LianLiang}), prompt,
                                true, false, picked, clickPt);
    if (status != RTNORM)
        return status;
    if (picked.isNull())
        return RTERROR;
    // The caller's id and point are touched only once the pick is known to be good.
    id = picked;
    pt = clickPt;
    CLiangLogic::Instance()->SetGroupColorByLayer(id);
    return RTNORM;
}

int CLiangHIM::PickLiangOrZZ(AcDbObjectId& id, AcGePoint3d& pt, const CString& prompt)
{
    const AcArray<CGjOp*> ops = LiangHIMOps::OfKeys({EOp_LiangZZ, EOp_Liang, EOp_LianLiang});
    CString ask = prompt;
    for (;;) {
        AcDbObjectId picked;
        AcGePoint3d clickPt;
        const int status = PickOnce(ops, ask, false, true, picked, clickPt);
        if (status != RTNORM)
            return status;
        // The operations narrow the selection, but the class of the object decides: a null id or
        // another kind leads to another round, and only a status other than RTNORM ends the loop
        // without a pick.
        if (!picked.isNull() && (CommonLogic::IsObjectKindOf(picked, CKvAcLiangZZ::desc()) ||
                                 KvFun::ent::IsKindOf(picked, CKvAcLiang::desc()))) {
            id = picked;
            pt = clickPt;
            return RTNORM;
        }
        ask = L"";
    }
}

int CLiangHIM::SelectLiangToLabel(const CString& prompt, AcDbObjectId& id, AcGePoint3d& pt)
{
    const int status = PickLiangOrZZ(id, pt, prompt);
    // The id is filled only on RTNORM, so the group is recoloured in that case alone.
    if (status == RTNORM)
        CLiangLogic::Instance()->SetGroupColorByLayer(id);
    return status;
}

int CLiangHIM::PickLiangByRecognition(int mode, AcDbObjectId& id, AcGePoint3d& pt, const CString& prompt)
{
    const int status = PickLiangOrZZ(id, pt, prompt);
    if (status != RTNORM)
        return status;
    const bool recognised = CLiangLogic::Instance()->IsRecognised(id) != 0;
    // A mode other than 1 or 2 accepts both sorts of beam. On -1 the id and point already hold the
    // rejected beam.
    if ((mode == 1 && !recognised) || (mode == 2 && recognised))
        return -1;
    return RTNORM;
}

int CLiangHIM::PickKua(AcDbObjectId& zzId, int& span, AcGePoint3d& pt, const CString& prompt)
{
    const int status = PickRecognisedSupport(zzId, pt, prompt);
    if (status != RTNORM)
        return status;
    const int hit = AskSupport(zzId, [&](const CKvAcLiangZZ& zz) {
        int index = -1;
        const bool found = zz.GetClickedKua(pt, index) != nullptr;
        // The index is written on a hit only, so a miss leaves the caller's span as it was,
        // although the support id and the point have changed.
        if (found)
            span = index;
        return found ? 1 : 0;
    });
    // A click beside the spans (0) and a support that does not open (-2) both become RTERROR.
    return hit == 1 ? RTNORM : RTERROR;
}

int CLiangHIM::SelectKua(AcDbObjectId& zzId, int& span, const CString& prompt)
{
    AcGePoint3d pt;
    return PickKua(zzId, span, pt, prompt);
}

int CLiangHIM::PickKuaGJPos(AcDbObjectId& zzId, int& span, int& pos, const CString& prompt)
{
    for (;;) {
        AcGePoint3d pt;
        const int status = PickRecognisedSupport(zzId, pt, prompt);
        // An unrecognised beam arrives here as RTERROR and ends the pick; only a click that misses
        // the positions asks again.
        if (status != RTNORM)
            return status;
        const int hit = AskSupport(zzId, [&](const CKvAcLiangZZ& zz) {
            int index = -1;
            int place = -1;
            // Span and position are handed out together, and only on a hit.
            if (!zz.GetClickedKuaPos(pt, index, place))
                return 0;
            span = index;
            pos = place;
            return 1;
        });
        if (hit == -2)
            return RTERROR;
        if (hit == 1)
            return RTNORM;
        acutPrintf(L"\n 尽可能点中文字的中间");
    }
}

int CLiangHIM::SelectSameNameSource(int& scope, AcDbObjectId& source)
{
    const AcArray<CGjOp*> ops = LiangHIMOps::OfKeys({EOp_Liang, EOp_LianLiang});
    for (;;) {
        AcGePoint3d pt;
        const int status =
            PickOnce(ops, L"\n请选择框架梁、次梁、地框梁、基础梁或基础连梁或框架连梁:", false, false, source, pt);
        if (status != RTNORM)
            return status;
        // An unrecognised beam is refused with a message and the prompt returns, until the user
        // picks a recognised one or the selection answers other than RTNORM.
        if (CLiangLogic::Instance()->IsRecognised(source))
            break;
        acutPrintf(L"\n 该梁还没识别支座，不能作为源物体!");
    }
    AcDbObjectId groupId;
    AcDbObjectIdArray members;
    GroupFun::GetGroup(source, groupId, members);
    // Declared before the dialog and alive until the method returns, so it spans the whole time
    // the dialog is open.
    CHighLightManager highlight(members);
    CDlgApplySameName dialog;
    INT_PTR answer;
    {
        CModuleResourceScope resources;
        answer = dialog.DoModal();
    }
    // On cancel the scope keeps its old value, while the source already holds the picked beam.
    if (answer != IDOK)
        return RTCAN;
    scope = dialog.GetApplyRange();
    return RTNORM;
}

int CLiangHIM::PickCADText(AcDbObjectId& id, CString& text)
{
    acutPrintf(L"\n请选择要提取的CAD文字:");
    KvFun::cad::ArxDbgSelSet selection;
    if (selection.userSingleSelect() != 0)
        return -1;
    AcDbObjectIdArray ids;
    selection.asArray(ids);
    if (ids.isEmpty())
        return 0;
    // Set before the type is known, so on 0 it may name an entity that is not a text.
    id = ids[0];
    TKvAcDbOpenAcTion<AcDbEntity> open;
    AcDbEntity* entity = nullptr;
    if (open.Open(entity, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    // The cast gives null for another class, so the chain doubles as the type test. The string
    // belongs to the entity and is copied into the CString while that is still open.
    if (const AcDbText* single = AcDbText::cast(entity))
        text = single->textStringConst();
    else if (const AcDbMText* multi = AcDbMText::cast(entity))
        text = multi->contentsConst();
    else
        return 0;
    // The patterns are a slash followed by a letter, not control characters: "KL1/n300" becomes
    // "KL1300".
    RemoveAll(text, L"/r");
    RemoveAll(text, L"/n");
    return 1;
}

int CLiangHIM::AddPickedLiangOrLabel(AcDbObjectIdArray& ids)
{
    AcGePoint3d pt;
    return AddPickedLiangOrLabelAt(ids, pt);
}

int CLiangHIM::AddPickedLiangOrLabelAt(AcDbObjectIdArray& ids, AcGePoint3d& pt)
{
    AcDbObjectId id;
    const int status = PickLiangOrZZ(id, pt, L"\n 选择梁或梁标注");
    // Nothing checks whether the id is in the list already, so picking the same beam twice lists
    // it twice.
    if (status == RTNORM)
        ids.append(id);
    return status;
}

int CLiangHIM::PickEntity(const CString& prompt, AcDbObjectId& id, AcGePoint3d& pt)
{
    // Must exist before the prompt starts, as it is asked afterwards whether a right click came in
    // meanwhile.
    KvCls::cad::CRightBtForComplete rightClick;
    ads_name name = {0, 0};
    ads_point picked = {0, 0, 0};
    int status = acedEntSel(prompt, name, picked);
    // A right click outranks whatever acedEntSel answered, even RTNORM.
    if (rightClick.HasClickRightBt())
        status = RTNONE;
    if (status != RTNORM)
        return status;
    if (acdbGetObjectId(id, name) != Acad::eOk)
        return RTERROR;
    pt = AcGePoint3d(picked[0], picked[1], picked[2]);
    return RTNORM;
}

int CLiangHIM::PickLiangsNearPoint(const CString& prompt, AcDbObjectIdArray& ids)
{
    KvCls::cad::CRightBtForComplete rightClick;
    for (;;) {
        ads_name name = {0, 0};
        ads_point picked = {0, 0, 0};
        int status = acedEntSel(prompt, name, picked);
        if (rightClick.HasClickRightBt())
            status = RTNONE;
        // Only cancel and right click leave the loop empty-handed; another failure, such as a
        // click on empty space, prompts again.
        if (status == RTCAN || status == RTNONE)
            return status;
        if (status != RTNORM)
            continue;
        // A pick at (1000, 2000) searches from (950, 1950) to (1050, 2050).
        const ads_point low = {picked[0] - kNearPickHalfSide, picked[1] - kNearPickHalfSide, 0};
        const ads_point high = {picked[0] + kNearPickHalfSide, picked[1] + kNearPickHalfSide, 0};
        CString kinds = CKvAcLiangZZ::LIANGZZ_NAME;
        // The comma makes the entity type filter accept either name.
        kinds += L",KVACLIANG";
        resbuf* filter = acutBuildList(RTDXF0, static_cast<const ACHAR*>(kinds), RTNONE);
        ads_name found = {0, 0};
        // Mode "C" is a crossing window, so objects that merely touch the square are found too.
        const int crossing = acedSSGet(L"C", low, high, filter, found);
        // Released before the answer is looked at, so that both outcomes free the list.
        acutRelRb(filter);
        if (crossing != RTNORM)
            continue;
        Adesk::Int32 count = 0;
        acedSSLength(found, &count);
        for (Adesk::Int32 i = 0; i < count; ++i) {
            ads_name entity = {0, 0};
            AcDbObjectId id;
            if (acedSSName(found, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
                ids.append(id);
        }
        // Freed in each round, because AutoCAD allows only a limited number of selection sets at a
        // time.
        acedSSFree(found);
        if (count > 0)
            return RTNORM;
    }
}
