/*
 * Keeps an area member as a closed outline and derives its bound, area, reference point and level
 * planes from it. SetPoly replaces the outline, and the readers work from its vertices on each
 * call, so nothing has to be refreshed after a change.
 */
#include "suite/entities/KvAcAreaEnt.h"

#include <cmath>

#include "cad/AcDbPolyline.h"
#include "suite/entities/EntBG.h"
#include "KvOutlineFiling.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcAreaEnt, CKvAcEntity, KVACAREAENT, 1)

const FieldTable<CKvAcAreaEnt>& CKvAcAreaEnt::fieldTable()
{
    static const FieldTable<CKvAcAreaEnt> table = {
        outlineField(L"outline", &CKvAcAreaEnt::m_outline),
    };
    return table;
}

int CKvAcAreaEnt::GetBound(AcDbPolyline& poly) const
{
    if (m_outline.empty())
        return 0;
    m_outline.toPolyline(poly);
    return 1;
}

int CKvAcAreaEnt::boundVertices(OutlineView& view) const
{
    if (m_outline.empty())
        return 0;
    view.show(m_outline);
    return 1;
}

void CKvAcAreaEnt::SetPoly(const AcDbPolyline& poly)
{
    assertWriteEnabled();
    m_outline = KvOutline::fromPolyline(poly);
    // Closed whatever the polyline was, as GetArea also counts the edge from the last vertex to
    // the first.
    m_outline.closed = true;
}

// The polygon's area plus, for each arc, the circular segment its bulge adds (signed with it).
double CKvAcAreaEnt::GetArea() const
{
    const auto& v = m_outline.vertices;
    // Two vertices can still enclose an area when their edges are arcs.
    if (v.size() < 2)
        return 0.0;
    double twice = 0.0;
    double segments = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const AcGePoint3d& a = v[i].pt;
        const AcGePoint3d& b = v[(i + 1) % v.size()].pt;
        // Cross products sum to twice the signed area: a unit square run counterclockwise gives 2,
        // clockwise -2.
        twice += a.x * b.y - b.x * a.y;
        const double bulge = v[i].bulge;
        if (bulge != 0.0) {
            const double chord = std::hypot(b.x - a.x, b.y - a.y);
            const double angle = 4.0 * std::atan(bulge); // included angle, signed
            // With bulge 1 over a chord of 2 the angle is pi, the radius 1 and the segment pi/2,
            // half a unit circle.
            const double radius = chord / (2.0 * std::sin(std::abs(angle) / 2.0));
            const double segment = 0.5 * radius * radius * (std::abs(angle) - std::sin(std::abs(angle)));
            segments += bulge > 0.0 ? segment : -segment;
        }
    }
    // The sign is dropped only here, since a clockwise outline has both its polygon and its
    // outward arcs negative.
    return std::abs(twice / 2.0 + segments);
}

AcGePoint3d CKvAcAreaEnt::GetRefPoint() const
{
    const auto& v = m_outline.vertices;
    if (v.empty())
        return AcGePoint3d::kOrigin;
    AcGeVector3d sum;
    for (const auto& vertex : v)
        sum += vertex.pt.asVector();
    return AcGePoint3d::kOrigin + sum / static_cast<double>(v.size());
}

void CKvAcAreaEnt::GetEntBG(CEntBG& bg) const
{
    CKvAcEntity::GetEntBG(bg);
    AcGePoint3dArray top;
    const auto* area = dynamic_cast<const OdBGArea*>(GetBGData());
    // The area's own top points are used only when its mode has the flag; without level data the
    // cast gives null and the outline serves.
    if (area && (area->GetBGMode() & OdBGData::kOwnDingBG) && area->GetAreaBGType() != 2) {
        top.append(area->GetPtOn1());
        top.append(area->GetPtOn2());
        top.append(area->GetPtOn3());
        if (area->IsLx())
            top.append(area->GetPtOn4());
    } else {
        // Three points fix a plane, so the first three vertices are lifted to the top level.
        for (std::size_t i = 0; i < m_outline.vertices.size() && i < 3; ++i) {
            AcGePoint3d pt = m_outline.vertices[i].pt;
            pt.z = GetDingBG();
            top.append(pt);
        }
    }
    bg.SetPlanePoints(top, GetDingBG() - GetDiBG());
}
