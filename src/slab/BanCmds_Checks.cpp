// Combining and copying slab bars, and the zone checks of slabs and raft slabs.
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AdsDefs.h"
#include "slab/BanCmds.h"
#include "slab/BanHIM.h"
#include "slab/BanLogic.h"
#include "slab/DlgCheckBanJin.h"
#include "slab/DlgFBanJinCheck.h"
#include "suite/arxbase/KvDrag.h"
#include "suite/kernel/EntScopes.h"

int CBanCmds::CombineBanJin(int banHostKey)
{
    AcDbObjectIdArray selected, kept;
    if (CBanHIM::Instance()->SelectStressedBars(banHostKey, selected) != RTNORM)
        return 1;
    CBanLogic::Instance()->CombineBanJin(selected, kept);
    // Only the bars that CombineBanJin puts into kept are aligned, not the whole selection.
    AlignNewBars(kept);
    return 1;
}

int CBanCmds::CopyBanJin(int banHostKey)
{
    AcDbObjectIdArray bars, clones;
    AcGePoint3d base;
    if (CBanHIM::Instance()->SelectBarsAndBasePoint(banHostKey, bars, base) != RTNORM)
        return 1;
    CBanLogic& logic = *CBanLogic::Instance();
    logic.CloneBanJin(bars, clones);
    // Set up before the loop but alive until the return, so the clones stay usable for each drag
    // and are given up when the command ends.
    KvCls::ent::CEraseEnt erase(clones);
    AcGePoint3d target;
    // Each accepted target makes one more set of copies. The base never moves, so offsets do not
    // add up: from base (1000, 0), target (4000, 500) gives (3000, 500) whatever was placed
    // before.
    while (CKvDrag::DbObjDragGen(clones, base, target) == RTNORM) {
        AcDbObjectIdArray newBars;
        logic.CopyBanJin(banHostKey, clones, target - base, newBars);
        AlignNewBars(newBars);
    }
    return 1;
}

int CBanCmds::CheckBanJinArea()
{
    // The bars are brought up to date before the panel reads them. The last argument is 0 for
    // slabs, and the raft check passes 1.
    CBanLogic::Instance()->UpdateAttachAllBanJin(acdbHostApplicationServices()->workingDatabase(), 0);
    CModelessDlgManager* panels = CModelessDlgManager::Instance();
    panels->ShowDlgCheckBanJin(1);
    // The panel is asked for again after showing, and a null answer skips the refresh.
    if (CDlgCheckBanJin* panel = panels->GetDlgCheckBanJin()) {
        panel->ResetChoices();
        panel->Refresh();
    }
    return 1;
}

int CBanCmds::CheckFBanJinArea()
{
    CBanLogic::Instance()->UpdateAttachAllBanJin(acdbHostApplicationServices()->workingDatabase(), 1);
    CModelessDlgManager* panels = CModelessDlgManager::Instance();
    panels->ShowDlgFBanJinCheck(1);
    if (CDlgFBanJinCheck* panel = panels->GetDlgFBanJinCheck())
        panel->Refresh();
    return 1;
}
