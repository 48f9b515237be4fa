#include "suite/entities/RegisterLineMemberBorders.h"

#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/geometry/GeLineOprBorders.h"

namespace tessarel::suite {
namespace {

int lineMemberBorders(AcDbObjectId id, CArray<CGeBorder>& borders)
{
    // A plain line (an axis line) gives its one segment.
    AcDbLine* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForRead) == Acad::eOk) {
        borders.Add(CGeBorder(line->startPoint(), line->endPoint(), 0.0, id));
        line->close();
        return 1;
    }
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    int added = 0;
    if (auto* one = CKvAcOneLineEnt::cast(entity)) {
        borders.Add(one->GetBorder());
        added = 1;
    } else if (auto* multi = CKvAcMultiLineEnt::cast(entity)) {
        for (int i = 0; i < multi->GetBorderCount(); ++i, ++added)
            borders.Add(multi->GetBorderAt(i));
    }
    entity->close();
    return added;
}

int memberOutline(AcDbObjectId id, AcDbPolyline& outline)
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbPolyline bound;
    const int has = entity->GetBound(bound);
    entity->close();
    if (!has)
        return 0;
    outline.reset(false, 0);
    for (unsigned i = 0; i < bound.numVerts(); ++i) {
        AcGePoint2d pt;
        double bulge = 0.0;
        bound.getPointAt(i, pt);
        bound.getBulgeAt(i, bulge);
        outline.addVertexAt(i, pt, bulge);
    }
    outline.setClosed(true);
    return 1;
}

// The library registers its providers as it loads, as the suite's entity module does.
const bool registeredOnLoad = (registerLineMemberBorders(), true);

} // namespace

void registerLineMemberBorders()
{
    geometry::setLineBordersProvider(&lineMemberBorders);
    geometry::setOutlineProvider(&memberOutline);
}

} // namespace tessarel::suite
