/*
 * Implements two bases for members set at a point: one with an insert point and a direction, and
 * one that adds an outline as its bound. The outline is answered as a polyline or shown as
 * vertices, and both readers answer 0 when it is empty.
 */
#include "suite/entities/KvAcDotEnt.h"

#include "cad/AcDbPolyline.h"
#include "KvOutlineFiling.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcDotEnt, CKvAcEntity, KVACDOTENT, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcDotPolyEnt, CKvAcDotEnt, KVACDOTPOLYENT, 1)

const FieldTable<CKvAcDotEnt>& CKvAcDotEnt::fieldTable()
{
    static const FieldTable<CKvAcDotEnt> table = {
        field(L"insertPt", &CKvAcDotEnt::m_insertPt),
        field(L"vctX", &CKvAcDotEnt::m_vctX),
    };
    return table;
}

void CKvAcDotEnt::SetVctX(const AcGeVector3d& v)
{
    assertWriteEnabled();
    m_vctX = VctXAfter(v, m_vctX);
}

AcGeVector3d CKvAcDotEnt::VctXAfter(const AcGeVector3d& v, const AcGeVector3d& before)
{
    // (3, 4, 0) is kept as (0.6, 0.8, 0), while a zero vector leaves the direction before it in
    // place.
    return v.length() > 0.0 ? v / v.length() : before;
}

const FieldTable<CKvAcDotPolyEnt>& CKvAcDotPolyEnt::fieldTable()
{
    static const FieldTable<CKvAcDotPolyEnt> table = {
        outlineField(L"outline", &CKvAcDotPolyEnt::m_outline),
    };
    return table;
}

int CKvAcDotPolyEnt::GetBound(AcDbPolyline& poly) const
{
    if (m_outline.empty())
        return 0;
    m_outline.toPolyline(poly);
    return 1;
}

int CKvAcDotPolyEnt::boundVertices(OutlineView& view) const
{
    if (m_outline.empty())
        return 0;
    view.show(m_outline);
    return 1;
}

void CKvAcDotPolyEnt::drawBound(AcGiWorldDraw* draw) const
{
    // Drawn straight from the vertices, without the polyline the inherited version makes.
    if (!m_outline.empty())
        KvOutline::drawAsPolyline(draw, m_outline.vertices, m_outline.closed);
}

void CKvAcDotPolyEnt::SetPoly(const AcDbPolyline& poly)
{
    assertWriteEnabled();
    // Open or closed is left as fromPolyline gives it, unlike CKvAcAreaEnt::SetPoly, which closes
    // the outline.
    m_outline = KvOutline::fromPolyline(poly);
}
