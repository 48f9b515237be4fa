/*
 * Keeps the bottom and top elevations of an entity as records of several kinds: one pair, a pair
 * at each end of a line, lists of values, or three or four points of an area. A record goes onto
 * an entity and comes back through CEntExDataManager, with CBGDataReader opening and closing the
 * entity around the read. Each class lists its members in a static field table, and the codec's
 * make turns a kind number into an empty record of the matching class.
 */
#include "suite/entities/BGExData.h"

#include <cmath>

#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcEntity.h"

using namespace tessarel::suite::entities;

CBGExData::~CBGExData() = default;

int CBGExData::WriteToEnt(CKvAcEntity* entity) const { return CEntExDataManager::SetBGData(entity, *this); }

const FieldTable<CBGExData>& CBGExData::fieldTable()
{
    // Built on the first call and shared by all records afterwards; it holds member pointers, not
    // values.
    static const FieldTable<CBGExData> table = {
        field(L"top", &CBGExData::m_top),
        field(L"bottom", &CBGExData::m_bottom),
    };
    return table;
}

TESSAREL_KINDED_RECORD_BASE_FILING(CBGExData)

const FieldTable<CBGDotForCal>& CBGDotForCal::fieldTable()
{
    static const FieldTable<CBGDotForCal> table = {
        field(L"diBG", &CBGDotForCal::m_diBG),
        field(L"dingBG", &CBGDotForCal::m_dingBG),
    };
    return table;
}
TESSAREL_KINDED_RECORD_FILING(CBGDotForCal, CBGExData)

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
TESSAREL_KINDED_RECORD_FILING(CBGLineForCal, CBGExData)

namespace {
std::vector<double> toVector(const AcGeDoubleArray& values)
{
    // The array's storage is contiguous, so pointer and length give the range; an empty array
    // gives an empty vector.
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
TESSAREL_KINDED_RECORD_FILING(CBGLine_JDForCal, CBGExData)

void CBGAreaForCal::SetBG(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
{
    // Three points define the area; the third is repeated to fill the fourth slot, and m_lx =
    // false keeps IsLean from counting it.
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
    // Each point is compared with the first only. Heights 0, 0, 300 give 1 at the third point; 0,
    // 0.0005, 0 stay within the tolerance and give 0.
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
TESSAREL_KINDED_RECORD_FILING(CBGAreaForCal, CBGExData)
void CBGAreaForCal::transformOwnFields(const FieldTransform& transform)
{
    // The corners are positions, so this record passes its table through the transform.
    transformTable(fieldTable(), *this, transform);
}

int CBGDataReader::Read(const AcDbObjectId& id)
{
    // Dropped before the open, so a failed read can't leave the record of an earlier id behind.
    m_bg.reset();
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    m_bg = CEntExDataManager::GetBGData(entity);
    entity->close();
    return m_bg ? 1 : 0;
}

namespace tessarel::suite::entities {

// A kind not listed gives null, which the caller has to expect. A new record class needs its case
// here, or its kind number can't be turned back into an object.
std::unique_ptr<CBGExData> FieldCodec<std::unique_ptr<CBGExData>>::make(int kind)
{
    switch (kind) {
    case CBGExData::kDot: return std::make_unique<CBGDotForCal>();
    case CBGExData::kLine: return std::make_unique<CBGLineForCal>();
    case CBGExData::kLineJD: return std::make_unique<CBGLine_JDForCal>();
    case CBGExData::kArea: return std::make_unique<CBGAreaForCal>();
    default: return nullptr;
    }
}

} // namespace tessarel::suite::entities
