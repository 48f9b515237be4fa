// The beam entry points of the exported interface: plane-notation data sets, support objects
// and their spans, span labels and hanger bars.
#include <memory>

#include "beam/commands/DiaoJinLinks.h"
#include "beam/commands/LiangHIM.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/LiangLogic.h"
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"
#include "cad/AdsDefs.h"
#include "common/ComponentAttributes.h"
#include "common/KvAcDbOpenAction.h"
#include "export/LiangPFDataSetFill.h"
#include "export/TessarelOpExport.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/base/CParms.h"
#include "suite/base/Timing.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/GjParam.h"

namespace {

// Most calls start from a beam id, turn it into its support object with ZZOf and let the beam
// logic work on that object. Both forms of the data set run through BuildPFDataSetInto, which
// checks the beam and then calls the builder it was handed. Reading or editing spans needs
// recognised supports, so those entry points go through EnsureRecognised first and look the
// support object up afterwards. The logic, dataset, command and panel objects are shared single
// instances, so what one call changes there is seen by the next.
constexpr const wchar_t* kSource = L"TessarelOpExport";
// New support objects are put on this layer and RefreshZZLayer shows it, so both must use the same
// name.
constexpr const wchar_t* kZZLayer = L"LIANGZZ";
// The label offset of a hanger bar made for a sibling module.
constexpr double kDJTextOffset = 600.0;

// The beam's support object; null when it has none.
AcDbObjectId ZZOf(AcDbObjectId liangId)
{
    AcDbObjectId zzId;
    // A failed lookup answers a fresh null id rather than whatever GetZZ left in zzId, so callers
    // need only test for null.
    if (liangId.isNull() || !CLiangLogic::Instance()->GetZZ(liangId, zzId))
        return AcDbObjectId();
    return zzId;
}

// Recognises the supports of the beam's group when it has none yet: 1 when it has them now.
int EnsureRecognised(AcDbObjectId liangId)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    if (logic->IsRecognised(liangId))
        return 1;
    AcDbObjectIdArray pieces;
    // Recognition takes all pieces of the beam's group, not just the given one. The id it answers
    // is dropped, and callers ask ZZOf again.
    logic->GetLiang(liangId, pieces);
    AcDbObjectId zzId;
    return logic->RecogniseZZ(pieces, zzId) == RTNORM ? 1 : 0;
}

// Hides the support object's spans and clears their selected flags.
void HideKua(AcDbObjectId zzId)
{
    CLiangLogic::Instance()->ShowKua(zzId, 0);
    CLiangHIM::Instance()->SetAllKuaSelected(zzId, 0);
}

template <class T>
void CopyInto(const AcArray<T>& from, KvArray<T>& to)
{
    // Items are added behind what the target already holds, which is not emptied. For outlines
    // only the pointers are copied, so the objects behind them pass to the receiver.
    for (int i = 0; i < from.length(); ++i)
        to.Add(from[i]);
}

// The common steps of both builds into set: 0 when the beam has no support object of its own
// component. build fills the set and answers the builder's result.
template <class Build>
int BuildPFDataSetInto(AcDbObjectId liangId, NDataModelDataSet& set, Build build)
{
    CTiming timing(L"CTessarelOpExport::GetLiangPFDataSet", L"CTessarelOpExport");
    CLiangLogic* logic = CLiangLogic::Instance();
    const AcDbObjectId zzId = ZZOf(liangId);
    AcDbObjectIdArray pieces;
    if (zzId.isNull() || !logic->GetLiang(liangId, pieces))
        return 0;
    int comId = -1;
    // A failed lookup may have touched comId, so it is set back to -1; the test below then refuses
    // it together with 0 and negative ids.
    if (!logic->GetLiangZZComID(zzId, comId))
        comId = -1;
    if (comId <= 0)
        return 0;
    bool sameComponent = false;
    // One piece of the support object's component is enough, and the loop stops at the first.
    // Pieces of components 5, 8, 8 with a support object of 8 pass at the second.
    for (int i = 0; i < pieces.length() && !sameComponent; ++i)
        sameComponent = SLPubFun::GetComIdFromObjId(pieces[i]) == comId;
    if (!sameComponent)
        return 0;
    return build(zzId, comId, &set) ? 1 : 0;
}

