// Chairs over picked slabs, and U-shaped raft edge bars along a drawn polyline or picked edges.
#include "cad/AdsDefs.h"
#include "cad/AcDbHostApplicationServices.h"
#include "common/OperationKeys.h"
#include "slab/BanCmds.h"
#include "slab/BanEdgeCopies.h"
#include "slab/BanHIM.h"
#include "slab/BanLogic.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/EntScopes.h"
#include "suite/kernel/UndoGroup.h"

namespace {

// Chairs in the picked slabs or raft slabs of the kind: one over a lone slab at the point, else
// one in each slab.
int DrawChairs(int kind)
{
    CBanHIM& him = *CBanHIM::Instance();
    CBanLogic& logic = *CBanLogic::Instance();
    const CString prompt = CBanCmds::GetSelBanPrompt(kind);
    for (;;) {
        // New lists in each round keep the slabs of one pick out of the next.
        AcArray<AcDbObjectId> slabs, ids;
        AcGePoint3d point;
        int single = 0;
        if (him.GetBanForCJ(kind, prompt, slabs, point, single) != RTNORM)
            break;
        AcDbObjectId id;
        // A single pick with no slab makes nothing: the first test guards slabs[0], and the second
        // branch is only for picks that are not single.
        if (single && !slabs.isEmpty())
            kind == EOp_Ban ? logic.CreateCJ(slabs[0], point, id) : logic.CreateFBCJ(slabs[0], point, id);
        else if (!single)
            kind == EOp_Ban ? logic.CreateCJOnBans(slabs, ids) : logic.CreateFBCJOnBans(slabs, ids);
    }
    return 1;
}

} // namespace

// Runs on each way out of the edge command, a cancelled pick included. Locals go in reverse order,
// so erase is destroyed while noUndo is still in force.
CBanEdgeCopies::~CBanEdgeCopies()
{
    CDisableUndo noUndo(acdbHostApplicationServices()->workingDatabase());
    KvCls::ent::CEraseEnt erase(ids);
}

int CBanCmds::DrawCJ()
{
    return DrawChairs(EOp_Ban);
}

int CBanCmds::DrawFBCJ()
{
    return DrawChairs(EOp_FaBan);
}

int CBanCmds::DrawUXFBJ()
{
    AcDbObjectId drawn;
    if (CBanHIM::Instance()->DrawPline(drawn) != RTNORM)
        return 1;
    KvCls::ent::CEraseEnt erase;
    erase.Add(drawn);
    CArray<CGeBorder> segments;
    // The drawn polyline serves only as a guide: it is split into segments, and each segment gets
    // its own bar.
    KvFun::GetBorderFrom(drawn, segments);
    AcDbObjectIdArray newBars;
    for (INT_PTR i = 0; i < segments.GetSize(); ++i) {
        AcDbObjectId id;
        // A bar counts as made only when the call succeeds and the id is valid; a failed segment
        // is left out and the others still get theirs.
        if (CBanLogic::Instance()->CreateUXFBJ(segments[i], id) && id.isValid())
            newBars.append(id);
    }
    AlignNewBars(newBars);
    return 1;
}

int CBanCmds::DrawUXFBJ_Edge()
{
    // Declared before the pick, so the copies are cleaned up even when the pick is cancelled, and
    // they outlast the loop that reads the edges.
    CBanEdgeCopies copies;
    AcDbObjectIdArray picked;
    if (CBanHIM::Instance()->SelectBanEdges(EOp_FaBan, picked, copies.ids) != RTNORM)
        return 1;
    AcDbObjectIdArray newBars;
    for (const AcDbObjectId& edge : picked) {
        AcDbObjectId id;
        if (CBanLogic::Instance()->CreateUXFBJ(CGeLineOpr::Instance()->CreateBorder(edge), id) && id.isValid())
            newBars.append(id);
    }
    AlignNewBars(newBars);
    return 1;
}
