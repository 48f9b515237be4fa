/*
 * Holds one span of a beam: its axis, width and optional outline, and the notation values, error
 * marks and selected places that go with it. Six places for notation lie beside the span, three on
 * each side; placeBand defines them, and hit testing, the place rectangles and drawing all build
 * on it. Field values are kept as text under their field names. The filing methods come in pairs
 * that must write and read the same items in the same order: base fields, version and table, then
 * m_apply.
 */
#include "suite/entities/KvAcLiangZZ.h"

#include <cmath>

#include "cad/AcDbPolyline.h"
#include "cad/AcGiWorldDraw.h"
#include "suite/base/CParms.h"
#include "KvOutlineFiling.h"

using namespace tessarel::suite::entities;

namespace {
// Version 2 files the table marks after the fields of version 1; a span of version 1 reads
// unmarked.
constexpr Adesk::UInt16 kKuaVersion = 2;
} // namespace

ACRX_DXF_DEFINE_MEMBERS(CKvAcLiangKua, CKvAcEntity, 29, 2, 0, KVACLIANGKUA, KvAcEntBase)

// The setters of a span assert no write: it is changed in place while its support object is open.
const AcRxClass* CKvAcLiangKua::geometryStampClass() const { return nullptr; }
const AcRxClass* CKvAcLiangKua::declaredClass() const { return desc(); }

Acad::ErrorStatus CKvAcLiangKua::dwgOutOwnFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = CKvAcEntity::dwgOutOwnFields(filer); es != Acad::eOk)
        return es;
    if (Acad::ErrorStatus es = dwgOutTable(fieldTable(), *this, filer, kKuaVersion); es != Acad::eOk)
        return es;
    // m_apply follows the table because dwgInOwnFields reads it last, and only from version 2 on.
    filer->writeInt32(m_apply);
    return filer->filerStatus();
}

Acad::ErrorStatus CKvAcLiangKua::dwgInOwnFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = CKvAcEntity::dwgInOwnFields(filer); es != Acad::eOk)
        return es;
    Adesk::UInt16 filed = 0;
    filer->readUInt16(&filed);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    // The layout of a later version is unknown here. Answering eMakeMeProxy has the object kept as
    // a proxy instead of being misread.
    if (filed > kKuaVersion)
        return Acad::eMakeMeProxy;
    fieldTable().dwgIn(*this, filer, kEveryFiledVersion);
    // Reset first, so that a version 1 span read into a used object does not keep an old value.
    m_apply = 0;
    if (filed >= 2) {
        Adesk::Int32 apply = 0;
        filer->readInt32(&apply);
        m_apply = apply;
    }
    return filer->filerStatus();
}

// As dwgInOwnFields reads what dwgOutOwnFields wrote: every member of the table, in the version
// the span is filed within, then the applied kinds.
bool CKvAcLiangKua::copyOwnFieldsFrom(const CKvAcEntity& source, const IdCopy& ids)
{
    if (!CKvAcEntity::copyOwnFieldsFrom(source, ids))
        return false;
    // The cast is unchecked: source must be a CKvAcLiangKua.
    const auto& span = static_cast<const CKvAcLiangKua&>(source);
    if (!fieldTable().copy(*this, span, ids, kEveryFiledVersion))
        return false;
    m_apply = span.m_apply;
    return true;
}

Acad::ErrorStatus CKvAcLiangKua::dxfOutOwnFields(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = CKvAcEntity::dxfOutOwnFields(filer); es != Acad::eOk)
        return es;
    static constexpr tessarel::cad::dxf::KnownText kSubclass(L"CKvAcLiangKua");
    if (Acad::ErrorStatus es = dxfOutSubclassTable(fieldTable(), *this, filer, kSubclass, kKuaVersion); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfInt32, static_cast<Adesk::Int32>(m_apply));
    return filer->filerStatus();
}

Acad::ErrorStatus CKvAcLiangKua::dxfInOwnFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = CKvAcEntity::dxfInOwnFields(filer); es != Acad::eOk)
        return es;
    // The version is the first item after the subclass marker, so reading may start only there.
    if (!filer->atSubclassData(L"CKvAcLiangKua"))
        return filer->setError(Acad::eBadDxfSequence, L"Error: missing subclass %s", L"CKvAcLiangKua");
    resbuf item;
    if (Acad::ErrorStatus es = readDxfItem(filer, AcDb::kDxfInt16, item); es != Acad::eOk)
        return es;
    const int filed = item.resval.rint;
    if (filed > kKuaVersion)
        return Acad::eMakeMeProxy;
    if (Acad::ErrorStatus es = fieldTable().dxfIn(*this, filer, kEveryFiledVersion); es != Acad::eOk)
        return es;
    m_apply = 0;
    if (filed >= 2) {
        if (Acad::ErrorStatus es = readDxfItem(filer, AcDb::kDxfInt32, item); es != Acad::eOk)
            return es;
        m_apply = item.resval.rlong;
    }
    return filer->filerStatus();
}

void CKvAcLiangKua::transformOwnFields(const FieldTransform& transform)
{
    CKvAcEntity::transformOwnFields(transform);
    transformTable(fieldTable(), *this, transform);
}