// The same into a new set: null (deleted) when it was not built.
template <class Build>
NDataModelDataSet* BuildPFDataSet(AcDbObjectId liangId, Build build)
{
    std::unique_ptr<NDataModelDataSet> set(CKvSpecialDataSet::GetPfliangDataSet());
    if (!set)
        return nullptr;
    // Release hands the set to the caller only after a successful build; otherwise the pointer
    // deletes it, along with anything already written to it.
    return BuildPFDataSetInto(liangId, *set, build) ? set.release() : nullptr;
}

// The build that also answers the handles and the span outlines.
auto WithHandles(const AcArray<AcDbObjectId>& ids, CParms& parms, KvArray<AcDbHandle>& kuaLiangs,
                 KvArray<AcDbHandle>& zzs, KvArray<AcDbHandle>& liangs, KvArray<AcDbPolyline*>& kuaPolys)
{
    // The lambda holds references to the caller's arrays and parms, so it must not be kept beyond
    // their life. Both users run it within the call that creates it.
    return [&](AcDbObjectId zzId, int comId, NDataModelDataSet* set) {
        AcArray<AcDbHandle> mains, supports, all;
        AcArray<AcDbPolyline*> polys;
        const int built = CLiangDatasetImp::Instance()->GetPFDataFromZZ(zzId, comId, ids, set, parms, mains, supports,
                                                                         all, polys, 1);
        // The copies are made whatever built says, so outlines created before a failure still
        // reach the caller, who has to delete them even when no data set comes back.
        CopyInto(mains, kuaLiangs);
        CopyInto(supports, zzs);
        CopyInto(all, liangs);
        CopyInto(polys, kuaPolys);
        return built;
    };
}

} // namespace

// Works on a set the caller owns, unlike GetLiangPFDataSet, which makes its own. On 0 the set is
// not deleted here, and it is untouched if the checks failed before the builder ran.
int FillLiangPFDataSet(AcDbObjectId liangId, const AcArray<AcDbObjectId>& ids, CParms& parms,
                       KvArray<AcDbHandle>& kuaLiangs, KvArray<AcDbHandle>& zzs, KvArray<AcDbHandle>& liangs,
                       KvArray<AcDbPolyline*>& kuaPolys, NDataModelDataSet& set)
{
    return BuildPFDataSetInto(liangId, set, WithHandles(ids, parms, kuaLiangs, zzs, liangs, kuaPolys));
}

void CTessarelOpExport::ReGetCache() { CLiangLogic::Instance()->ReGetZLQ(); }

NDataModelDataSet* CTessarelOpExport::GetLiangPFDataSet(AcDbObjectId liangId, const AcArray<AcDbObjectId>& ids,
                                                        CParms& parms)
{
    return BuildPFDataSet(liangId, [&](AcDbObjectId zzId, int comId, NDataModelDataSet* set) {
        return CLiangDatasetImp::Instance()->GetPFDataFromZZ(zzId, comId, ids, set, parms, 1);
    });
}

NDataModelDataSet* CTessarelOpExport::GetLiangPFDataSet(AcDbObjectId liangId, const AcArray<AcDbObjectId>& ids,
                                                        CParms& parms, KvArray<AcDbHandle>& kuaLiangs,
                                                        KvArray<AcDbHandle>& zzs, KvArray<AcDbHandle>& liangs,
                                                        KvArray<AcDbPolyline*>& kuaPolys)
{
    return BuildPFDataSet(liangId, WithHandles(ids, parms, kuaLiangs, zzs, liangs, kuaPolys));
}

