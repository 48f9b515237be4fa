/*
 * Holds elevation records for entities and works out the planes through a set of points. The
 * OdBGData classes each keep one form of elevation and, apart from the plain one, tell whether it
 * is sloped. CEntBG keeps start and end values for two kinds, and separately a list of top points
 * with a depth. Its planes exist only after SetPlanePoints and then a GenPlane that succeeds;
 * until then both plane getters give null.
 */
#include "suite/entities/EntBG.h"

#include <cmath>

using namespace tessarel::suite::entities;

OdBGData::~OdBGData() = default;

// Copies the OdBGData part alone, so a derived class needs a Clone of its own to keep its members.
std::unique_ptr<OdBGData> OdBGData::Clone() const { return std::make_unique<OdBGData>(*this); }

const FieldTable<OdBGData>& OdBGData::fieldTable()
{
    static const FieldTable<OdBGData> table = {
        field(L"mode", &OdBGData::m_mode),
        field(L"default", &OdBGData::m_default),
    };
    return table;
}

TESSAREL_KINDED_RECORD_BASE_FILING(OdBGData)

const FieldTable<OdBGDot>& OdBGDot::fieldTable()
{
    static const FieldTable<OdBGDot> table = {
        field(L"diBG", &OdBGDot::m_diBG),
        field(L"dingBG", &OdBGDot::m_dingBG),
    };
    return table;
}
TESSAREL_KINDED_RECORD_FILING(OdBGDot, OdBGData)

OdBGLine::OdBGLine(double startDing, double endDing, bool eclipse, const AcGeVector3d& vectorDing)
    : m_startDing(startDing), m_endDing(endDing), m_eclipse(eclipse), m_vectorDing(vectorDing)
{
}

namespace {
// Elevations are whole millimetres: below a thousandth two values count as level.
bool differ(double a, double b) { return std::abs(a - b) > 1e-3; }

bool anyDiffers(const std::vector<double>& values)
{
    // Every value is measured against the first: 100, 100, 250 differs at the third. An empty list
    // never reaches front() and counts as level.
    for (double v : values)
        if (differ(v, values.front()))
            return true;
    return false;
}
} // namespace

// The flag makes the line lean even when both ends are equal. Only the top values are compared;
// the bottom ones play no part.
bool OdBGLine::IsLean() const { return m_eclipse || differ(m_startDing, m_endDing); }

const FieldTable<OdBGLine>& OdBGLine::fieldTable()
{
    static const FieldTable<OdBGLine> table = {
        field(L"startDing", &OdBGLine::m_startDing),
        field(L"endDing", &OdBGLine::m_endDing),
        field(L"eclipse", &OdBGLine::m_eclipse),
        field(L"vectorDing", &OdBGLine::m_vectorDing),
        field(L"startDi", &OdBGLine::m_startDi),
        field(L"endDi", &OdBGLine::m_endDi),
    };
    return table;
}
TESSAREL_KINDED_RECORD_FILING(OdBGLine, OdBGData)
void OdBGLine::transformOwnFields(const FieldTransform& transform) { transformTable(fieldTable(), *this, transform); }

// Each list is checked within itself, not against the other: a top of 0, 0 over a bottom of -500,
// -500 is level.
bool OdBGLine_JD::IsLean() const { return anyDiffers(m_dingBG) || anyDiffers(m_diBG); }

AcGeDoubleArray OdBGLine_JD::GetDiBGArr() const
{
    AcGeDoubleArray values;
    for (double v : m_diBG)
        values.append(v);
    return values;
}

AcGeDoubleArray OdBGLine_JD::GetDingBGArr() const
{
    AcGeDoubleArray values;
    for (double v : m_dingBG)
        values.append(v);
    return values;
}

void OdBGLine_JD::SetBG(const AcGeDoubleArray& diBG, const AcGeDoubleArray& dingBG)
{
    // The two lists are copied independently, so their lengths may differ.
    m_diBG.assign(diBG.asArrayPtr(), diBG.asArrayPtr() + diBG.length());
    m_dingBG.assign(dingBG.asArrayPtr(), dingBG.asArrayPtr() + dingBG.length());
}

const FieldTable<OdBGLine_JD>& OdBGLine_JD::fieldTable()
{
    static const FieldTable<OdBGLine_JD> table = {
        field(L"diBG", &OdBGLine_JD::m_diBG),
        field(L"dingBG", &OdBGLine_JD::m_dingBG),
    };
    return table;
}
TESSAREL_KINDED_RECORD_FILING(OdBGLine_JD, OdBGData)

bool OdBGArea::IsLean() const
{
    // Type 2 is level whatever its points hold. Type 1 compares all four points, any other type
    // the first three, so a stray fourth height doesn't matter there.
    if (m_areaType == 2)
        return false;
    const int used = m_areaType == 1 ? 4 : 3;
    for (int i = 1; i < used; ++i)
        if (differ(m_pts[i].z, m_pts[0].z))
            return true;
    return false;
}