const FieldTable<CKvAcLiangKua>& CKvAcLiangKua::fieldTable()
{
    // m_apply is not in this table. The DWG, DXF and copy methods each handle it by hand, and a
    // further member kept outside the table would need the same.
    static const FieldTable<CKvAcLiangKua> table = {
        field(L"begin", &CKvAcLiangKua::m_begin),
        field(L"end", &CKvAcLiangKua::m_end),
        field(L"bulge", &CKvAcLiangKua::m_bulge, FieldRole::Bulge),
        field(L"width", &CKvAcLiangKua::m_width, FieldRole::Length),
        outlineField(L"poly", &CKvAcLiangKua::m_poly),
        field(L"xtlx", &CKvAcLiangKua::m_xtlx),
        field(L"a", &CKvAcLiangKua::m_a, FieldRole::Length),
        field(L"values", &CKvAcLiangKua::m_values),
        field(L"errors", &CKvAcLiangKua::m_errors),
        field(L"selected", &CKvAcLiangKua::m_selected),
        field(L"wholeSelected", &CKvAcLiangKua::m_wholeSelected),
        field(L"yzzfjStyle", &CKvAcLiangKua::m_yzzfjStyle),
    };
    return table;
}

CKvAcLiangKua::CKvAcLiangKua() = default;

CKvAcLiangKua::CKvAcLiangKua(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double)
    : m_begin(begin), m_end(end), m_bulge(bulge)
{
}

CGeBorder CKvAcLiangKua::GetBorder() const { return CGeBorder(m_begin, m_end, m_bulge); }

// Returns 0 and leaves poly untouched when no outline has been set.
int CKvAcLiangKua::GetPolyKua(AcDbPolyline& poly) const
{
    if (m_poly.empty())
        return 0;
    m_poly.toPolyline(poly);
    return 1;
}

void CKvAcLiangKua::SetPolyKua(const AcDbPolyline& poly) { m_poly = KvOutline::fromPolyline(poly); }

// The outline set by the beam logic; else the band of the span's width along its chord.
int CKvAcLiangKua::GetBound(AcDbPolyline& poly) const
{
    if (GetPolyKua(poly))
        return 1;
    // Half the width goes to each side of the axis, so a width of 300 reaches 150 both ways.
    // Without an axis or a positive width there is no outline.
    const CGeBorder border = GetBorder();
    if (border.IsNull() || m_width <= 0.0)
        return 0;
    KvOutline::band(border, m_width / 2.0, m_width / 2.0).toPolyline(poly);
    return 1;
}

// Gives the same outline as GetBound without building a polyline. Keep the cases and their order
// alike in both.
int CKvAcLiangKua::boundVertices(OutlineView& view) const
{
    if (!m_poly.empty()) {
        view.show(m_poly);
        return 1;
    }
    const CGeBorder border = GetBorder();
    if (border.IsNull() || m_width <= 0.0)
        return 0;
    KvOutline::bandCorners(border, m_width / 2.0, m_width / 2.0, view.room);
    view.showRoom();
    return 1;
}

void CKvAcLiangKua::AddValue(const CString& field, const CString& value) { m_values.insert_or_assign(field, value); }

// Returns 0 and leaves value as it was if the field is missing, which tells a missing field from
// an empty one. The overload that returns a string gives an empty string for both.
int CKvAcLiangKua::GetValue(const CString& field, CString& value) const
{
    auto it = m_values.find(field);
    if (it == m_values.end())
        return 0;
    value = it->second;
    return 1;
}

CString CKvAcLiangKua::GetValue(const CString& field) const
{
    CString value;
    GetValue(field, value);
    return value;
}

void CKvAcLiangKua::RemoveValue(const CString& field) { m_values.erase(field); }

void CKvAcLiangKua::GetParms(CParms& parms) const
{
    parms.RemoveAll();
    for (const auto& [field, value] : m_values)
        parms.Add(field, value, CString(), 0);
}

void CKvAcLiangKua::SetFieldError(const CString& field) { m_errors.insert(field); }
void CKvAcLiangKua::RemoveFieldError(const CString& field)
{
    // Most spans carry no error mark: no search then.
    if (!m_errors.empty())
        m_errors.erase(field);
}
int CKvAcLiangKua::HasFieldError(const CString& field) const { return m_errors.count(field) ? 1 : 0; }

// Exchanges the notation only: values, error marks and m_apply. Axis, width, outline and selection
// stay with their own span.
void CKvAcLiangKua::SwapValues(CKvAcLiangKua& other)
{
    m_values.swap(other.m_values);
    m_errors.swap(other.m_errors);
    std::swap(m_apply, other.m_apply);
}

