// The straight stressed bars along X, Y, both axes, a direction of two points, or parallel to a
// picked edge, in each picked slab or across runs of touching slabs as the generation-style
// panel says.
#include <vector>

#include "beam/panels/ModelessDlgManager.h"
#include "cad/AcDbPolyline.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Components.h"
#include "common/CurTransactionManager.h"
#include "slab/BanCmds.h"
#include "slab/BanHIM.h"
#include "slab/BanLogic.h"
#include "slab/BanLogic_Cut.h"
#include "slab/DlgBanStyle.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/BanJinEdgeMananger.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/UIFunction.h"

namespace {

constexpr int kBottomBars = 1101;
constexpr int kOrientX = 1, kOrientY = 2, kOrientXY = 7;

enum BGMode { kNoBuild = 0, kThrough = 1, kSameBGThrough = 2 };

// Why several picked slabs got nothing in mode 0: they join into one outline (so their
// elevations differ) or they do not touch.
void ShowWhyNotGrouped(const AcArray<AcDbObjectId>& slabs)
{
    AcDbObjectIdArray picked;
    picked.append(slabs);
    AcDbPolyline merged;
    UIFunction::KVMessageBox(slabcut::MergedOutline(picked, merged) ? L"存在标高不同，无法生成!" : L"板不相邻，不能跨板布钢筋!",
                             L"", 64);
}

// One pass over the picked slabs along the directions; ids gets the result id of each.
struct Pass {
    int kind = 0; // the host kind
    int comId = 0;
    int singleBan = 1;
    int bgMode = kNoBuild;
    bool byBG = false;   // group by elevation (X bottom bars) rather than by plane
    bool eachGroup = false; // both directions: every group until one refuses
};

// A pass of the kind with the panel's single-slab choice and mode, for the current component.
Pass PassFrom(int banHostKey, CDlgBanStyle& panel)
{
    Pass pass;
    pass.kind = banHostKey;
    pass.singleBan = panel.IsSingleBan();
    pass.bgMode = panel.GetBGMode();
    pass.comId = CommonLogic::GetCurComponentId();
    return pass;
}

void AddValid(const std::vector<AcDbObjectId>& ids, AcDbObjectIdArray& newBars)
{
    for (const AcDbObjectId& id : ids)
        if (id.isValid())
            newBars.append(id);
}

void BuildPassIds(const Pass& pass, const AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
                   std::vector<AcGeVector3d>& dirs, std::vector<AcDbObjectId>& ids)
{
    CBanLogic& logic = *CBanLogic::Instance();
    ids.assign(dirs.size(), AcDbObjectId());
    if (pass.singleBan) {
        // The point is given only where one slab is picked.
        if (slabs.length() == 1) {
            logic.BuildSLGJ_EachDir(pass.comId, slabs[0], point, 1, dirs, ids);
            return;
        }
        for (size_t d = 0; d < dirs.size(); ++d)
            for (int i = 0; i < slabs.length(); ++i)
                logic.BuildSLGJ(pass.comId, slabs[i], point, 0, dirs[d], ids[d]);
        return;
    }
    if (pass.bgMode == kThrough) {
        for (size_t d = 0; d < dirs.size(); ++d)
            logic.BuildSLGJ_MultiBan(pass.comId, slabs, point, 1, dirs[d], ids[d], 1);
        return;
    }
    AcDbObjectIdArray picked;
    picked.append(slabs);
    CArray<AcDbObjectIdArray> groups;
    const int grouped = pass.byBG ? logic.GroupBanByBG(pass.kind, picked, groups)
                                  : logic.GroupBanByPlane(pass.kind, picked, groups);
    if (pass.bgMode == kNoBuild && !grouped) {
        ShowWhyNotGrouped(slabs);
        return;
    }
    for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
        AcArray<AcDbObjectId> group;
        group.append(groups[g]);
        bool anyBuilt = false, anyRefused = false;
        for (size_t d = 0; d < dirs.size(); ++d) {
            const int built = logic.BuildSLGJ_MultiBan(pass.comId, group, point, 1, dirs[d], ids[d], 1);
            anyBuilt = anyBuilt || built;
            anyRefused = anyRefused || !built;
        }
        if (pass.eachGroup ? anyRefused : anyBuilt)
            break;
    }
}

// The pass's bars, the valid ones added to newBars.
void BuildPass(const Pass& pass, const AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
               std::vector<AcGeVector3d>& dirs, AcDbObjectIdArray& newBars)
{
    std::vector<AcDbObjectId> ids;
    BuildPassIds(pass, slabs, point, dirs, ids);
    AddValid(ids, newBars);
}

void Finish(const AcDbObjectIdArray& newBars)
{
    CBanCmds::RefreshNewKBFJ(newBars);
    CBanCmds::AlignNewBars(newBars);
    CModelessDlgManager::Instance()->ShowDlgBanStyle(0);
    RepaintCurDocument();
}

