// Drawn input of the slab commands: open and closed polylines and rectangles.
#include "slab/BanHIM.h"

#include "cad/AdsDefs.h"
#include "cad/AcDbPolyline.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/DrawPLine.h"
#include "suite/ui/UIFunction.h"

namespace {

// An object that cannot be opened counts as not crossing. The polyline is closed again before
// returning, so the caller can erase it afterwards.
bool CrossesItself(AcDbObjectId id)
{
    AcDbPolyline* poly = nullptr;
    if (acdbOpenObject(poly, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool crosses = KvPoly::IsSelfIntersect(*poly);
    poly->close();
    return crosses;
}

} // namespace

int CBanHIM::DrawPline(AcDbObjectId& id)
{
    // Self-crossing is switched off before the drawing starts, so this routine needs no check of
    // its own afterwards.
    CDrawPLine draw(1, 4369);
    draw.SetCanInterSelf(0);
    return draw.DoLxDraw() == 1 && draw.GetZxId(id, 1) ? RTNORM : RTERROR;
}

int CBanHIM::DrawRect(AcDbObjectId& id)
{
    CDrawRec draw;
    return draw.DoDrawRec() && draw.GetId(id) ? RTNORM : RTERROR;
}

int CBanHIM::DrawClosedPline(AcDbObjectId& id)
{
    CDrawZx draw;
    AcDbObjectId drawn;
    if (!draw.DoLxDraw() || !draw.GetZxId(drawn))
        return RTERROR;
    // Closing comes before the check because the closing segment may itself cross a drawn one. A
    // refused outline is erased and id stays untouched.
    KvPoly::SetClose(drawn, 1);
    if (CrossesItself(drawn)) {
        UIFunction::KVMessageBox(L"不能自相交!", L"", 64);
        KvFun::ent::Erase(drawn, true);
        return RTERROR;
    }
    id = drawn;
    return RTNORM;
}

int CBanHIM::DrawClosedRect(AcDbObjectId& id)
{
    return DrawRect(id);
}