int CTessarelOpExport::RecogniseLiangGJ(AcDbObjectId liangId, const AcArray<AcDbObjectId>& liangIds)
{
    AcDbObjectIdArray ids;
    // The order matters: liangId goes in first, as the beam the others are grouped with.
    ids.append(liangId);
    ids.append(liangIds);
    AcDbObjectId groupId;
    const int grouped = CLiangExport::GroupLiang(ids, groupId);
    if (!grouped)
        return grouped;
    // Only the joined beams are changed; liangId keeps its flag and colour.
    for (int i = 0; i < liangIds.length(); ++i) {
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* liang = nullptr;
        // The grouping is already done, so a beam that cannot be opened is passed over and the
        // answer stays the grouping's.
        if (open.Open(liang, liangIds[i], AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            continue;
        liang->SetRecognise(1);
        // Colour index 256 is AutoCAD's ByLayer.
        liang->setColorIndex(256);
    }
    return grouped;
}

int CTessarelOpExport::CreateLiangZZ(int comId, AcDbObjectId& zzId)
{
    zzId = AcDbObjectId();
    CLiangLogic::Instance();
    auto* zz = new CKvAcLiangZZ;
    zz->SetComId(comId);
    KvLayer::SetLayer(zz, kZZLayer, 7);
    // After a successful append the database owns the object, so it must not be deleted on this
    // path.
    if (SLPubFun::AppendToDb(zz, zzId) == 1)
        return 1;
    // A refused object belongs to nobody: it goes.
    delete zz;
    zzId = AcDbObjectId();
    return 0;
}

void CTessarelOpExport::RefreshZZLayer()
{
    KvLayer::HideLayer(kZZLayer, 0);
    ComAct::ChangeLiangZZShowStyle();
}

int CTessarelOpExport::UpdateLiangZZJZBZ(AcDbObjectId zzId)
{
    CLiangLogic::Instance()->UpdateJZBZ(zzId);
    return 1;
}

int CTessarelOpExport::GetExDataFromZZ(const AcArray<AcDbObjectId>& zzIds)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    for (int i = 0; i < zzIds.length(); ++i) {
        // Labels are read first because the two steps after it work from the support object's
        // data; run earlier, they would use what was there before the labels were taken over.
        logic->SetDataFromLabel(zzIds[i]);
        logic->UpdateJZBZ(zzIds[i]);
        logic->SetBJMJM(zzIds[i]);
    }
    return 1;
}

void CTessarelOpExport::ShowKua(AcDbObjectId zzId, int show) { CLiangLogic::Instance()->ShowKua(zzId, show); }

void CTessarelOpExport::ShowKuaFromEnt(AcDbObjectId liangId, int show)
{
    const AcDbObjectId zzId = ZZOf(liangId);
    // A beam without a support object has no spans to show, and nothing happens.
    if (!zzId.isNull())
        ShowKua(zzId, show);
}

int CTessarelOpExport::GetLKInforation(AcDbObjectId& liangId, AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                                       int& headXT, int& tailXT, int& isJCL)
{
    // The candidate lists are refilled before the pick, so the recognition further down works on
    // the drawing as it is now.
    CLiangLogic::Instance()->ReGetZLQ();
    AcGePoint3d picked;
    if (CLiangHIM::Instance()->SelectLiangToLabel(L"\n 请选择梁:", liangId, picked) != RTNORM)
        return 0;
    CString kind;
    CComponentsContainer::GetComAttribute(CLiangExport::GetComId(liangId), GjParam::LiangParam::strcomponenttype,
                                          kind);
    // Set before the supports are recognised, so isJCL is filled even when a later step makes the
    // answer 0.
    isJCL = kind == kComponentTypeMainJCL || kind == kComponentTypeSecondaryJCL ? 1 : 0;
    if (!EnsureRecognised(liangId))
        return 0;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    // ZZOf may still answer null here; the open then fails and the points and bulges stay as they
    // were.
    if (open.Open(zz, ZZOf(liangId), AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    const int count = zz->GetKuaCount();
    // Each span adds its begin point and bulge, and the last adds its end point too, so 3 spans
    // give 4 points and 3 bulges. They go behind whatever the arrays already hold. With no spans
    // the cantilever flags are not written, yet the answer is 1.
    for (int i = 0; i < count; ++i) {
        const CKvAcLiangKua* kua = zz->GetKua(i);
        points.append(kua->GetBeginPoint());
        bulges.append(kua->GetBulge());
        // Bit 1 marks a cantilever at a span's head and bit 2 one at its tail. Only the first
        // span's head and the last span's tail are asked; a single span of value 3 sets both
        // flags.
        if (i == 0)
            headXT = kua->GetXTLX() & 1 ? 1 : 0;
        if (i == count - 1) {
            tailXT = kua->GetXTLX() & 2 ? 1 : 0;
            points.append(kua->GetEndPoint());
        }
    }
    return 1;
}

int CTessarelOpExport::SetLabel(const AcDbObjectId& liangId, int kua, CString field, CString value)
{
    const AcDbObjectId zzId = ZZOf(liangId);
    return zzId.isNull() ? 0 : CLiangLogic::Instance()->SetLabel(zzId, kua, field, value);
}

int CTessarelOpExport::EditGJInforation(const AcDbObjectId& liangId, const AcDbObjectId& previousId)
{
    // The previous support object is looked up before recognition but hidden only after it
    // succeeds, so a failure leaves the display as it was.
    const AcDbObjectId previousZZ = previousId.isValid() ? ZZOf(previousId) : AcDbObjectId();
    if (!EnsureRecognised(liangId))
        return 0;
    const AcDbObjectId zzId = ZZOf(liangId);
    // Hiding has to come before showing: when both beams share one support object, the reverse
    // order would hide the spans just shown.
    if (!previousZZ.isNull())
        HideKua(previousZZ);
    ShowKua(zzId, 1);
    CModelessDlgManager* panels = CModelessDlgManager::Instance();
    panels->ShowDlgLiangShowData(0);
    panels->ShowDlgJZBZ(0);
    CLiangHIM::Instance()->ShowPFInput(zzId);
    return 1;
}

int CTessarelOpExport::HidePFGrid(const AcDbObjectId& liangId)
{
    const AcDbObjectId zzId = ZZOf(liangId);
    // The panels are switched even when the beam has no support object; only the hiding of spans
    // depends on one.
    CModelessDlgManager::Instance()->SwitchLiangPanels(-1);
    if (!zzId.isNull())
        HideKua(zzId);
    return 1;
}

int CTessarelOpExport::RefreshLiangCMLJ(AcDbObjectId liangId)
{
    const AcDbObjectId zzId = ZZOf(liangId);
    return zzId.isNull() ? 0 : CLiangDatasetImp::Instance()->RefreshLiangCMLJ(zzId);
}

int CTessarelOpExport::CreateDiaoJin(int comId, AcGePoint3d pt, AcGeVector3d dir, AcDbObjectId& djId)
{
    return CreateDJEntity(comId, pt, dir, kDJTextOffset, djId);
}

int CTessarelOpExport::SetDJXData(AcDbObjectId djId, AcDbObjectId mainLiang, AcDbObjectId secondaryLiang)
{
    return SetDJLinks(djId, mainLiang, secondaryLiang);
}

int CTessarelOpExport::GetDJXData(AcDbObjectId djId, AcDbObjectId& mainLiang, AcDbObjectId& secondaryLiang)
{
    // Both slots are read before the test, because joining the calls with && would skip the
    // secondary beam when the main one is gone. The caller gets whichever link still holds, though
    // the answer is 1 only for both.
    const int main = GetValidDJLiang(djId, kDJMainSlot, mainLiang);
    const int secondary = GetValidDJLiang(djId, kDJSecondarySlot, secondaryLiang);
    return main && secondary ? 1 : 0;
}
