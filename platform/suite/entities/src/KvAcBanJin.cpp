/*
 * Keeps a slab bar's own line beside the outline it inherits as its bound, and draws the line, the
 * labels and, on request, the zone. The line is built point by point, and its first segment is the
 * border that directions and label positions are taken from.
 */
#include "cad/AcDbPolyline.h"
#include "cad/AcGiWorldDraw.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "KvOutlineFiling.h"

using namespace tessarel::suite::entities;

const FieldTable<CKvAcBanJin>& CKvAcBanJin::fieldTable()
{
    static const FieldTable<CKvAcBanJin> table = {
        outlineField(L"line", &CKvAcBanJin::m_line),
        field(L"fsj", &CKvAcBanJin::m_fsj),
    };
    return table;
}

// Shows the inherited m_outline; the bar's own m_line has no part in it.
int CKvAcBanJin::boundVertices(OutlineView& view) const { return CKvAcDotPolyEnt::boundVertices(view); }

KvOutline CKvAcBanJin::openLine()
{
    KvOutline line;
    line.closed = false;
    return line;
}

void CKvAcBanJin::AddPoint(const AcGePoint3d& pt, double bulge)
{
    assertWriteEnabled();
    m_line.add(pt, bulge);
}

void CKvAcBanJin::SetClosed(int closed)
{
    assertWriteEnabled();
    m_line.closed = closed != 0;
}

int CKvAcBanJin::SetPointAt(int index, const AcGePoint3d& pt)
{
    // A bad index is answered with 0 before write access is asserted.
    if (index < 0 || index >= GetNumVerts())
        return 0;
    assertWriteEnabled();
    m_line.vertices[static_cast<size_t>(index)].pt = pt;
    return 1;
}

CGeBorder CKvAcBanJin::GetBorder() const
{
    // A shorter line gives a default border, which GetBeginVector and GetLCent then ask as well.
    if (m_line.vertices.size() < 2)
        return CGeBorder();
    // Later segments are left out; the bulge of vertex 0 belongs to the segment from 0 to 1.
    return CGeBorder(m_line.vertices[0].pt, m_line.vertices[1].pt, m_line.vertices[0].bulge);
}

AcGeVector3d CKvAcBanJin::GetBeginVector() const { return GetBorder().GetVectorBegin(); }

AcGePoint3d CKvAcBanJin::GetLCent() const { return GetBorder().GetPointLCent(); }

// The bar's own line, not its bound; a bar without one (made elsewhere) draws as any entity.
Adesk::Boolean CKvAcBanJin::subWorldDraw(AcGiWorldDraw* draw)
{
    if (m_line.vertices.size() < 2)
        return CKvAcSteelBarEnt::subWorldDraw(draw);
    m_line.draw(draw);
    drawPlacedLabels(draw);
    if (GetShowState() & kShowZone) {
        // The zone: the bar's bound, in a colour of its own.
        constexpr Adesk::UInt16 kZoneColor = 4;
        AcDbPolyline bound;
        if (GetBound(bound)) {
            const Adesk::UInt16 color = draw->subEntityTraits().color();
            draw->subEntityTraits().setColor(kZoneColor);
            draw->geometry().pline(bound);
            // The label below is drawn with the same traits, so the zone's colour must not stay
            // set.
            draw->subEntityTraits().setColor(color);
        }
    }
    const CString label = GetLabelText();
    if (!label.IsEmpty())
        drawLabel(draw, label, GetTextPosition());
    return Adesk::kTrue;
}
