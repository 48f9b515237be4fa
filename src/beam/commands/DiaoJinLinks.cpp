// The links of hanger bars to the beams they join, and the making of a hanger bar.
#include "beam/commands/DiaoJinLinks.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "cad/AcDbObject.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "common/CommonLogic_Borders.h"
#include "common/CommonLogic_Components.h"
#include "common/KvAcDbOpenAction.h"
#include "mfc/CString.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"

namespace {

// Made once: every bar made reads or writes three records by these names.
const CString kDJModel = L"DJOfGjModel";
const CString kLiangModel = L"LiangOfGjModel";
constexpr const wchar_t* kSource = L"AutoBuildDiaoJin";
// A beam lies along a bar when its tangent is parallel to the bar's X direction within this.
constexpr double kAlongTol = 0.08726646259971647; // 5 degrees
// The label of a bar on a beam stands this far beyond the beam's side.
constexpr double kTextBeyondSide = 200.0;
constexpr double kDefaultLiangWidth = 250.0;

AcDbObjectIdArray LiveIds(const AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray live;
    for (int i = 0; i < ids.length(); ++i)
        if (KvFun::ent::IsObjectValid(ids[i]) && !live.contains(ids[i]))
            live.append(ids[i]);
    return live;
}

// Rewrites one list of the beam's record, its live ids changed; the other slots stay as they
// are. The slot is rewritten in one read of the record, without the slots' map a full load makes:
// every bar made rewrites two beams' lists.
template <class Change>
Acad::ErrorStatus RewriteLiangSlot(AcDbObjectId liangId, int slot, Change change)
{
    return KVData_Im::CDataOP::UpdateObjIdArr(kLiangModel, KvFun::ent::GetDbFromId(liangId), liangId, slot,
                                              [&change](AcDbObjectIdArray& ids) {
                                                  ids = LiveIds(ids);
                                                  change(ids);
                                              });
}

bool IsLiang(AcDbObjectId id)
{
    return KvFun::ent::IsKindOf(id, CKvAcLiang::desc()) == 1;
}

// A border kept by the caller is the one GetBorderTanVctAt(id, pt) reads, where the beam has
// one; a null one (no border) is read afresh.
bool LiesAlong(AcDbObjectId liangId, const AcGePoint3d& pt, const AcGeVector3d& vctX, const BeamBorders& borders)
{
    const CGeBorder* kept = borders ? borders(liangId) : nullptr;
    const AcGeVector3d tangent = kept && !kept->IsNull() ? CommonLogic::GetBorderTanVctAt(*kept, pt)
                                                         : CommonLogic::GetBorderTanVctAt(liangId, pt);
    return kvcommon::IsParallel(tangent, vctX, kAlongTol);
}

} // namespace

Acad::ErrorStatus SetDJLiang(AcDbObjectId djId, int slot, AcDbObjectId liangId)
{
    KVData_Im::CDataOP data(kDJModel, KvFun::ent::GetDbFromId(djId));
    data.GetDataFromObj(djId);
    data.SetObjId(slot, liangId);
    return data.SetDataToObj(djId);
}

int GetDJLiang(AcDbObjectId djId, int slot, AcDbObjectId& liangId)
{
    KVData_Im::CDataOP::GetObjIdsFromObj(kDJModel, KvFun::ent::GetDbFromId(djId), djId, {{slot, &liangId}});
    return 0;
}

int GetValidDJLiang(AcDbObjectId djId, int slot, AcDbObjectId& liangId)
{
    GetDJLiang(djId, slot, liangId);
    if (KvFun::ent::IsObjectValid(liangId))
        return 1;
    liangId = AcDbObjectId();
    return 0;
}

namespace {

// The live bars of the beam's slots (each replaced), from one read of its record.
void ReadDJLists(AcDbObjectId liangId, std::initializer_list<std::pair<int, AcDbObjectIdArray*>> lists)
{
    for (const auto& [slot, ids] : lists)
        ids->removeAll();
    KVData_Im::CDataOP::GetObjIdArrsFromObj(kLiangModel, KvFun::ent::GetDbFromId(liangId), liangId, lists);
    for (const auto& [slot, ids] : lists)
        *ids = LiveIds(*ids);
}

} // namespace

int GetDJOfLiang(AcDbObjectId liangId, int slot, AcDbObjectIdArray& djIds)
{
    AcDbObjectIdArray stored;
    KVData_Im::CDataOP::GetObjIdArrFromObj(kLiangModel, KvFun::ent::GetDbFromId(liangId), liangId, slot, stored);
    djIds = LiveIds(stored);
    return 0;
}

