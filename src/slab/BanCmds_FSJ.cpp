// The radial bars: drawn from a centre and radius, along an arc edge, or fanned out at a corner.
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Components.h"
#include "common/OperationKeys.h"
#include "slab/BanCmds.h"
#include "slab/BanHIM.h"
#include "slab/BanLogic.h"
#include "slab/DlgBanStyle.h"
#include "suite/arxbase/KvDisplayTools.h"
#include "suite/geometry/GeBorder.h"
#include "suite/ui/UIFunction.h"

namespace {

enum RadialMode { kFree = 0, kAlongArcEdge = 1 };

// One radial bar through the point, pointing away from the centre, in one slab or across all;
// marked radial with its record. Answers the bar, null when none was made.
AcDbObjectId BuildRadial(const AcArray<AcDbObjectId>& slabs, AcGePoint3d& point, const AcGePoint3d& centre,
                         double radius, int mode, const AcGePoint3d& edgePoint)
{
    CBanLogic& logic = *CBanLogic::Instance();
    const int comId = CommonLogic::GetCurComponentId();
    AcGeVector3d direction = (point - centre).normal();
    AcDbObjectId id;
    if (slabs.length() == 1)
        logic.BuildSLGJ(comId, slabs[0], point, 1, direction, id);
    else
        logic.BuildSLGJ_MultiBan(comId, slabs, point, 1, direction, id, 1);
    if (!id.isValid())
        return AcDbObjectId();
    logic.SetFSJ(id, 1);
    logic.SetFSJXData(id, mode, centre, radius, edgePoint);
    return id;
}

// What a radial pick gives: the slabs, the point, the circle and, along an arc edge, the edge's
// point.
struct RadialPick {
    AcArray<AcDbObjectId> slabs;
    AcGePoint3d point, centre;
    double radius = 0.0;
    AcGePoint3d edgePoint;
};

// Builds a radial bar from each pick until a pick is cancelled, then aligns the new bars.
template <class Pick> void BuildRadialFromPicks(int banHostKey, int mode, Pick pick)
{
    const CString prompt = CBanCmds::GetSelBanPrompt(banHostKey);
    AcDbObjectIdArray newBars;
    for (;;) {
        RadialPick picked;
        if (pick(prompt, picked) != RTNORM)
            break;
        const AcDbObjectId id =
            BuildRadial(picked.slabs, picked.point, picked.centre, picked.radius, mode, picked.edgePoint);
        if (id.isValid())
            newBars.append(id);
    }
    CBanCmds::AlignNewBars(newBars);
}

} // namespace

int CBanCmds::DrawFSJ_Free(int banHostKey)
{
    CModelessDlgManager* panels = CModelessDlgManager::Instance();
    panels->GetDlgBanStyle()->SetSingleBan(1);
    BuildRadialFromPicks(banHostKey, kFree, [banHostKey](const CString& prompt, RadialPick& pick) {
        return CBanHIM::Instance()->GetBanCenterRadius(banHostKey, prompt, pick.slabs, pick.point, pick.centre,
                                                      pick.radius);
    });
    panels->ShowDlgBanStyle(0);
    return 1;
}

int CBanCmds::DrawFSJ_Auto(int banHostKey)
{
    CKvLayerManager layers;
    if (banHostKey == EOp_FaBan) {
        CArray<int> shown;
        shown.Add(507);
        for (int type = 1201; type <= 1208; ++type)
            shown.Add(type);
        layers.ShowLayersOnly(shown);
    }
    BuildRadialFromPicks(banHostKey, kAlongArcEdge, [banHostKey](const CString& prompt, RadialPick& pick) {
        CGeBorder edge;
        const int status = CBanHIM::Instance()->GetBanAndArcEdge(banHostKey, prompt, pick.slabs, pick.point,
                                                                 pick.centre, pick.radius, edge);
        if (status == RTNORM)
            pick.edgePoint = edge.GetPointLCent();
        return status;
    });
    return 1;
}

int CBanCmds::DrawFSJ_Corner(int banHostKey)
{
    CBanHIM& him = *CBanHIM::Instance();
    for (;;) {
        CGeBorder line;
        AcDbObjectId slab, id;
        int count = 0;
        double angle = 0.0;
        if (him.GetCornerFSJInput(banHostKey, line, slab, count, angle) != RTNORM)
            break;
        if (count <= 0) {
            UIFunction::KVMessageBox(L"钢筋数量为0!", L"", 48);
            continue;
        }
        CBanLogic::Instance()->CreateCornerFSJ(line, count, slab, angle, id);
    }
    CModelessDlgManager::Instance()->ShowDlgBanStyle(0);
    return 1;
}
