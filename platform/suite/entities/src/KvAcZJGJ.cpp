#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/entities/KvAcSteelBarEnt.h"

#include <cmath>

namespace {

// Angles below this (or a straight corner) give no legs to draw.
constexpr double kMinAngle = 1e-6;

AcGeVector3d rotated(const AcGeVector3d& v, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return AcGeVector3d(v.x * c - v.y * s, v.x * s + v.y * c, 0.0);
}

} // namespace

int CKvAcZJGJ::GetBound(AcDbPolyline& poly) const
{
    const double half = m_angle / 2.0;
    AcGeVector3d w = GetVctX();
    w.z = 0.0;
    if (m_angle < kMinAngle || m_angle > 2.0 * M_PI - kMinAngle || w.length() == 0.0)
        return CKvAcSteelBarEnt::GetBound(poly);
    w = w / w.length();
    const AcGePoint3d p = GetInsertPt();
    // Legs at +half and -half from the bisector; each strip lies on the side away from it.
    const AcGeVector3d leg1 = rotated(w, half), leg2 = rotated(w, -half);
    const AcGeVector3d out1 = rotated(leg1, M_PI / 2.0), out2 = rotated(leg2, -M_PI / 2.0);
    const double back = kWidth / std::sin(half);
    const AcGePoint3d pts[] = {
        p + leg1 * kLegLength, p + leg1 * kLegLength + out1 * kWidth, p - w * back,
        p + leg2 * kLegLength + out2 * kWidth, p + leg2 * kLegLength, p,
    };
    poly.reset(false, 0);
    for (unsigned i = 0; i < 6; ++i)
        poly.addVertexAt(i, AcGePoint2d(pts[i].x, pts[i].y));
    poly.setElevation(p.z);
    poly.setClosed(true);
    return 1;
}
