/*
 * Draws the bar's symbol around its insert point, turned along its X direction in plan, followed
 * by its label if it has one.
 */
#include "cad/AcGiWorldDraw.h"
#include "suite/entities/KvAcSteelBarEnt.h"

// A bridge over the insert point: two legs and the top bar between them.
Adesk::Boolean CKvAcChengJin::subWorldDraw(AcGiWorldDraw* draw)
{
    AcGeVector3d along = GetVctX();
    along.z = 0.0;
    // A vertical direction has no length left in plan, so the X axis takes its place.
    along = along.isZeroLength() ? AcGeVector3d::kXAxis : along.normal();
    const AcGeVector3d up(-along.y, along.x, 0.0);
    const AcGePoint3d at = GetInsertPt();
    // Along X with size 2 the points are (-2, -1), (-2, 1), (2, 1) and (2, -1).
    const AcGePoint3d symbol[] = {at - along * kSymbolSize - up * (kSymbolSize / 2),
                                  at - along * kSymbolSize + up * (kSymbolSize / 2),
                                  at + along * kSymbolSize + up * (kSymbolSize / 2),
                                  at + along * kSymbolSize - up * (kSymbolSize / 2)};
    draw->geometry().polyline(4, symbol);
    const CString label = GetLabelText();
    if (!label.IsEmpty())
        drawLabel(draw, label, GetTextPosition());
    return Adesk::kTrue;
}