Acad::ErrorStatus AddDJToLiang(AcDbObjectId liangId, int slot, AcDbObjectId djId)
{
    return RewriteLiangSlot(liangId, slot, [&](AcDbObjectIdArray& ids) {
        if (!ids.contains(djId))
            ids.append(djId);
    });
}

Acad::ErrorStatus RemoveDJFromLiang(AcDbObjectId liangId, int slot, AcDbObjectId djId)
{
    return RewriteLiangSlot(liangId, slot, [&](AcDbObjectIdArray& ids) { ids.remove(djId); });
}

int SetDJLinks(AcDbObjectId djId, AcDbObjectId mainLiang, AcDbObjectId secondaryLiang)
{
    if (SetDJLiang(djId, kDJMainSlot, mainLiang) != Acad::eOk)
        return 0;
    if (SetDJLiang(djId, kDJSecondarySlot, secondaryLiang) != Acad::eOk)
        return 0;
    AddDJToLiang(mainLiang, kDJMainSlot, djId);
    AddDJToLiang(secondaryLiang, kDJSecondarySlot, djId);
    return 1;
}

int GetDJLinks(AcDbObjectId djId, AcDbObjectId& mainLiang, AcDbObjectId& secondaryLiang)
{
    mainLiang = AcDbObjectId();
    secondaryLiang = AcDbObjectId();
    // One read of the bar's record for both slots (GetDJLiang once each).
    KVData_Im::CDataOP::GetObjIdsFromObj(kDJModel, KvFun::ent::GetDbFromId(djId), djId,
                                         {{kDJMainSlot, &mainLiang}, {kDJSecondarySlot, &secondaryLiang}});
    return 1;
}

int UpdateDJLinks(const AcDbObjectIdArray& djIds, const AcDbObjectIdArray& liangIds,
                  CommonLogic::IdValueMap<AcDbObjectIdArray>* carried, const BeamBorders& borders)
{
    std::vector<std::int64_t> sorted; // by the ids' values
    sorted.reserve(static_cast<std::size_t>(liangIds.length()));
    for (const AcDbObjectId& id : liangIds)
        sorted.push_back(id.asOldId());
    std::sort(sorted.begin(), sorted.end());
    const DJCandidates candidates{
        [&sorted](AcDbObjectId id) { return std::binary_search(sorted.begin(), sorted.end(), id.asOldId()); },
        [&liangIds]() -> const AcDbObjectIdArray& { return liangIds; }};
    if (!carried)
        return UpdateDJLinks(djIds, candidates, DJCarriedLists{}, borders);
    const DJCarriedLists lists{
        [carried](AcDbObjectId liangId, AcDbObjectIdArray&& ids) { (*carried)[liangId] = std::move(ids); },
        [carried](AcDbObjectId liangId) { carried->erase(liangId); }};
    return UpdateDJLinks(djIds, candidates, lists, borders);
}

