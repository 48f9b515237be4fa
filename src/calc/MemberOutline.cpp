/*
 * Rebuilds a member's bound, vertex by vertex, in the caller's outline, which is reset only once
 * the bound has been read.
 */
#include "calc/MemberOutline.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/entities/KvAcEntity.h"

namespace tessarel::calc {

bool readOwnOutline(const CKvAcEntity& member, AcDbPolyline& outline)
{
    AcDbPolyline bound;
    if (!member.GetBound(bound))
        return false;
    outline.reset(false, 0);
    for (unsigned i = 0; i < bound.numVerts(); ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        bound.getPointAt(i, point);
        bound.getBulgeAt(i, bulge);
        outline.addVertexAt(i, point, bulge);
    }
    // Closed here whatever the bound's own flag says.
    outline.setClosed(true);
    return true;
}

} // namespace tessarel::calc
