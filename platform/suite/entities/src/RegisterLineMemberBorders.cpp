#include "suite/entities/RegisterLineMemberBorders.h"

#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcAreaEnt.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/KvPoly.h"
#include "suite/geometry/GeLineOprBorders.h"

namespace tessarel::suite {
namespace {

int lineMemberBorders(AcDbObjectId id, CArray<CGeBorder>& borders)
{
    // One open serves both kinds: a plain line (an axis line) or a suite member.
    AcDbEntity* opened = nullptr;
    if (acdbOpenObject(opened, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    int added = 0;
    // A suite member is asked for first: it is the common case, and no line is one.
    if (auto* entity = CKvAcEntity::cast(opened)) {
        if (auto* one = CKvAcOneLineEnt::cast(entity)) {
            borders.Add(one->GetBorder());
            added = 1;
        } else if (auto* multi = CKvAcMultiLineEnt::cast(entity)) {
            for (int i = 0; i < multi->GetBorderCount(); ++i, ++added)
                borders.Add(multi->GetBorderAt(i));
        } else if (auto* qtjj = CKvAcQTJJ::cast(entity)) {
            // Masonry-wall reinforcement runs along its own piece.
            borders.Add(CGeBorder(qtjj->GetBeginPt(), qtjj->GetEndPt(), qtjj->GetBulge(), id));
            added = 1;
        }
    } else if (auto* line = AcDbLine::cast(opened)) {
        // A plain line gives its one segment.
        borders.Add(CGeBorder(line->startPoint(), line->endPoint(), 0.0, id));
        added = 1;
    }
    opened->close();
    return added;
}

// Reads the shape of kind (1 a multi-border member's axis, 2 an area or outlined point member's
// outline); 0 when the member has no such shape.
int shapeOf(const CKvAcEntity* entity, int kind, AcDbPolyline& shape)
{
    if (kind == 1) {
        if (auto* multi = CKvAcMultiLineEnt::cast(entity)) {
            shape.reset(false, 0);
            CArray<CGeBorder> borders;
            multi->GetBorderArr(borders);
            for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
                const AcGePoint3d begin = borders[i].GetPointBegin();
                shape.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(begin.x, begin.y), borders[i].GetBulge());
                if (i + 1 == borders.GetSize()) {
                    const AcGePoint3d end = borders[i].GetPointEnd();
                    shape.addVertexAt(static_cast<unsigned>(i + 1), AcGePoint2d(end.x, end.y), 0.0);
                }
            }
            return borders.GetSize() > 0 ? 1 : 0;
        }
        return 0; // a member on one border has no vertex to spare
    }
    if (auto* area = CKvAcAreaEnt::cast(entity))
        return area->GetPoly(shape);
    if (auto* dot = CKvAcDotPolyEnt::cast(entity))
        return dot->GetPoly(shape);
    return 0;
}

void setShape(CKvAcEntity* entity, int kind, const AcDbPolyline& shape)
{
    if (kind == 1) {
        CKvAcMultiLineEnt::cast(entity)->SetAxis(shape);
    } else if (auto* area = CKvAcAreaEnt::cast(entity)) {
        area->SetPoly(shape);
    } else {
        CKvAcDotPolyEnt::cast(entity)->SetPoly(shape);
    }
}

int tidyVertices(AcDbObjectId id, double tol, int kind)
{
    AcDbPolyline shape;
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const int has = shapeOf(entity, kind, shape);
    entity->close();
    if (!has)
        return 0;
    const int removed = KvPoly::RemoveVertexNotNeed(shape, tol, 3);
    if (removed == 0 || acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    setShape(entity, kind, shape);
    entity->close();
    return removed;
}

// The library registers its providers as it loads, as the suite's entity module does.
const bool registeredOnLoad = (registerLineMemberBorders(), true);

} // namespace

void registerLineMemberBorders()
{
    geometry::setLineBordersProvider(&lineMemberBorders);
    geometry::setOutlineProvider(&AcEntPubFun::GetClosedBound);
    geometry::setVertexTidier(&tidyVertices);
}

} // namespace tessarel::suite
