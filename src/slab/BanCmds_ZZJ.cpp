// Support bars and floor-board bands along drawn lines and rectangles, on picked walls and
// beams, and on picked slab edges.
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AdsDefs.h"
#include "common/OperationKeys.h"
#include "slab/BanCmds.h"
#include "slab/BanEdgeCopies.h"
#include "slab/BanHIM.h"
#include "slab/BanLogic.h"
#include "suite/kernel/EntScopes.h"

namespace {

using DrawnBuild = int (CBanLogic::*)(AcDbObjectId);
using PickedBuild = int (CBanLogic::*)(AcArray<AcDbObjectId>&);

// One bar line a pass, drawn and erased again after the pass; the loop ends when the input or
// the build does not answer RTNORM.
void AlongDrawn(int (CBanHIM::*draw)(AcDbObjectId&), DrawnBuild build)
{
    for (;;) {
        AcDbObjectId drawn;
        if ((CBanHIM::Instance()->*draw)(drawn) != RTNORM)
            break;
        KvCls::ent::CEraseEnt erase;
        erase.Add(drawn);
        if ((CBanLogic::Instance()->*build)(drawn) != RTNORM)
            break;
    }
}

void OnPicked(int (CBanHIM::*select)(AcDbObjectIdArray&), PickedBuild build)
{
    for (;;) {
        AcDbObjectIdArray picked;
        if ((CBanHIM::Instance()->*select)(picked) != RTNORM)
            break;
        if ((CBanLogic::Instance()->*build)(picked) != RTNORM)
            break;
    }
}

// One pick of slab edges; the edge copies go whatever it answered.
void OnEdges(int kind, PickedBuild build)
{
    CBanEdgeCopies copies;
    AcDbObjectIdArray picked;
    if (CBanHIM::Instance()->SelectBanEdges(kind, picked, copies.ids) == RTNORM)
        (CBanLogic::Instance()->*build)(picked);
}

// The floor-board band commands show the alignment panel while they run.
class AlignmentPanelShown {
public:
    AlignmentPanelShown() { CModelessDlgManager::Instance()->ShowDlgDrawInfo(1); }
    ~AlignmentPanelShown() { CModelessDlgManager::Instance()->ShowDlgDrawInfo(0); }
    AlignmentPanelShown(const AlignmentPanelShown&) = delete;
    AlignmentPanelShown& operator=(const AlignmentPanelShown&) = delete;
};

} // namespace

int CBanCmds::ADZZJ()
{
    AlongDrawn(&CBanHIM::DrawPline, &CBanLogic::BuildZZJAlongPline);
    return 1;
}

int CBanCmds::BZZJBW()
{
    OnPicked(&CBanHIM::SelectQiang, &CBanLogic::BuildZZJOnWalls);
    return 1;
}

int CBanCmds::BZZJBL()
{
    OnPicked(&CBanHIM::SelectLiang, &CBanLogic::BuildZZJOnBeams);
    return 1;
}

int CBanCmds::BZZJBB()
{
    OnEdges(EOp_Ban, &CBanLogic::BuildZZJOnEdges);
    return 1;
}

int CBanCmds::FB_BZZJBB()
{
    OnEdges(EOp_FaBan, &CBanLogic::BuildZZJOnEdges);
    return 1;
}

int CBanCmds::ADLCBD()
{
    AlignmentPanelShown panel;
    AlongDrawn(&CBanHIM::DrawPline, &CBanLogic::BuildLCBDAlongPline);
    return 1;
}

int CBanCmds::RDLCBD()
{
    AlignmentPanelShown panel;
    AlongDrawn(&CBanHIM::DrawRect, &CBanLogic::BuildLCBDAlongPline);
    return 1;
}

int CBanCmds::BLCBDBB()
{
    AlignmentPanelShown panel;
    OnEdges(EOp_Ban, &CBanLogic::BuildLCBDOnEdges);
    return 1;
}

int CBanCmds::FB_BLCBDBB()
{
    AlignmentPanelShown panel;
    OnEdges(EOp_FaBan, &CBanLogic::BuildLCBDOnEdges);
    return 1;
}
