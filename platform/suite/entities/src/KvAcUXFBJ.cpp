/*
 * Holds a bar as an open path of vertices, which it files, hands out, bounds and draws. A path
 * needs two vertices to count; with fewer, bound and drawing fall back to the base class.
 */
#include "cad/AcDbPolyline.h"
#include "cad/AcGiWorldDraw.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "KvOutlineFiling.h"

using namespace tessarel::suite::entities;

const FieldTable<CKvAcUXFBJ>& CKvAcUXFBJ::fieldTable()
{
    static const FieldTable<CKvAcUXFBJ> table = {outlineField(L"path", &CKvAcUXFBJ::m_path)};
    return table;
}

KvOutline CKvAcUXFBJ::openPath()
{
    KvOutline path;
    path.closed = false;
    return path;
}

void CKvAcUXFBJ::SetUXFBJ(const AcDbPolyline& path)
{
    assertWriteEnabled();
    m_path = KvOutline::fromPolyline(path);
    // A closed polyline may be passed in, so the flag is cleared after the copy; otherwise drawing
    // would join the last vertex to the first.
    m_path.closed = false;
}

int CKvAcUXFBJ::GetUXFBJ(AcDbPolyline& path) const
{
    if (m_path.vertices.size() < 2)
        return 0;
    m_path.toPolyline(path);
    return 1;
}

int CKvAcUXFBJ::GetBound(AcDbPolyline& poly) const
{
    if (m_path.vertices.size() < 2)
        return CKvAcSteelBarEnt::GetBound(poly);
    // The bound is a band along the path's first segment, kBandWidth to each side.
    const KvVertex& from = m_path.vertices[0];
    const KvOutline band = KvOutline::band(CGeBorder(from.pt, m_path.vertices[1].pt, from.bulge), kBandWidth, kBandWidth);
    band.toPolyline(poly);
    return 1;
}

Adesk::Boolean CKvAcUXFBJ::subWorldDraw(AcGiWorldDraw* draw)
{
    if (m_path.vertices.size() < 2)
        return CKvAcSteelBarEnt::subWorldDraw(draw);
    m_path.draw(draw);
    const CString label = GetLabelText();
    if (!label.IsEmpty())
        drawLabel(draw, label, GetTextPosition());
    return Adesk::kTrue;
}