int UpdateDJLinks(const AcDbObjectIdArray& djIds, const DJCandidates& candidates, const DJCarriedLists& carried,
                  const BeamBorders& borders)
{
    auto rewritten = [&carried](AcDbObjectId liangId) {
        if (carried.drop)
            carried.drop(liangId);
    };
    // Whether the bar lies on a beam is the kernel's answer about that beam alone, whatever
    // others are asked with it: links that hold are told by asking about the two linked beams,
    // and the whole list is searched only for a bar to be relinked.
    const auto& candidate = candidates.isCandidate;
    const auto& secondaryCandidate = candidates.isSecondaryCandidate ? candidates.isSecondaryCandidate : candidate;
    auto bothUnder = [&](AcDbObjectId djId, AcDbObjectId mainLiang, AcDbObjectId secondaryLiang) {
        if (!candidate(mainLiang) || !secondaryCandidate(secondaryLiang))
            return false;
        AcDbObjectIdArray linked, under;
        linked.append(mainLiang);
        linked.append(secondaryLiang);
        return SLPubFun::GetObjIn(djId, linked, under) == 2;
    };
    for (int i = 0; i < djIds.length(); ++i) {
        const AcDbObjectId djId = djIds[i];
        AcGePoint3d pt;
        AcGeVector3d vctX;
        {
            TKvAcDbOpenAcTion<CKvAcDiaoJin> open;
            CKvAcDiaoJin* bar = nullptr;
            if (open.Open(bar, djId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                continue;
            pt = bar->GetInsertPt();
            vctX = bar->GetVctX();
        }
        AcDbObjectId mainLiang, secondaryLiang;
        GetDJLinks(djId, mainLiang, secondaryLiang);

        const bool mainIsLiang = IsLiang(mainLiang);
        const bool secondaryIsLiang = IsLiang(secondaryLiang);
        if (mainIsLiang && secondaryIsLiang && bothUnder(djId, mainLiang, secondaryLiang) &&
            LiesAlong(mainLiang, pt, vctX, borders) && !LiesAlong(secondaryLiang, pt, vctX, borders)) {
            AcDbObjectIdArray carriedByMain, carriedBySecondary, held;
            GetDJOfLiang(mainLiang, kDJMainSlot, carriedByMain);
            // The secondary beam's record holds its own carried bars too: the build asks for them.
            ReadDJLists(secondaryLiang, {{kDJMainSlot, &carriedBySecondary}, {kDJSecondarySlot, &held}});
            const bool linked = carriedByMain.contains(djId) && held.contains(djId);
            if (carried.keep) {
                carried.keep(mainLiang, std::move(carriedByMain));
                carried.keep(secondaryLiang, std::move(carriedBySecondary));
            }
            if (linked)
                continue;
        }

        AcDbObjectIdArray under;
        SLPubFun::GetObjIn(djId, candidates.list(), under);
        if (mainIsLiang) {
            RemoveDJFromLiang(mainLiang, kDJMainSlot, djId);
            rewritten(mainLiang);
        }
        if (secondaryIsLiang)
            RemoveDJFromLiang(secondaryLiang, kDJSecondarySlot, djId);
        bool secondarySet = false;
        for (int k = 0; k < under.length(); ++k) {
            if (LiesAlong(under[k], pt, vctX, borders)) {
                SetDJLiang(djId, kDJMainSlot, under[k]);
                AddDJToLiang(under[k], kDJMainSlot, djId);
                rewritten(under[k]);
            } else if (!secondarySet) {
                secondarySet = true;
                SetDJLiang(djId, kDJSecondarySlot, under[k]);
                AddDJToLiang(under[k], kDJSecondarySlot, djId);
            }
        }
    }
    return djIds.length();
}

int CreateDJEntity(int comId, const AcGePoint3d& pt, const AcGeVector3d& vctX, double textOffset, AcDbObjectId& djId)
{
    return CreateDJEntity(CommonLogic::ComponentTexts::Of(comId), pt, vctX, textOffset, djId);
}

int CreateDJEntity(const CommonLogic::ComponentTexts& component, const AcGePoint3d& pt, const AcGeVector3d& vctX,
                   double textOffset, AcDbObjectId& djId)
{
    auto* bar = new CKvAcDiaoJin;
    if (!bar->SetComId(component.comId)) {
        delete bar;
        return 0;
    }
    bar->SetInsertPt(pt);
    bar->SetVctX(vctX);
    component.ApplyTo(*bar);
    bar->InitTextPosition(textOffset);
    const int appended = SLPubFun::AppendToDb(bar, djId);
    if (!appended)
        delete bar;
    return appended;
}

int CreateDJOnLiang(int comId, const AcGePoint3d& pt, const AcGeVector3d& vctX, AcDbObjectId mainLiang,
                    AcDbObjectId secondaryLiang, AcDbObjectId& djId)
{
    return CreateDJOnLiang(CommonLogic::ComponentTexts::Of(comId), pt, vctX, mainLiang, secondaryLiang, djId);
}

int CreateDJOnLiang(const CommonLogic::ComponentTexts& component, const AcGePoint3d& pt, const AcGeVector3d& vctX,
                    AcDbObjectId mainLiang, AcDbObjectId secondaryLiang, AcDbObjectId& djId)
{
    double width = 0.0;
    if (!ComAct::GetWidth(mainLiang, width) || width <= 0.0)
        width = kDefaultLiangWidth;
    const int created = CreateDJEntity(component, pt, vctX, width / 2.0 + kTextBeyondSide, djId);
    if (created) {
        // Both beams in one write of the new bar's record: what SetDJLiang twice leaves. A bar
        // made just now carries no record, so there is none to read first.
        KVData_Im::CDataOP data(kDJModel, KvFun::ent::GetDbFromId(djId));
        data.SetObjId(kDJMainSlot, mainLiang);
        data.SetObjId(kDJSecondarySlot, secondaryLiang);
        data.SetDataToObj(djId);
        AddDJToLiang(mainLiang, kDJMainSlot, djId);
        AddDJToLiang(secondaryLiang, kDJSecondarySlot, djId);
    }
    return created;
}
