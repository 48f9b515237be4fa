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

} // namespace

int CBanCmds::DrawFSJ_Free(int banHostKey)
{
    CModelessDlgManager* panels = CModelessDlgManager::Instance();
    panels->GetDlgBanStyle()->SetSingleBan(1);
    const CString prompt = GetSelBanPrompt(banHostKey);
    AcDbObjectIdArray newBars;
    for (;;) {
        AcArray<AcDbObjectId> slabs;
        AcGePoint3d point, centre;
        double radius = 0.0;
        if (CBanHIM::Instance()->GetBanCenterRadius(banHostKey, prompt, slabs, point, centre, radius) != RTNORM)
            break;
        const AcDbObjectId id = BuildRadial(slabs, point, centre, radius, kFree, AcGePoint3d(0, 0, 0));
        if (id.isValid())
            newBars.append(id);
    }
    AlignNewBars(newBars);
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
    const CString prompt = GetSelBanPrompt(banHostKey);
    AcDbObjectIdArray newBars;
    for (;;) {
        AcArray<AcDbObjectId> slabs;
        AcGePoint3d point, centre;
        double radius = 0.0;
        CGeBorder edge;
        if (CBanHIM::Instance()->GetBanAndArcEdge(banHostKey, prompt, slabs, point, centre, radius, edge) != RTNORM)
            break;
        const AcDbObjectId id = BuildRadial(slabs, point, centre, radius, kAlongArcEdge, edge.GetPointLCent());
        if (id.isValid())
            newBars.append(id);
    }
    AlignNewBars(newBars);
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
