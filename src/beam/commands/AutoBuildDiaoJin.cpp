// GENDJ's builder: the options, the beam sets and the passes over pairs of beam kinds.
#include "beam/commands/AutoBuildDiaoJin.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

#include "beam/commands/DlgDJ.h"
#include "beam/commands/LiangHIMOps.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Borders.h"
#include "common/CommonLogic_Components.h"
#include "common/ComponentAttributes.h"
#include "common/ComponentTypes.h"
#include "common/ModuleResource.h"
#include "common/OperationKeys.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"

namespace {

// The beam kinds GENDJ works on: the selection's filter and the beams whose links are refreshed.
const int kDJLiangTypes[] = {ComType_KJL, ComType_CL, ComType_JCL, ComType_DKL, ComType_JCLL};

// The kinds, first the given one: a beam is of one of them whatever their order.
AcArray<int> DJLiangTypes(int first = ComType_KJL)
{
    AcArray<int> types;
    types.append(first);
    for (int type : kDJLiangTypes)
        if (type != first)
            types.append(type);
    return types;
}

// Set names of the passes: component types, and the two kinds of foundation beam.
enum { kSetJCZL = 131, kSetJCCL = 132 };

struct Pass {
    int mainSet;
    int otherSet;
    int rule;
};
struct OptionPasses {
    int bit;
    Pass passes[2];
    int count;
};
const OptionPasses kOptionPasses[] = {
    {0x01, {{ComType_KJL, ComType_CL, CAutoBuildDiaoJin::kMainSetCarries}, {kSetJCZL, kSetJCCL, CAutoBuildDiaoJin::kMainSetCarries}}, 2},
    {0x02, {{ComType_CL, ComType_CL, CAutoBuildDiaoJin::kHigherCarries}, {kSetJCCL, kSetJCCL, CAutoBuildDiaoJin::kHigherCarries}}, 2},
    {0x04, {{ComType_KJL, ComType_KJL, CAutoBuildDiaoJin::kHigherCarries}, {kSetJCZL, kSetJCZL, CAutoBuildDiaoJin::kHigherCarries}}, 2},
    {0x08, {{ComType_DKL, ComType_DKL, CAutoBuildDiaoJin::kHigherCarries}, {}}, 1},
    {0x10, {{ComType_JCLL, ComType_JCLL, CAutoBuildDiaoJin::kHigherCarries}, {}}, 1},
    {0x20, {{ComType_DKL, ComType_CL, CAutoBuildDiaoJin::kMainSetCarries}, {}}, 1},
};
// Option bit 0x40: constructional columns do not stop a bar.
constexpr int kGZZDoNotBlock = 0x40;

CString ComponentKind(AcDbObjectId id)
{
    int comId = -1;
    CString kind;
    if (SLPubFun::GetComIdFromObjId(id, comId))
        CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strcomponenttype, kind);
    return kind;
}

} // namespace

CAutoBuildDiaoJin::CAutoBuildDiaoJin()
{
    Clear();
}

void CAutoBuildDiaoJin::Clear()
{
    m_nFlags = 0;
    m_nBuildBoth = 0;
    m_arrLiang.removeAll();
    m_arrZhu.removeAll();
    m_arrQiang.removeAll();
}

int CAutoBuildDiaoJin::Run()
{
    if (!Prepare())
        return 0;
    return Build();
}

int CAutoBuildDiaoJin::Prepare()
{
    CModuleResourceScope resources;
    CDlgDJ dialog;
    if (dialog.DoModal() != IDOK)
        return 0;
    m_nFlags = dialog.GetDJFlags();
    m_nBuildBoth = dialog.IsBuildBoth();
    CGjSelBase selection;
    if (CGjOp* beams = LiangHIMOps::OfKey(EOp_Liang))
        selection.SetGjOp(beams);
    selection.SetFilterComTypeArr(DJLiangTypes());
    selection.SetSelPromp(L"\n请选择梁:");
    if (selection.DoUserMultiSel() != RTNORM)
        return 0;
    m_arrLiang.removeAll();
    selection.GetSelIdArr(m_arrLiang);
    return 1;
}

void CAutoBuildDiaoJin::ForgetFloor()
{
    m_beams.Reset(0);
    m_secondaries.clear();
    m_mains.clear();
    m_carried.clear();
    m_setBeams.clear();
    m_carriedRead.clear();
    for (Blocking& blocking : m_blocking) {
        blocking.outlines.clear();
        blocking.extents.reset();
    }
}

