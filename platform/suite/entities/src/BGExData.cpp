#include "suite/entities/BGExData.h"

#include <cmath>

#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcEntity.h"

using namespace tessarel::suite::entities;

CBGExData::~CBGExData() = default;

int CBGExData::WriteToEnt(CKvAcEntity* entity) const { return CEntExDataManager::SetBGData(entity, *this); }

const FieldTable<CBGExData>& CBGExData::fieldTable()
{
    static const FieldTable<CBGExData> table = {
        field(L"top", &CBGExData::m_top),
        field(L"bottom", &CBGExData::m_bottom),
    };
    return table;
}

void CBGExData::dwgOutOwnFields(AcDbDwgFiler* filer) const { FieldCodec<CBGExData>::dwgOut(filer, *this); }
void CBGExData::dwgInOwnFields(AcDbDwgFiler* filer) { FieldCodec<CBGExData>::dwgIn(filer, *this); }
void CBGExData::dxfOutOwnFields(AcDbDxfFiler* filer) const { FieldCodec<CBGExData>::dxfOut(filer, *this); }
Acad::ErrorStatus CBGExData::dxfInOwnFields(AcDbDxfFiler* filer) { return FieldCodec<CBGExData>::dxfIn(filer, *this); }

// Each kind files the common fields first, then its own table.
#define TESSAREL_BGEXDATA_FILING(KIND)                                                                               \
    void KIND::dwgOutOwnFields(AcDbDwgFiler* filer) const                                                            \
    {                                                                                                                \
        CBGExData::dwgOutOwnFields(filer);                                                                           \
        FieldCodec<KIND>::dwgOut(filer, *this);                                                                      \
    }                                                                                                                \
    void KIND::dwgInOwnFields(AcDbDwgFiler* filer)                                                                   \
    {                                                                                                                \
        CBGExData::dwgInOwnFields(filer);                                                                            \
        FieldCodec<KIND>::dwgIn(filer, *this);                                                                       \
    }                                                                                                                \
    void KIND::dxfOutOwnFields(AcDbDxfFiler* filer) const                                                            \
    {                                                                                                                \
        CBGExData::dxfOutOwnFields(filer);                                                                           \
        FieldCodec<KIND>::dxfOut(filer, *this);                                                                      \
    }                                                                                                                \
    Acad::ErrorStatus KIND::dxfInOwnFields(AcDbDxfFiler* filer)                                                      \
    {                                                                                                                \
        if (Acad::ErrorStatus es = CBGExData::dxfInOwnFields(filer); es != Acad::eOk)                                \
            return es;                                                                                               \
        return FieldCodec<KIND>::dxfIn(filer, *this);                                                                \
    }

const FieldTable<CBGDotForCal>& CBGDotForCal::fieldTable()
{
    static const FieldTable<CBGDotForCal> table = {
        field(L"diBG", &CBGDotForCal::m_diBG),
        field(L"dingBG", &CBGDotForCal::m_dingBG),
    };
    return table;
}
TESSAREL_BGEXDATA_FILING(CBGDotForCal)

void CBGLineForCal::SetBG(double startDi, double startDing, double endDi, double endDing)
{
    m_startDi = startDi;
    m_startDing = startDing;
    m_endDi = endDi;
    m_endDing = endDing;
}

const FieldTable<CBGLineForCal>& CBGLineForCal::fieldTable()
{
    static const FieldTable<CBGLineForCal> table = {
        field(L"startDi", &CBGLineForCal::m_startDi),
        field(L"startDing", &CBGLineForCal::m_startDing),
        field(L"endDi", &CBGLineForCal::m_endDi),
        field(L"endDing", &CBGLineForCal::m_endDing),
    };
    return table;
}
TESSAREL_BGEXDATA_FILING(CBGLineForCal)

namespace {
std::vector<double> toVector(const AcGeDoubleArray& values)
{
    return std::vector<double>(values.asArrayPtr(), values.asArrayPtr() + values.length());
}

AcGeDoubleArray toArray(const std::vector<double>& values)
{
    AcGeDoubleArray out;
    for (double v : values)
        out.append(v);
    return out;
}
} // namespace