// Shows the generation-style panel, lets each pick build its bars until a pick is cancelled, and
// finishes the new bars together.
template <class BuildFromPick> int BuildUntilCancelled(int banHostKey, BuildFromPick buildFromPick)
{
    CModelessDlgManager* panels = CModelessDlgManager::Instance();
    panels->ShowDlgBanStyle(1);
    const CString prompt = CBanCmds::GetSelBanPrompt(banHostKey);
    CDlgBanStyle& panel = *panels->GetDlgBanStyle();
    AcDbObjectIdArray newBars;
    while (buildFromPick(prompt, panel, newBars)) {
    }
    Finish(newBars);
    return 1;
}

} // namespace

int CBanCmds::DrawSLGJ_X(int banHostKey)
{
    return DrawSLGJ_Axes(banHostKey, kOrientX);
}

int CBanCmds::DrawSLGJ_Y(int banHostKey)
{
    return DrawSLGJ_Axes(banHostKey, kOrientY);
}

int CBanCmds::DrawSLGJ_XY(int banHostKey)
{
    return DrawSLGJ_Axes(banHostKey, kOrientXY);
}

int CBanCmds::DrawSLGJ_Axes(int banHostKey, int orientation)
{
    const int comType = CSLComponentManager::Instance()->GetCurComType();
    const CBanJinEdgeMananger edges(comType, orientation);
    return BuildUntilCancelled(banHostKey, [&](const CString& prompt, CDlgBanStyle& panel, AcDbObjectIdArray& newBars) {
        AcArray<AcDbObjectId> slabs;
        AcGePoint3d point;
        if (CBanHIM::Instance()->GetBanAndPoint(banHostKey, prompt, slabs, point) != RTNORM)
            return false;
        Pass pass = PassFrom(banHostKey, panel);
        pass.byBG = orientation == kOrientX && comType == kBottomBars;
        pass.eachGroup = orientation == kOrientXY;
        std::vector<AcGeVector3d> dirs;
        if (orientation & kOrientX)
            dirs.push_back(AcGeVector3d::kXAxis);
        if (orientation & kOrientY)
            dirs.push_back(AcGeVector3d::kYAxis);
        BuildPass(pass, slabs, point, dirs, newBars);
        return true;
    });
}

int CBanCmds::DrawSLGJ_Parallel(int banHostKey)
{
    const int comType = CSLComponentManager::Instance()->GetCurComType();
    CBanLogic& logic = *CBanLogic::Instance();
    return BuildUntilCancelled(banHostKey, [&](const CString& prompt, CDlgBanStyle& panel, AcDbObjectIdArray& newBars) {
        AcArray<AcDbObjectId> slabs;
        AcGePoint3d point;
        CGeBorder edge;
        if (CBanHIM::Instance()->GetBanAndParallelEdge(banHostKey, prompt, slabs, point, edge) != RTNORM)
            return false;
        AcDbObjectId id;
        const int mode = panel.GetBGMode();
        if (panel.IsSingleBan()) {
            logic.BuildArcSLGJ(slabs[0], point, 1, edge, id);
        } else if (mode == kThrough) {
            logic.BuildArcSLGJ_MultiBan(slabs, point, 1, edge, id);
        } else {
            AcDbObjectIdArray picked;
            picked.append(slabs);
            CArray<AcDbObjectIdArray> groups;
            const int grouped = comType == kBottomBars ? logic.GroupBanByBG(banHostKey, picked, groups)
                                                       : logic.GroupBanByPlane(banHostKey, picked, groups);
            if (mode == kNoBuild && !grouped) {
                ShowWhyNotGrouped(slabs);
                return true;
            }
            for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
                AcArray<AcDbObjectId> group;
                group.append(groups[g]);
                if (logic.BuildArcSLGJ_MultiBan(group, point, 1, edge, id))
                    break;
            }
        }
        if (id.isValid())
            newBars.append(id);
        return true;
    });
}

int CBanCmds::DrawSLGJ_Free(int banHostKey)
{
    return BuildUntilCancelled(banHostKey, [&](const CString& prompt, CDlgBanStyle& panel, AcDbObjectIdArray& newBars) {
        AcArray<AcDbObjectId> slabs;
        AcGePoint3d point;
        AcGeVector3d direction;
        if (CBanHIM::Instance()->GetBanAndDirection(banHostKey, prompt, slabs, point, direction) != RTNORM)
            return false;
        Pass pass = PassFrom(banHostKey, panel);
        // One slab takes the drawn line; several go by plane with the panel's mode.
        pass.singleBan = slabs.length() == 1;
        std::vector<AcGeVector3d> dirs = {direction};
        BuildPass(pass, slabs, point, dirs, newBars);
        return true;
    });
}
