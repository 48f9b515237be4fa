/*
 * Draws a steel bar entity as a fan of equal bars that share the point m_end, and gives its
 * outline as a band along the line from m_begin to m_end. Where the two points give no bar line,
 * both jobs pass to CKvAcSteelBarEnt.
 */
#include <cmath>

#include "cad/AcDbPolyline.h"
#include "cad/AcGiWorldDraw.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace tessarel::suite::entities;

const FieldTable<CKvAcFSJ>& CKvAcFSJ::fieldTable()
{
    static const FieldTable<CKvAcFSJ> table = {
        field(L"num", &CKvAcFSJ::m_num),
        field(L"begin", &CKvAcFSJ::m_begin),
        field(L"end", &CKvAcFSJ::m_end),
        field(L"ang", &CKvAcFSJ::m_ang),
    };
    return table;
}

int CKvAcFSJ::GetBound(AcDbPolyline& poly) const
{
    // A bar without a bar line keeps the outline it was given.
    if (m_begin.isEqualTo(m_end))
        return CKvAcSteelBarEnt::GetBound(poly);
    KvOutline::band(CGeBorder(m_begin, m_end, 0.0), kBandWidth, kBandWidth).toPolyline(poly);
    return 1;
}

Adesk::Boolean CKvAcFSJ::subWorldDraw(AcGiWorldDraw* draw)
{
    const AcGeVector3d line = m_begin - m_end;
    const double length = line.length();
    // A zero vector has no direction to measure the fan from.
    if (length <= 0.0)
        return CKvAcSteelBarEnt::subWorldDraw(draw);
    const double base = std::atan2(line.y, line.x);
    // A stored count of zero or less still draws one bar.
    const int count = m_num > 0 ? m_num : 1;
    // Three bars with m_ang at 90 degrees (held in radians) lie at -45, 0 and +45 degrees from the
    // bar line. A single bar must bypass the formula, which would divide by zero.
    for (int i = 0; i < count; ++i) {
        // One bar runs along the bar line; more share the corner's angle evenly.
        const double a = count == 1 ? base : base - m_ang / 2 + m_ang * i / (count - 1);
        const AcGePoint3d bar[] = {m_end, m_end + AcGeVector3d(std::cos(a), std::sin(a), 0.0) * length};
        draw->geometry().polyline(2, bar);
    }
    const CString label = GetLabelText();
    if (!label.IsEmpty())
        drawLabel(draw, label, GetTextPosition());
    return Adesk::kTrue;
}