void CBGLine_JDForCal::SetBG(const AcGeDoubleArray& diBG, const AcGeDoubleArray& dingBG)
{
    m_diBG = toVector(diBG);
    m_dingBG = toVector(dingBG);
}
AcGeDoubleArray CBGLine_JDForCal::GetDiBGArr() const { return toArray(m_diBG); }
AcGeDoubleArray CBGLine_JDForCal::GetDingBGArr() const { return toArray(m_dingBG); }

const FieldTable<CBGLine_JDForCal>& CBGLine_JDForCal::fieldTable()
{
    static const FieldTable<CBGLine_JDForCal> table = {
        field(L"diBG", &CBGLine_JDForCal::m_diBG),
        field(L"dingBG", &CBGLine_JDForCal::m_dingBG),
    };
    return table;
}
TESSAREL_BGEXDATA_FILING(CBGLine_JDForCal)

void CBGAreaForCal::SetBG(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
{
    m_pts = {p1, p2, p3, p3};
    m_lx = false;
}

void CBGAreaForCal::SetLxBG(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                            const AcGePoint3d& p4)
{
    m_pts = {p1, p2, p3, p4};
    m_lx = true;
}

// Elevations are whole millimetres: below a thousandth the points count as level.
int CBGAreaForCal::IsLean() const
{
    const int used = m_lx ? 4 : 3;
    for (int i = 1; i < used; ++i)
        if (std::abs(m_pts[i].z - m_pts[0].z) > 1e-3)
            return 1;
    return 0;
}

const FieldTable<CBGAreaForCal>& CBGAreaForCal::fieldTable()
{
    static const FieldTable<CBGAreaForCal> table = {
        field(L"pts", &CBGAreaForCal::m_pts),
        field(L"lx", &CBGAreaForCal::m_lx),
    };
    return table;
}
TESSAREL_BGEXDATA_FILING(CBGAreaForCal)
void CBGAreaForCal::transformOwnFields(const FieldTransform& transform)
{
    transformTable(fieldTable(), *this, transform);
}

int CBGDataReader::Read(const AcDbObjectId& id)
{
    m_bg.reset();
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    m_bg = CEntExDataManager::GetBGData(entity);
    entity->close();
    return m_bg ? 1 : 0;
}

namespace tessarel::suite::entities {

namespace {
std::unique_ptr<CBGExData> makeBGExData(int kind)
{
    switch (kind) {
    case CBGExData::kDot: return std::make_unique<CBGDotForCal>();
    case CBGExData::kLine: return std::make_unique<CBGLineForCal>();
    case CBGExData::kLineJD: return std::make_unique<CBGLine_JDForCal>();
    case CBGExData::kArea: return std::make_unique<CBGAreaForCal>();
    default: return nullptr;
    }
}
} // namespace

void FieldCodec<std::unique_ptr<CBGExData>>::dwgOut(AcDbDwgFiler* f, const std::unique_ptr<CBGExData>& p)
{
    FieldCodec<int>::dwgOut(f, p ? p->GetKind() : 0);
    if (p)
        p->dwgOutOwnFields(f);
}

void FieldCodec<std::unique_ptr<CBGExData>>::dwgIn(AcDbDwgFiler* f, std::unique_ptr<CBGExData>& p)
{
    int kind = 0;
    FieldCodec<int>::dwgIn(f, kind);
    p = makeBGExData(kind);
    if (p)
        p->dwgInOwnFields(f);
}

void FieldCodec<std::unique_ptr<CBGExData>>::dxfOut(AcDbDxfFiler* f, const std::unique_ptr<CBGExData>& p)
{
    FieldCodec<int>::dxfOut(f, p ? p->GetKind() : 0);
    if (p)
        p->dxfOutOwnFields(f);
}

Acad::ErrorStatus FieldCodec<std::unique_ptr<CBGExData>>::dxfIn(AcDbDxfFiler* f, std::unique_ptr<CBGExData>& p)
{
    int kind = 0;
    if (Acad::ErrorStatus es = FieldCodec<int>::dxfIn(f, kind); es != Acad::eOk)
        return es;
    p = makeBGExData(kind);
    return p ? p->dxfInOwnFields(f) : Acad::eOk;
}

void FieldCodec<std::unique_ptr<CBGExData>>::transform(std::unique_ptr<CBGExData>& p, const FieldTransform& t,
                                                      FieldRole)
{
    if (p)
        p->transformOwnFields(t);
}

} // namespace tessarel::suite::entities
