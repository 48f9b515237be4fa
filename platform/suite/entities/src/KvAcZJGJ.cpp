#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/entities/KvAcSteelBarEnt.h"

#include <array>
#include <cmath>

using tessarel::suite::entities::KvOutline;
using tessarel::suite::entities::KvVertex;

namespace {

// Angles below this (or a straight corner) give no legs to draw.
constexpr double kMinAngle = 1e-6;

AcGeVector3d rotated(const AcGeVector3d& v, double c, double s)
{
    return AcGeVector3d(v.x * c - v.y * s, v.x * s + v.y * c, 0.0);
}

AcGeVector3d rotated(const AcGeVector3d& v, double angle) { return rotated(v, std::cos(angle), std::sin(angle)); }

} // namespace

bool CKvAcZJGJ::StripCorners(AcGePoint3d (&pts)[6]) const
{
    const double half = m_angle / 2.0;
    AcGeVector3d w = GetVctX();
    w.z = 0.0;
    if (m_angle < kMinAngle || m_angle > 2.0 * M_PI - kMinAngle || w.length() == 0.0)
        return false;
    w = w / w.length();
    const AcGePoint3d p = GetInsertPt();
    // Legs at +half and -half from the bisector; each strip lies on the side away from it. The
    // cosine is even and the sine odd to the bit, so one pair serves both legs.
    const double c = std::cos(half), s = std::sin(half);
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
    if (!StripCorners(pts))
        return CKvAcSteelBarEnt::GetBound(poly);
    poly.reset(false, 0);
    for (unsigned i = 0; i < 6; ++i)
        poly.addVertexAt(i, AcGePoint2d(pts[i].x, pts[i].y));
    poly.setElevation(pts[5].z);
    poly.setClosed(true);
    return 1;
}

Acad::ErrorStatus CKvAcZJGJ::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    AcGePoint3d pts[6];
    if (!StripCorners(pts))
        return CKvAcSteelBarEnt::getGeomExtents(extents);
    // The outline is straight: its polyline's extents, read from its corners at its elevation;
    // the array is made of them at once rather than cleared and then written.
    const double z = pts[5].z;
    auto corner = [&](int i) { return KvVertex{AcGePoint3d(pts[i].x, pts[i].y, z)}; };
    const std::array<KvVertex, 6> corners = {corner(0), corner(1), corner(2), corner(3), corner(4), corner(5)};
    return KvOutline::extentsOf(corners, true, extents);
}
