#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeDirections.h"

#include <array>
#include <cmath>

using tessarel::suite::entities::KvOutline;

namespace {

// Angles below this (or a straight corner) give no legs to draw.
constexpr double kMinAngle = 1e-6;

AcGeVector3d rotated(const AcGeVector3d& v, double c, double s)
{
    return AcGeVector3d(v.x * c - v.y * s, v.x * s + v.y * c, 0.0);
}

AcGeVector3d rotated(const AcGeVector3d& v, double angle) { return rotated(v, std::cos(angle), std::sin(angle)); }

} // namespace

bool CKvAcZJGJ::StripCorners(const AcGePoint3d& p, AcGeVector3d w, double angle, AcGePoint3d (&pts)[6])
{
    const double half = angle / 2.0;
    w.z = 0.0;
    if (angle < kMinAngle || angle > 2.0 * M_PI - kMinAngle || w.length() == 0.0)
        return false;
    w = w / w.length();
    // Legs at +half and -half from the bisector; each strip lies on the side away from it. The
    // cosine is even and the sine odd to the bit, so one pair serves both legs.
    const auto [c, s] = tessarel::geo::cosSinOf(half);
    const AcGeVector3d leg1 = rotated(w, c, s), leg2 = rotated(w, c, -s);
    const AcGeVector3d out1 = rotated(leg1, M_PI / 2.0), out2 = rotated(leg2, -M_PI / 2.0);
    const double back = kWidth / s;
    pts[0] = p + leg1 * kLegLength;
    pts[1] = p + leg1 * kLegLength + out1 * kWidth;
    pts[2] = p - w * back;
    pts[3] = p + leg2 * kLegLength + out2 * kWidth;
    pts[4] = p + leg2 * kLegLength;
    pts[5] = p;
    return true;
}

int CKvAcZJGJ::GetBound(AcDbPolyline& poly) const
{
    AcGePoint3d pts[6];
    if (!StripCorners(GetInsertPt(), GetVctX(), m_angle, pts))
        return CKvAcSteelBarEnt::GetBound(poly);
    // The six corners in one write, as adding each in turn to an emptied polyline leaves them.
    std::array<AcDbPolyline::Vertex, 6> vertices;
    for (unsigned i = 0; i < 6; ++i)
        vertices[i] = {AcGePoint2d(pts[i].x, pts[i].y), 0.0, -1.0, -1.0};
    poly.setVertices(vertices);
    poly.setElevation(pts[5].z);
    poly.setClosed(true);
    return 1;
}

Acad::ErrorStatus CKvAcZJGJ::ExtentsOfCorners(const AcGePoint3d (&pts)[6], AcDbExtents& extents)
{
    // The outline is straight: its polyline's extents, read from its corners at its elevation.
    return KvOutline::straightExtentsOf(pts, pts[5].z, true, extents);
}

Acad::ErrorStatus CKvAcZJGJ::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    AcGePoint3d pts[6];
    if (!StripCorners(GetInsertPt(), GetVctX(), m_angle, pts))
        return CKvAcSteelBarEnt::getGeomExtents(extents);
    return ExtentsOfCorners(pts, extents);
}

bool CKvAcZJGJ::LegsExtentsAt(const AcGePoint3d& pt, const AcGeVector3d& direction, double angle,
                              AcDbExtents& extents)
{
    AcGePoint3d pts[6];
    return StripCorners(pt, VctXAfter(direction, AcGeVector3d::kXAxis), angle, pts) &&
           ExtentsOfCorners(pts, extents) == Acad::eOk;
}