void OdBGArea::SetPts(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, const AcGePoint3d& p4)
{
    m_pts = {p1, p2, p3, p4};
}

const FieldTable<OdBGArea>& OdBGArea::fieldTable()
{
    static const FieldTable<OdBGArea> table = {
        field(L"areaType", &OdBGArea::m_areaType),
        field(L"pts", &OdBGArea::m_pts),
        field(L"diBG", &OdBGArea::m_diBG),
        field(L"dingBG", &OdBGArea::m_dingBG),
    };
    return table;
}
TESSAREL_KINDED_RECORD_FILING(OdBGArea, OdBGData)
void OdBGArea::transformOwnFields(const FieldTransform& transform) { transformTable(fieldTable(), *this, transform); }

void CEntBG::Set(int kind, double start, double end)
{
    // Kinds 1 and 2 become rows 0 and 1, so another number must be turned away before it is used
    // as an index.
    if (kind != 1 && kind != 2)
        return;
    m_values[kind - 1][0] = start;
    m_values[kind - 1][1] = end;
    m_has[kind - 1] = true;
}

int CEntBG::GetBG(int kind, int referenceMode, AcGeDoubleArray& values) const
{
    // Emptied before the checks, so a 0 answer leaves no old values. The overload for points works
    // the other way: on 0 it leaves points and count untouched.
    values.removeAll();
    if ((kind != 1 && kind != 2) || referenceMode != 0 || !m_has[kind - 1])
        return 0;
    values.append(m_values[kind - 1][0]);
    values.append(m_values[kind - 1][1]);
    return 1;
}

void CEntBG::SetPlanePoints(const AcGePoint3dArray& topPoints, double depth)
{
    m_planePoints.clear();
    for (int i = 0; i < topPoints.length(); ++i)
        m_planePoints.push_back(topPoints[i]);
    m_depth = depth;
    // The planes came from the earlier points, so they are withdrawn until GenPlane runs again.
    m_hasPlanes = false;
}

int CEntBG::GetBG(int& count, AcGePoint3dArray& points, int mode, int referenceMode) const
{
    if ((mode != 1 && mode != 2) || referenceMode != 0 || m_planePoints.empty())
        return 0;
    points.removeAll();
    for (const AcGePoint3d& pt : m_planePoints)
        points.append(pt);
    count = points.length();
    return 1;
}

// Tries the points three at a time, in order, and takes the first three that aren't on one line.
// Later points aren't checked against that plane. Fewer than three points, or all on one line,
// give 0.
int CEntBG::GenPlane()
{
    m_hasPlanes = false;
    const size_t n = m_planePoints.size();
    for (size_t i = 0; i < n && !m_hasPlanes; ++i)
        for (size_t j = i + 1; j < n && !m_hasPlanes; ++j)
            for (size_t k = j + 1; k < n && !m_hasPlanes; ++k) {
                // The length is twice the triangle's area, so it is near zero for points on a
                // line. With (0,0,0), (1000,0,0), (2000,0,0), (0,1000,0) the first triple gives 0
                // and is skipped; the first, second and fourth give (0,0,1000000) and are used.
                const AcGeVector3d normal =
                    (m_planePoints[j] - m_planePoints[i]).crossProduct(m_planePoints[k] - m_planePoints[i]);
                if (normal.length() <= 1e-9)
                    continue;
                // Turned so that its z is never negative, which makes the result independent of
                // the direction in which the points run.
                m_ding.set(m_planePoints[i], normal.z < 0 ? -normal : normal);
                // Parallel to the top plane, with the depth measured straight down, not along the
                // normal. It reads m_ding's normal, so m_ding must be set first.
                m_di.set(m_planePoints[i] - AcGeVector3d::kZAxis * m_depth, m_ding.normal());
                m_hasPlanes = true;
            }
    return m_hasPlanes ? 1 : 0;
}

const AcGePlane* CEntBG::GetDingPlane(int referenceMode) const
{
    // The pointer leads into this object: it lives no longer than the object does, and a later
    // GenPlane changes what it shows.
    return m_hasPlanes && referenceMode == 0 ? &m_ding : nullptr;
}

const AcGePlane* CEntBG::GetDiPlane() const { return m_hasPlanes ? &m_di : nullptr; }

namespace tessarel::suite::entities {

// The kind number decides the class; an unknown one gives null.
std::unique_ptr<OdBGData> FieldCodec<std::unique_ptr<OdBGData>>::make(int kind)
{
    switch (kind) {
    case OdBGData::kPlain: return std::make_unique<OdBGData>();
    case OdBGData::kLine: return std::make_unique<OdBGLine>();
    case OdBGData::kDot: return std::make_unique<OdBGDot>();
    case OdBGData::kLineJD: return std::make_unique<OdBGLine_JD>();
    case OdBGData::kArea: return std::make_unique<OdBGArea>();
    default: return nullptr;
    }
}

} // namespace tessarel::suite::entities
