#include "suite/entities/KvOdPLine.h"

#include "cad/AcDbPolyline.h"

using namespace tessarel::suite::entities;

int KvOdPLine::GetPoly(AcDbPolyline& poly) const
{
    m_outline.toPolyline(poly);
    return m_outline.empty() ? 0 : 1;
}

void KvOdPLine::SetPoly(const AcDbPolyline& poly) { m_outline = KvOutline::fromPolyline(poly); }

const FieldTable<KvOdPLine>& KvOdPLine::fieldTable()
{
    static const FieldTable<KvOdPLine> table = {field(L"outline", &KvOdPLine::m_outline)};
    return table;
}