// Gives the stretch s0 to s1 along the axis and the side of a place, where 1 is left and -1 is
// right. Places 0, 1 and 2 are the start, middle and end thirds on the left; 3, 4 and 5 are the
// middle, start and end thirds on the right. On a span 9000 long, place 3 runs from 3000 to 6000
// on the right. A nonzero foundation swaps the sides.
bool CKvAcLiangKua::placeBand(int place, int foundation, double& s0, double& s1, int& side) const
{
    if (place < 0 || place >= kPlaceCount)
        return false;
    const double length = GetBorder().GetLength();
    static const int third[kPlaceCount] = {0, 1, 2, 1, 0, 2};
    s0 = length * third[place] / 3.0;
    s1 = length * (third[place] + 1) / 3.0;
    side = place < 3 ? 1 : -1;
    if (foundation)
        side = -side;
    return true;
}

// Finds the place under a point, or -1. The point must lie outside the beam's own width but no
// more than kPlaceDepth beyond its edge.
int CKvAcLiangKua::GetClickPos(int foundation, const AcGePoint3d& pt) const
{
    const CGeBorder border = GetBorder();
    if (border.IsNull())
        return -1;
    const double s = border.GetDistAtExtend(pt);
    const double d = border.GetClosestDist(pt, 1);
    const int sideOf = border.IsLeft(pt) ? 1 : -1;
    const double half = m_width / 2.0;
    if (d < half || d > half + kPlaceDepth)
        return -1;
    // Both ends of a stretch count as inside, so on a shared boundary the lower place number wins:
    // at 3000 of 9000 on the left that is place 0. A distance before the start or past the end
    // matches no place.
    for (int place = 0; place < kPlaceCount; ++place) {
        double s0 = 0, s1 = 0;
        int side = 0;
        placeBand(place, foundation, s0, s1, side);
        if (side == sideOf && s >= s0 && s <= s1)
            return place;
    }
    return -1;
}

int CKvAcLiangKua::IsPosShow(int, int place) const { return place >= 0 && place < kPlaceCount ? 1 : 0; }

// The corners run from the beam's edge at the start to its edge at the end, then back along the
// outer side, so corners[3] is the outer corner at the start. On failure the array is left empty.
int CKvAcLiangKua::GetGJRect(int place, AcGePoint3dArray& corners, int foundation) const
{
    corners.removeAll();
    double s0 = 0, s1 = 0;
    int side = 0;
    const CGeBorder border = GetBorder();
    if (border.IsNull() || !placeBand(place, foundation, s0, s1, side))
        return 0;
    const CGeBorder piece = border.SubBorder(s0, s1);
    // Turning the tangent (x, y) into (-y, x) points it to the left of the axis, and side flips it
    // for places on the right. The tangent is taken at each point, so the offset also follows a
    // curved span.
    auto offsetAt = [&](const AcGePoint3d& p, double by) {
        const AcGeVector3d tan = border.GetTanVct(p);
        return p + AcGeVector3d(-tan.y, tan.x, 0.0) * (side * by);
    };
    const double half = m_width / 2.0;
    corners.append(offsetAt(piece.GetPointBegin(), half));
    corners.append(offsetAt(piece.GetPointEnd(), half));
    corners.append(offsetAt(piece.GetPointEnd(), half + kPlaceDepth));
    corners.append(offsetAt(piece.GetPointBegin(), half + kPlaceDepth));
    return 1;
}

// Runs the span the other way while it covers the same ground. An arc followed backwards bends to
// the other side, hence the change of sign of the bulge.
void CKvAcLiangKua::ReverseGeometry()
{
    std::swap(m_begin, m_end);
    m_bulge = -m_bulge;
    // Swaps the two lowest bits, one for each end, and keeps the higher ones: 5 (binary 101)
    // becomes 6 (binary 110).
    m_xtlx = ((m_xtlx & 1) << 1) | ((m_xtlx & 2) >> 1) | (m_xtlx & ~3);
    // Behind the new start lies what was ahead of the old end, and so on.
    std::swap(m_a[0], m_a[3]);
    std::swap(m_a[1], m_a[2]);
}

AcGePoint3d CKvAcLiangKua::GetRefPoint() const { return GetBorder().GetPointLCent(); }

// The span's chord, its selected places and its notation values ("field:value" lines above the
// middle).
void CKvAcLiangKua::drawDetails(AcGiWorldDraw* draw) const
{
    KvOutline chord{{}, false};
    chord.add(m_begin, m_bulge);
    chord.add(m_end);
    chord.draw(draw);
    for (int place = 0; place < kPlaceCount; ++place) {
        // Place n is held in bit n + 1, so a value of 8 selects place 2. Bit 0 stands for none of
        // the places.
        if (!(m_selected & (1 << (place + 1))))
            continue;
        AcGePoint3dArray corners;
        if (GetGJRect(place, corners))
            draw->geometry().polygon(static_cast<Adesk::UInt32>(corners.length()), corners.asArrayPtr());
    }
    if (m_values.empty())
        return;
    CString text;
    for (const auto& [field, value] : m_values) {
        // The break goes in front of every entry but the first, so the label has no blank line at
        // its end.
        if (!text.IsEmpty())
            text += L"\n";
        text += field + L":" + value;
    }
    AcGePoint3dArray corners;
    // Place 1 is the middle third, and corners[3] is its outer corner towards the start, which
    // keeps the text clear of the beam. A span with a null axis gets no label.
    if (GetGJRect(1, corners))
        drawLabel(draw, text, corners[3]);
}
