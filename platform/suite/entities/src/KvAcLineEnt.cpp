/*
 * Gives linear members their geometry: a width split about an axis, with the axis held either as
 * one straight or curved segment or as a chain of them. For a single segment, bandCorners turns
 * axis and widths into four corners, and the polyline, the vertex view and the drawing all come
 * from it. The trimmable class adds a stored maximum axis and a trimmed outline, and falls back to
 * the current axis and the plain band while these are unset. The chained class builds its outline
 * by joining the bands of its segments.
 */
#include "suite/entities/KvAcLineEnt.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGiWorldDraw.h"
#include "suite/entities/EntBG.h"
#include "KvOutlineFiling.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcLineEnt, CKvAcEntity, KVACLINEENT, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcOneLineEnt, CKvAcLineEnt, KVACONELINEENT, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcTrimableEnt, CKvAcOneLineEnt, KVACTRIMABLEENT, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcMultiLineEnt, CKvAcLineEnt, KVACMULTILINEENT, 1)

const FieldTable<CKvAcLineEnt>& CKvAcLineEnt::fieldTable()
{
    static const FieldTable<CKvAcLineEnt> table = {
        field(L"width", &CKvAcLineEnt::m_width, FieldRole::Length),
        field(L"leftWidth", &CKvAcLineEnt::m_leftWidth, FieldRole::Length),
        field(L"leftSet", &CKvAcLineEnt::m_leftSet),
    };
    return table;
}

// Until a left width has been set, the axis runs down the middle: a width of 300 gives 150 on each
// side. With 100 set, the right side takes the other 200.
double CKvAcLineEnt::GetLeftWidth() const { return m_leftSet ? m_leftWidth : m_width / 2.0; }

void CKvAcLineEnt::onMirrored()
{
    // Mirroring swaps the sides, so 100 of 300 on the left becomes 200. An unset left width is
    // half the total and needs no change.
    if (m_leftSet)
        m_leftWidth = m_width - m_leftWidth;
}

const FieldTable<CKvAcOneLineEnt>& CKvAcOneLineEnt::fieldTable()
{
    static const FieldTable<CKvAcOneLineEnt> table = {
        field(L"begin", &CKvAcOneLineEnt::m_begin),
        field(L"end", &CKvAcOneLineEnt::m_end),
        field(L"bulge", &CKvAcOneLineEnt::m_bulge, FieldRole::Bulge),
    };
    return table;
}

// Built afresh from the stored points at each call, so changing the returned border does not move
// the entity; SetBorder does that.
CGeBorder CKvAcOneLineEnt::GetBorder() const { return CGeBorder(m_begin, m_end, m_bulge, objectId()); }

void CKvAcOneLineEnt::SetBorder(const CGeBorder& border)
{
    assertWriteEnabled();
    m_begin = border.GetPointBegin();
    m_end = border.GetPointEnd();
    m_bulge = border.GetBulge();
}

int CKvAcOneLineEnt::IsArc() const { return GetBorder().IsArc() ? 1 : 0; }

bool CKvAcOneLineEnt::bandCorners(std::array<KvVertex, 4>& corners) const
{
    // A null border has no band either: bandCorners asks.
    if (GetWidth() <= 0.0)
        return false;
    // The right side is whatever the left leaves of the total width, so the two always add up to
    // it.
    return KvOutline::bandCorners(GetBorder(), GetLeftWidth(), GetWidth() - GetLeftWidth(), corners);
}

int CKvAcOneLineEnt::GetBound(AcDbPolyline& poly) const
{
    std::array<KvVertex, 4> corners;
    if (!bandCorners(corners))
        return 0;
    KvOutline::toPolyline(corners, true, poly);
    return 1;
}

int CKvAcOneLineEnt::boundVertices(OutlineView& view) const
{
    // The corners are written straight into the view's own room, which spares building a polyline.
    if (!bandCorners(view.room))
        return 0;
    view.showRoom();
    return 1;
}

