#include "suite/arxbase/KvFunGeo.h"

#include <cmath>

#include "cad/AcDbPolyline.h"
#include "cad/AcGeTol.h"
#include "suite/entities/KvAcEntity.h"
#include "cad/AcGeVector3d.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeArea.h"
#include "OpenedObject.h"

namespace KvFun {

using tessarel::arxbase::OpenedObject;

double geo::CalTol() { return AcGeContext::gTol.equalPoint(); }

double geo::GetLenth(const AcGePoint3d& p1, const AcGePoint3d& p2, double bulge)
{
    return CGeBorder(p1, p2, bulge).GetLength();
}

AcGePoint3d geo::GetOrigin(const AcGePoint3d& p1, const AcGePoint3d& p2, double bulge)
{
    return CGeBorder(p1, p2, bulge).GetPointCent();
}

double geo::GetBulge(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& centre,
                     const AcGeVector3d& normal)
{
    const AcGeVector3d from = p1 - centre, to = p2 - centre;
    if (from.isZeroLength() || to.isZeroLength() || p1.isEqualTo(p2))
        return 0.0;
    const double sweep = from.angleTo(to, normal);
    const double bulge = std::tan(sweep / 4.0);
    return normal.z < 0 ? -bulge : bulge;
}

double geo::GetProjectionDist(const AcGePoint3d& base, const AcGeVector3d& dir, const AcGePoint3d& pt)
{
    AcGeVector3d along(dir.x, dir.y, 0.0);
    if (along.isZeroLength())
        return 0.0;
    AcGeVector3d offset(pt.x - base.x, pt.y - base.y, 0.0);
    return offset.dotProduct(along.normal());
}

namespace {

// The polyline part of a polyline of a derived class (copyFrom takes only the same class).
int copyGeometry(const AcDbPolyline& from, AcDbPolyline& poly)
{
    poly.setVertices(from.vertices());
    poly.setClosed(from.closed());
    poly.setElevation(from.elevation());
    poly.setNormal(from.normal());
    return 1;
}

} // namespace

int GetPoly(AcDbObjectId id, AcDbPolyline& poly)
{
    OpenedObject<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity)
        return 0;
    if (auto* own = AcDbPolyline::cast(entity.get()))
        return own->isA() == AcDbPolyline::desc() ? (poly.copyFrom(own) == Acad::eOk ? 1 : 0) : copyGeometry(*own, poly);
    if (auto* member = CKvAcEntity::cast(entity.get())) {
        AcDbPolyline bound;
        if (!member->GetBound(bound))
            return 0;
        return poly.copyFrom(&bound) == Acad::eOk ? 1 : 0;
    }
    return 0;
}

int GetBorderFrom(AcDbObjectId id, CArray<CGeBorder>& borders)
{
    borders.RemoveAll();
    AcDbPolyline poly;
    if (!GetPoly(id, poly))
        return 0;
    AreaOpr::GetBorderFrom(poly, borders);
    for (INT_PTR i = 0; i < borders.GetSize(); ++i)
        borders[i].SetAttachObj(id);
    return static_cast<int>(borders.GetSize());
}

int GetArea(AcDbObjectId id, CGeArea& area)
{
    AcDbPolyline poly;
    if (!GetPoly(id, poly))
        return 0;
    return area.ResignFrom(poly) ? 1 : 0;
}

} // namespace KvFun
