#include "suite/entities/EntBG.h"

#include <cmath>

using namespace tessarel::suite::entities;

OdBGData::~OdBGData() = default;

std::unique_ptr<OdBGData> OdBGData::Clone() const { return std::make_unique<OdBGData>(*this); }

OdBGLine::OdBGLine(double startDing, double endDing, bool eclipse, const AcGeVector3d& vectorDing)
    : m_startDing(startDing), m_endDing(endDing), m_eclipse(eclipse), m_vectorDing(vectorDing)
{
}

std::unique_ptr<OdBGData> OdBGLine::Clone() const { return std::make_unique<OdBGLine>(*this); }

// Elevations are whole millimetres: below a thousandth the ends count as level.
bool OdBGLine::IsLean() const { return m_eclipse || std::abs(m_startDing - m_endDing) > 1e-3; }

const FieldTable<OdBGLine>& OdBGLine::fieldTable()
{
    static const FieldTable<OdBGLine> table = {
        field(L"startDing", &OdBGLine::m_startDing),
        field(L"endDing", &OdBGLine::m_endDing),
        field(L"eclipse", &OdBGLine::m_eclipse),
        field(L"vectorDing", &OdBGLine::m_vectorDing),
    };
    return table;
}

void OdBGLine::dwgOutOwnFields(AcDbDwgFiler* filer) const { FieldCodec<OdBGLine>::dwgOut(filer, *this); }
void OdBGLine::dwgInOwnFields(AcDbDwgFiler* filer) { FieldCodec<OdBGLine>::dwgIn(filer, *this); }
void OdBGLine::dxfOutOwnFields(AcDbDxfFiler* filer) const { FieldCodec<OdBGLine>::dxfOut(filer, *this); }
Acad::ErrorStatus OdBGLine::dxfInOwnFields(AcDbDxfFiler* filer) { return FieldCodec<OdBGLine>::dxfIn(filer, *this); }
void OdBGLine::transformOwnFields(const FieldTransform& transform) { transformTable(fieldTable(), *this, transform); }

void CEntBG::Set(int kind, double start, double end)
{
    if (kind != 1 && kind != 2)
        return;
    m_values[kind - 1][0] = start;
    m_values[kind - 1][1] = end;
    m_has[kind - 1] = true;
}

int CEntBG::GetBG(int kind, int referenceMode, AcGeDoubleArray& values) const
{
    values.removeAll();
    if ((kind != 1 && kind != 2) || referenceMode != 0 || !m_has[kind - 1])
        return 0;
    values.append(m_values[kind - 1][0]);
    values.append(m_values[kind - 1][1]);
    return 1;
}

namespace tessarel::suite::entities {

namespace {
std::unique_ptr<OdBGData> makeBGData(int kind)
{
    switch (kind) {
    case OdBGData::kPlain: return std::make_unique<OdBGData>();
    case OdBGData::kLine: return std::make_unique<OdBGLine>();
    default: return nullptr;
    }
}
} // namespace

void FieldCodec<std::unique_ptr<OdBGData>>::dwgOut(AcDbDwgFiler* f, const std::unique_ptr<OdBGData>& p)
{
    FieldCodec<int>::dwgOut(f, p ? p->GetKind() : 0);
    if (p)
        p->dwgOutOwnFields(f);
}

void FieldCodec<std::unique_ptr<OdBGData>>::dwgIn(AcDbDwgFiler* f, std::unique_ptr<OdBGData>& p)
{
    int kind = 0;
    FieldCodec<int>::dwgIn(f, kind);
    p = makeBGData(kind);
    if (p)
        p->dwgInOwnFields(f);
}

void FieldCodec<std::unique_ptr<OdBGData>>::dxfOut(AcDbDxfFiler* f, const std::unique_ptr<OdBGData>& p)
{
    FieldCodec<int>::dxfOut(f, p ? p->GetKind() : 0);
    if (p)
        p->dxfOutOwnFields(f);
}

Acad::ErrorStatus FieldCodec<std::unique_ptr<OdBGData>>::dxfIn(AcDbDxfFiler* f, std::unique_ptr<OdBGData>& p)
{
    int kind = 0;
    if (Acad::ErrorStatus es = FieldCodec<int>::dxfIn(f, kind); es != Acad::eOk)
        return es;
    p = makeBGData(kind);
    return p ? p->dxfInOwnFields(f) : Acad::eOk;
}

void FieldCodec<std::unique_ptr<OdBGData>>::transform(std::unique_ptr<OdBGData>& p, const FieldTransform& t, FieldRole)
{
    if (p)
        p->transformOwnFields(t);
}

} // namespace tessarel::suite::entities