void CKvAcOneLineEnt::drawBound(AcGiWorldDraw* draw) const
{
    std::array<KvVertex, 4> corners;
    if (bandCorners(corners))
        KvOutline::drawAsPolyline(draw, corners, true);
}

namespace {
// Reading kind 1 (bottom) or 2 (top) at the start (0) or the end (1).
double readingOf(const CKvAcEntity& member, int kind, int end)
{
    // A reading that is absent comes back as 0.0, so callers cannot tell it from a level of zero.
    // The end reading needs at least two values in the array.
    CEntBG bg;
    member.GetEntBG(bg);
    AcGeDoubleArray values;
    return bg.GetBG(kind, 0, values) && values.length() > end ? values[end] : 0.0;
}
} // namespace

double CKvAcOneLineEnt::GetStartDingbg() const { return readingOf(*this, 2, 0); }
double CKvAcOneLineEnt::GetEndDingbg() const { return readingOf(*this, 2, 1); }
double CKvAcOneLineEnt::GetStartDibg() const { return readingOf(*this, 1, 0); }
double CKvAcOneLineEnt::GetEndDibg() const { return readingOf(*this, 1, 1); }

AcGePoint3d CKvAcOneLineEnt::GetRefPoint() const { return GetBorder().GetPointLCent(); }

void CKvAcOneLineEnt::InitTextPosition(double offset)
{
    const CGeBorder border = GetBorder();
    // A null border has no direction to offset along, so the base class places the text instead.
    if (border.IsNull()) {
        CKvAcLineEnt::InitTextPosition(offset);
        return;
    }
    // The offset counts from the left edge and not from the axis: a left width of 150 and an
    // offset of 50 put the text 200 from the axis midpoint.
    SetTextPosition(border.GetPointLCent() + border.GetLeftVector() * (GetLeftWidth() + offset));
}

void CKvAcOneLineEnt::drawDetails(AcGiWorldDraw* draw) const
{
    const KvVertex axis[] = {{m_begin, m_bulge}, {m_end}};
    KvOutline::drawAsPolyline(draw, axis, false);
}

const FieldTable<CKvAcTrimableEnt>& CKvAcTrimableEnt::fieldTable()
{
    static const FieldTable<CKvAcTrimableEnt> table = {
        field(L"maxBegin", &CKvAcTrimableEnt::m_maxBegin),
        field(L"maxEnd", &CKvAcTrimableEnt::m_maxEnd),
        field(L"maxBulge", &CKvAcTrimableEnt::m_maxBulge, FieldRole::Bulge),
        field(L"hasMax", &CKvAcTrimableEnt::m_hasMax),
        outlineField(L"actual", &CKvAcTrimableEnt::m_actual),
    };
    return table;
}

AcGePoint3d CKvAcTrimableEnt::GetLCent() const { return GetBorder().GetPointLCent(); }

// While no maximum has been stored, the current axis answers, so callers need not test for it.
AcGePoint3d CKvAcTrimableEnt::GetMaxLCent() const
{
    return m_hasMax ? CGeBorder(m_maxBegin, m_maxEnd, m_maxBulge).GetPointLCent() : GetLCent();
}

void CKvAcTrimableEnt::GetMaxLCent(CGeBorder& line) const
{
    line = m_hasMax ? CGeBorder(m_maxBegin, m_maxEnd, m_maxBulge) : GetBorder();
}

// The flag is what makes the maximum count; the two GetMaxLCent overloads ignore the stored points
// without it. Later changes to the entity's own axis do not touch these values.
void CKvAcTrimableEnt::SetMaxBorder(const CGeBorder& border)
{
    assertWriteEnabled();
    m_maxBegin = border.GetPointBegin();
    m_maxEnd = border.GetPointEnd();
    m_maxBulge = border.GetBulge();
    m_hasMax = true;
}

