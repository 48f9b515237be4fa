/*
 * Wraps an outline with edge information, converting it to and from a polyline. GetPoly writes
 * poly even when it returns 0.
 */
#include "suite/entities/KvOdPLine.h"

#include "cad/AcDbPolyline.h"
#include "KvOutlineFiling.h"

using namespace tessarel::suite::entities;

int KvOdPLine::GetPoly(AcDbPolyline& poly) const
{
    m_outline.toPolyline(poly);
    return m_outline.empty() ? 0 : 1;
}

void KvOdPLine::SetPoly(const AcDbPolyline& poly) { m_outline = KvOutline::fromPolyline(poly); }

const FieldTable<KvOdPLine>& KvOdPLine::fieldTable()
{
    static const FieldTable<KvOdPLine> table = {outlineField(L"outline", &KvOdPLine::m_outline)};
    return table;
}

int KvOdPLine::CopyEdgeInfoFrom(const KvOdPLine& other)
{
    // Without edge information in the source nothing is copied, and this object keeps its own
    // outline.
    if (other.m_edgeInfo.empty())
        return 0;
    m_outline = other.m_outline;
    m_edgeInfo = other.m_edgeInfo;
    return 1;
}