int CAutoBuildDiaoJin::Build()
{
    ForgetFloor();
    m_beams.Reset(static_cast<std::size_t>(m_arrLiang.length()));
    m_arrZhu.removeAll();
    m_arrQiang.removeAll();
    SLPubFun::GetObjsOfKey(EOp_Zhu, m_arrZhu);
    SLPubFun::GetObjsOfKey(EOp_Qiang, m_arrQiang);
    FollowKeptFloor();
    if (CSLComponentManager::Instance()->GetCurComID() == -1)
        return 0;

    // One look at each beam's component type files it under its kind (FilterIdsByComType's
    // answer for each kind, in the selection's order).
    std::map<int, AcDbObjectIdArray> sets;
    for (int type : kDJLiangTypes)
        sets[type];
    for (int i = 0; i < m_arrLiang.length(); ++i) {
        CGjOp* op = SLPubFun::GetGJOpSuitable(m_arrLiang[i]);
        int type = 0;
        if (!op || !op->GetComType(m_arrLiang[i], type))
            continue;
        if (std::find(std::begin(kDJLiangTypes), std::end(kDJLiangTypes), type) != std::end(kDJLiangTypes))
            sets[type].append(m_arrLiang[i]);
    }
    for (int i = 0; i < sets[ComType_JCL].length(); ++i) {
        const AcDbObjectId id = sets[ComType_JCL][i];
        const CString kind = ComponentKind(id);
        if (kind == kComponentTypeMainJCL)
            sets[kSetJCZL].append(id);
        else if (kind == kComponentTypeSecondaryJCL)
            sets[kSetJCCL].append(id);
    }
    const int gzzBlocks = (m_nFlags & kGZZDoNotBlock) ? 0 : 1;
    // The passes the options ask for that have beams on both sides.
    auto eachPass = [&](auto&& visit) {
        for (const OptionPasses& option : kOptionPasses) {
            if (!(m_nFlags & option.bit))
                continue;
            for (int p = 0; p < option.count; ++p) {
                const Pass& pass = option.passes[p];
                if (!sets[pass.mainSet].isEmpty() && !sets[pass.otherSet].isEmpty())
                    visit(pass);
            }
        }
    };

    AcDbObjectIdArray oldBars;
    SLPubFun::GetObjsOfKey(CKvAcDiaoJin::desc(), oldBars);
    if (!oldBars.isEmpty()) { // the beams matter only to bars already there
        // The sets' facts brought in step first give the centre lines of the beams whose stamps
        // stand, which the link refresh reads; the passes find them checked.
        eachPass([&](const Pass& pass) {
            const bool withHeight = pass.rule == kHigherCarries;
            FactsOfSet(pass.mainSet, sets[pass.mainSet], BeamsOfSet(pass.mainSet, sets[pass.mainSet]), withHeight);
            if (pass.otherSet != pass.mainSet)
                FactsOfSet(pass.otherSet, sets[pass.otherSet], BeamsOfSet(pass.otherSet, sets[pass.otherSet]),
                           withHeight);
        });
        // The beams of the kinds are told one by one, and listed only for a bar to be relinked.
        // Most bars hang from a frame beam and carry a secondary one: each link asks its own
        // kind first, so that the kind's set answers at once.
        const AcArray<int> types = DJLiangTypes(), secondaryTypes = DJLiangTypes(ComType_CL);
        AcDbObjectIdArray allLiang;
        bool listed = false;
        const DJCandidates candidates{[&types](AcDbObjectId id) { return SLPubFun::IsOfComtype(id, types); },
                                      [&]() -> const AcDbObjectIdArray& {
                                          if (!listed) {
                                              listed = true;
                                              SLPubFun::GetObjsOfComtype(types, allLiang);
                                          }
                                          return allLiang;
                                      },
                                      [&secondaryTypes](AcDbObjectId id) { return SLPubFun::IsOfComtype(id, secondaryTypes); }};
        // The beams' centre lines read there are the ones the passes read after.
        const DJCarriedLists carried{[this](AcDbObjectId liang, AcDbObjectIdArray&& ids) {
                                         BeamOf(liang).carriedRead = static_cast<int>(m_carriedRead.size());
                                         m_carriedRead.push_back(std::move(ids));
                                     },
                                     [this](AcDbObjectId liang) { BeamOf(liang).carriedRead = -1; }};
        UpdateDJLinks(oldBars, candidates, carried,
                      [this](AcDbObjectId liang) -> const CGeBorder* { return &BorderOf(liang); });
    }

    // Several passes search one set: its extents are indexed once. The passes make bars and
    // write the beams' bar lists, which leaves every beam where it was.
    std::map<int, SetIndex> indexes;
    AcDbObjectIdArray newBars;
    eachPass([&](const Pass& pass) {
        BuildHangerBarsForPair(m_nBuildBoth, {pass.mainSet, pass.otherSet}, sets[pass.mainSet], sets[pass.otherSet],
                               indexes[pass.otherSet], pass.rule, gzzBlocks, newBars);
    });
    if (!oldBars.isEmpty()) // no bar before: none repeats one
        RemoveDJRepeatedByOld(oldBars, newBars, 1);
    RemoveDJRepeatedAmongNew(newBars, 1);
    ForgetFloor();
    return 1;
}

void CAutoBuildDiaoJin::BuildHangerBarsForPair(int buildBoth, std::pair<int, int> pass,
                                               const AcDbObjectIdArray& mainSet, const AcDbObjectIdArray& otherSet,
                                               SetIndex& others, int rule, int gzzBlocks, AcDbObjectIdArray& newBars)
{
    CArray<PosInfo> crossings, ends;
    NearPairs& near = FindNearPairs(buildBoth, pass, mainSet, otherSet, others, rule);
    FindCrossingDJPos(near, gzzBlocks, crossings);
    FindEndDJPos(near, gzzBlocks, crossings, ends);
    CArray<PosInfo> merged;
    merged.Append(crossings);
    merged.Append(ends);
    RemoveRepeatedDJPos(merged);

    const CommonLogic::ComponentTexts component = CommonLogic::ComponentTexts::Of(CommonLogic::GetCurComponentId());
    for (int i = 0; i < merged.GetSize(); ++i) {
        const PosInfo& pos = merged[i];
        // Every candidate left passed IsDJBGOverlap, and bars leave the beams' elevations alone.
        const AcGeVector3d vctX = CommonLogic::GetBorderTanVctAt(BorderOf(pos.mainLiang), pos.pt);
        AcDbObjectId djId;
        const int created = CreateDJOnLiang(component, pos.pt, vctX, pos.mainLiang, pos.secondaryLiang, djId);
        Beam& main = BeamOf(pos.mainLiang); // the bar joins the beam's list
        main.hasCarried = false;
        if (main.carried)
            main.carried->clear();
        main.carriedRead = -1;
        if (created)
            newBars.append(djId);
    }
}