int CKvAcTrimableEnt::GetBoundActual(AcDbPolyline& poly) const
{
    // An empty stored outline means that the member is untrimmed, and the full band stands for it.
    if (m_actual.empty())
        return CKvAcOneLineEnt::GetBound(poly); // not GetBound: a variable-section beam asks here
    m_actual.toPolyline(poly);
    return 1;
}

int CKvAcTrimableEnt::GetBoundActualVertices(OutlineView& view) const
{
    if (m_actual.empty())
        return CKvAcOneLineEnt::boundVertices(view); // as GetBoundActual
    view.show(m_actual);
    return 1;
}

void CKvAcTrimableEnt::SetBoundActual(const AcDbPolyline& poly)
{
    assertWriteEnabled();
    m_actual = KvOutline::fromPolyline(poly);
}

void CKvAcTrimableEnt::resetTrim()
{
    assertWriteEnabled();
    // Puts GetBoundActual back on the band and GetMaxLCent back on the current axis. The old
    // maximum points stay in their fields but are not read while the flag is off.
    m_actual.clear();
    m_hasMax = false;
}

const FieldTable<CKvAcMultiLineEnt>& CKvAcMultiLineEnt::fieldTable()
{
    static const FieldTable<CKvAcMultiLineEnt> table = {
        outlineField(L"axis", &CKvAcMultiLineEnt::m_axis),
    };
    return table;
}

CGeBorder CKvAcMultiLineEnt::GetBorderAt(int index) const
{
    if (index < 0 || index >= GetBorderCount())
        return CGeBorder();
    // Segment i runs from vertex i to vertex i + 1 and takes its bulge from vertex i, so the last
    // vertex starts no segment. An index out of range gives a default border.
    const auto& v = m_axis.vertices;
    return CGeBorder(v[index].pt, v[index + 1].pt, v[index].bulge, objectId());
}

void CKvAcMultiLineEnt::SetAxis(const AcDbPolyline& axis)
{
    assertWriteEnabled();
    m_axis = KvOutline::fromPolyline(axis);
    // The axis is always open: a closed polyline loses the segment from its last vertex back to
    // its first.
    m_axis.closed = false;
}

// The left sides of the borders forward, then their right sides back; corners are not mitred.
int CKvAcMultiLineEnt::GetBound(AcDbPolyline& poly) const
{
    if (GetBorderCount() < 1 || GetWidth() <= 0.0)
        return 0;
    KvOutline left{{}, true}, right{{}, true};
    for (int i = 0; i < GetBorderCount(); ++i) {
        KvOutline band = KvOutline::band(GetBorderAt(i), GetLeftWidth(), GetWidth() - GetLeftWidth());
        // A segment that yields no four-cornered band is left out, and its neighbours are joined
        // directly.
        if (band.vertices.size() != 4)
            continue;
        left.vertices.push_back(band.vertices[0]);
        left.vertices.push_back(band.vertices[1]);
        // Corners 2 and 3 run backwards along the right side, so later segments go in front.
        // Segments A and B give A0 A1 B0 B1, then B2 B3 A2 A3, which is one closed loop.
        right.vertices.insert(right.vertices.begin(), {band.vertices[2], band.vertices[3]});
    }
    left.vertices.insert(left.vertices.end(), right.vertices.begin(), right.vertices.end());
    left.toPolyline(poly);
    return left.empty() ? 0 : 1;
}

void CKvAcMultiLineEnt::drawDetails(AcGiWorldDraw* draw) const { m_axis.draw(draw); }

// The base class has no axis of its own, so the list is emptied rather than left with the caller's
// old content.
void CKvAcLineEnt::GetBorderArr(CArray<CGeBorder>& borders) const { borders.RemoveAll(); }

void CKvAcOneLineEnt::GetBorderArr(CArray<CGeBorder>& borders) const
{
    borders.RemoveAll();
    borders.Add(GetBorder());
}

void CKvAcMultiLineEnt::GetBorderArr(CArray<CGeBorder>& borders) const
{
    borders.RemoveAll();
    for (int i = 0; i < GetBorderCount(); ++i)
        borders.Add(GetBorderAt(i));
}
