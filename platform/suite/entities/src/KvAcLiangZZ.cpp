/*
 * Keeps a support as an ordered chain of spans that it owns, and derives its line, extents, grips,
 * picking and drawing from that chain. The axis is the spans' begin points plus the last end;
 * putSpanLine writes it for both the polyline and the vertex view. Inserting, removing or moving
 * spans does not rejoin neighbours, so AdjustKua has to run afterwards where the spans must meet.
 * Grip indices tie getGripPoints to moveGripPointsAt, and the show style and rectangle flag steer
 * drawDetails.
 */
#include "suite/entities/KvAcLiangZZ.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <span>
#include <vector>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGiWorldDraw.h"
#include "cad/ValueListFiler.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcLiangZZ, CKvAcEntity, KVACLIANGZZ, 1)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcLiangZZ, LiangZZ)

const ACHAR* const CKvAcLiangZZ::LIANGZZ_NAME = L"KVACLIANGZZ";

namespace {

// Radii of the support points and of the switched-off candidate points drawn while editing.
constexpr double kZZPointRadius = 150.0;
constexpr double kClosedPointRadius = 75.0;

// Clones a span by filing its fields to a value list and reading them back in the same order, so
// the copy holds just what dwgOutOwnFields writes. Both filers must be of the copy kind. The
// resolver answers a default object id for whatever handle it is given.
std::unique_ptr<CKvAcLiangKua> copySpan(const CKvAcLiangKua& span)
{
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    span.dwgOutOwnFields(&out);
    tessarel::cad::ValueListFiler in(out.takeValues(), AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
    auto copy = std::make_unique<CKvAcLiangKua>();
    copy->dwgInOwnFields(&in);
    return copy;
}

// False when the elevation, a coordinate or a bulge is NaN or infinite. A polyline without
// vertices passes if its elevation is finite.
bool finitePoints(const AcDbPolyline& poly)
{
    if (!std::isfinite(poly.elevation()))
        return false;
    for (unsigned i = 0; i < poly.numVerts(); ++i) {
        AcGePoint2d pt;
        double bulge = 0.0;
        poly.getPointAt(i, pt);
        poly.getBulgeAt(i, bulge);
        if (!std::isfinite(pt.x) || !std::isfinite(pt.y) || !std::isfinite(bulge))
            return false;
    }
    return true;
}

// finitePoints of the polyline the vertices make.
bool finiteVertices(std::span<const KvVertex> vertices)
{
    // A polyline has one elevation for all its vertices, so only the front vertex's z is tested.
    if (!vertices.empty() && !std::isfinite(vertices.front().pt.z))
        return false;
    for (const KvVertex& v : vertices)
        if (!std::isfinite(v.pt.x) || !std::isfinite(v.pt.y) || !std::isfinite(v.bulge))
            return false;
    return true;
}

std::vector<AcGePoint3d> toVector(const AcGePoint3dArray& pts)
{
    return std::vector<AcGePoint3d>(pts.asArrayPtr(), pts.asArrayPtr() + pts.length());
}

void toArray(const std::vector<AcGePoint3d>& pts, AcGePoint3dArray& out)
{
    // The caller's array is replaced, not extended.
    out.removeAll();
    for (const auto& p : pts)
        out.append(p);
}

} // namespace

const FieldTable<CKvAcLiangZZ>& CKvAcLiangZZ::fieldTable()
{
    // Built on the first call and shared by all instances from then on.
    static const FieldTable<CKvAcLiangZZ> table = {
        field(L"spans", &CKvAcLiangZZ::m_spans),
        field(L"zzPoints", &CKvAcLiangZZ::m_zzPoints),
        field(L"zzClosed", &CKvAcLiangZZ::m_zzClosed),
        field(L"xtlx", &CKvAcLiangZZ::m_xtlx),
        field(L"showStyle", &CKvAcLiangZZ::m_showStyle),
        field(L"showKuaRect", &CKvAcLiangZZ::m_showKuaRect),
        field(L"userKuaInfo", &CKvAcLiangZZ::m_userKuaInfo),
        field(L"hasEditZZ", &CKvAcLiangZZ::m_hasEditZZ),
        field(L"multiGJ", &CKvAcLiangZZ::m_multiGJ),
    };
    return table;
}

CKvAcLiangZZ::CKvAcLiangZZ() = default;
CKvAcLiangZZ::~CKvAcLiangZZ() = default;

// The span stays owned by m_spans. The pointer survives insertions, because the vector moves its
// unique_ptrs and not the spans, but it dangles once RemoveKuaAt, RemoveAllKua or AdjustKua drops
// that span.
CKvAcLiangKua* CKvAcLiangZZ::GetKua(int k) const
{
    if (k < 0 || k >= GetKuaCount())
        return nullptr;
    return m_spans[static_cast<std::size_t>(k)].get();
}

int CKvAcLiangZZ::InsertKua(int position, const CKvAcLiangKua* span)
{
    // The caller keeps its span and a copy goes in; a null span passes through and gives -1 from
    // the owning overload.
    return InsertKua(position, span ? copySpan(*span) : nullptr);
}

int CKvAcLiangZZ::InsertKua(int position, std::unique_ptr<CKvAcLiangKua> span)
{
    assertWriteEnabled();
    if (!span)
        return -1;
    // A position outside the chain means append: with 3 spans, both -1 and 7 become 3. The
    // returned index is therefore the real place, which may differ from the one asked for.
    if (position < 0 || position > GetKuaCount())
        position = GetKuaCount();
    m_spans.insert(m_spans.begin() + position, std::move(span));
    return position;
}

int CKvAcLiangZZ::RemoveKuaAt(int k)
{
    assertWriteEnabled();
    if (k < 0 || k >= GetKuaCount())
        return 0;
    // Destroys the span and shifts the later ones down by one index. The gap in the geometry stays
    // until AdjustKua closes it.
    m_spans.erase(m_spans.begin() + k);
    return 1;
}

void CKvAcLiangZZ::RemoveAllKua()
{
    assertWriteEnabled();
    m_spans.clear();
}

void CKvAcLiangZZ::GetZZPoint(AcGePoint3dArray& pts) const { toArray(m_zzPoints, pts); }
void CKvAcLiangZZ::SetZZPoint(const AcGePoint3dArray& pts)
{
    assertWriteEnabled();
    m_zzPoints = toVector(pts);
}
void CKvAcLiangZZ::GetZZClosed(AcGePoint3dArray& pts) const { toArray(m_zzClosed, pts); }
void CKvAcLiangZZ::SetZZClosed(const AcGePoint3dArray& pts)
{
    assertWriteEnabled();
    m_zzClosed = toVector(pts);
}

void CKvAcLiangZZ::SetXTLX(int type)
{
    assertWriteEnabled();
    // Only the two low bits are kept, so 6 is stored as 2. Reverse relies on this when it swaps
    // the two bits.
    m_xtlx = type & 3;
}

void CKvAcLiangZZ::SetKuaWidth(double width)
{
    assertWriteEnabled();
    // The width goes to the spans present now; one inserted later keeps its own.
    for (auto& span : m_spans)
        span->SetWidth(width);
}

void CKvAcLiangZZ::SetShowStyle(int style)
{
    assertWriteEnabled();
    m_showStyle = style;
}

void CKvAcLiangZZ::ShowKuaRect(bool show)
{
    assertWriteEnabled();
    m_showKuaRect = show;
}

int CKvAcLiangZZ::GetAllKuaPoly(AcDbPolyline& poly) const
{
    if (m_spans.empty())
        return 0;
    // The spans' begin points and the last one's end, open; a support of a few spans needs no
    // room of its own for them.
    constexpr std::size_t kFew = 8;
    // A chain of n spans has n + 1 vertices, so 3 spans need 4.
    const std::size_t count = m_spans.size() + 1;
    std::array<KvVertex, kFew> few;
    // Up to seven spans fit the stack array. From eight spans on, the count is 9 or more and the
    // vector takes over; its being empty is what selects the array below.
    std::vector<KvVertex> many(count > kFew ? count : 0);
    const std::span<KvVertex> line = many.empty() ? std::span(few).first(count) : std::span(many);
    putSpanLine(line);
    KvOutline::toPolyline(line, false, poly);
    return 1;
}

// Needs at least one span, because it reads back(), and a line of exactly one more vertex than
// there are spans. Callers check for the empty chain first.
void CKvAcLiangZZ::putSpanLine(std::span<KvVertex> line) const
{
    // Only begin points are read here, so a gap between two spans is bridged silently: the earlier
    // span's own end does not appear.
    for (std::size_t k = 0; k < m_spans.size(); ++k)
        line[k] = {m_spans[k]->GetBeginPoint(), m_spans[k]->GetBulge()};
    // No segment leaves the last vertex of an open line, so it is given no bulge.
    line[m_spans.size()] = {m_spans.back()->GetEndPoint()};
}

int CKvAcLiangZZ::AdjustKua()
{
    assertWriteEnabled();
    // Spans of null border go first, so that the joining below links real neighbours across the
    // place they held.
    std::erase_if(m_spans, [](const std::unique_ptr<CKvAcLiangKua>& s) { return s->GetBorder().IsNull(); });
    // Each begin point is pulled to the end before it while the ends stay put. Spans running 0 to
    // 10 and 12 to 20 become 0 to 10 and 10 to 20.
    for (std::size_t k = 1; k < m_spans.size(); ++k)
        m_spans[k]->SetBeginPoint(m_spans[k - 1]->GetEndPoint());
    return 1;
}

// Mode 1 turns the whole support round. Mode 2 leaves the spans in place and exchanges values
// between mirrored pairs. Other modes change nothing and return 0.
int CKvAcLiangZZ::Reverse(int mode)
{
    assertWriteEnabled();
    const std::size_t n = m_spans.size();
    if (mode == 1) {
        // Reversing the order alone would leave each span pointing the old way, so each one is
        // turned as well and the chain still runs from begin to end.
        std::reverse(m_spans.begin(), m_spans.end());
        for (auto& span : m_spans)
            span->ReverseGeometry();
        std::reverse(m_zzPoints.begin(), m_zzPoints.end());
        std::reverse(m_zzClosed.begin(), m_zzClosed.end());
        // The two bits change places with the ends: 1 becomes 2, 2 becomes 1, while 0 and 3 stay.
        m_xtlx = ((m_xtlx & 1) << 1) | ((m_xtlx & 2) >> 1);
        return 1;
    }
    if (mode == 2) {
        // Stopping at n / 2 swaps each pair once. With 5 spans the pairs are 0 and 4, 1 and 3, and
        // the middle one keeps its values; going on to n would undo the swaps.
        for (std::size_t i = 0; i < n / 2; ++i)
            m_spans[i]->SwapValues(*m_spans[n - 1 - i]);
        return 1;
    }
    return 0;
}

int CKvAcLiangZZ::CorrectToPositive()
{
    if (m_spans.empty())
        return 0;
    const AcGePoint3d b = m_spans.front()->GetBeginPoint();
    const AcGePoint3d e = m_spans.back()->GetEndPoint();
    // The support should run towards greater x, or towards greater y where the x values compare
    // equal. From (10, 0) to (0, 5) it is turned; from (5, 0) to (5, 8) it is kept, as is one
    // whose ends coincide. The result is 1 only when it was turned.
    const int dx = kvcommon::CompareDbl(e.x, b.x);
    if (dx > 0 || (dx == 0 && kvcommon::CompareDbl(e.y, b.y) >= 0))
        return 0;
    Reverse(1);
    return 1;
}

void CKvAcLiangZZ::SetUserKuaInfo(const CString& text)
{
    assertWriteEnabled();
    m_userKuaInfo = text;
}

void CKvAcLiangZZ::SetHasEditZZ(bool edited)
{
    assertWriteEnabled();
    m_hasEditZZ = edited;
}

void CKvAcLiangZZ::SetMultiGJ(int multi)
{
    assertWriteEnabled();
    m_multiGJ = multi;
}

// The first span that matches wins, so a point on a joint belongs to the span of lower index. A
// miss gives null and index -1.
CKvAcLiangKua* CKvAcLiangZZ::GetClickedKua(const AcGePoint3d& pt, int& index) const
{
    for (int k = 0; k < GetKuaCount(); ++k) {
        const CKvAcLiangKua* span = m_spans[static_cast<std::size_t>(k)].get();
        const CGeBorder border = span->GetBorder();
        if (border.IsNull())
            continue;
        const double s = border.GetDistAtExtend(pt);
        // The distance along the extended axis must lie within the span's length, which keeps
        // points beyond its ends out. A width of 300 accepts points up to 150 from the axis.
        const bool inBand = s >= 0.0 && s <= border.GetLength() &&
                            border.GetClosestDist(pt, 1) <= span->GetWidth() / 2.0;
        // A point outside the band still picks the span when GetClickPos reports one of its places
        // there.
        if (inBand || span->GetClickPos(0, pt) >= 0) {
            index = k;
            return m_spans[static_cast<std::size_t>(k)].get();
        }
    }
    index = -1;
    return nullptr;
}

// Unlike GetClickedKua, this looks at the places alone and ignores the band. Both outputs are
// written on a miss too, as -1.
int CKvAcLiangZZ::GetClickedKuaPos(const AcGePoint3d& pt, int& span, int& place) const
{
    for (int k = 0; k < GetKuaCount(); ++k) {
        const int p = m_spans[static_cast<std::size_t>(k)]->GetClickPos(0, pt);
        if (p >= 0) {
            span = k;
            place = p;
            return 1;
        }
    }
    span = -1;
    place = -1;
    return 0;
}

// The label's box: its longest line wide (a character about one text height), a line of text
// height per line, growing downwards from its position.
int CKvAcLiangZZ::IsJZBZClicked(const AcGePoint3d& pt) const
{
    const CString name = GetName();
    if (name.IsEmpty())
        return 0;
    // For the name "KL1\n200x500" the longest line is 7 and there are 2 lines, so with a label
    // height h the box is 7h wide and reaches from h below the text position to h above it.
    int lines = 1, longest = 0, current = 0;
    for (int i = 0; i < name.GetLength(); ++i) {
        if (name[i] == L'\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    const AcGePoint3d at = GetTextPosition();
    return pt.x >= at.x && pt.x <= at.x + longest * kKvLabelHeight && pt.y <= at.y + kKvLabelHeight &&
                   pt.y >= at.y - (lines - 1) * kKvLabelHeight
               ? 1
               : 0;
}

int CKvAcLiangZZ::GetKuaValue(int span, const CString& field, CString& value) const
{
    // Emptied first, so an index out of range leaves no stale text behind.
    value.Empty();
    const CKvAcLiangKua* kua = GetKua(span);
    return kua ? kua->GetValue(field, value) : 0;
}

// The table is allocated here and handed over as a raw pointer, so releasing it falls to the
// caller.
NDataModelDataSet* CKvAcLiangZZ::CreateDataSetFromExData() const
{
    auto* table = new NDataModelDataSet;
    // A first pass gathers the union of the field names, so that each column exists before a row
    // is filled. Spans with fields B, H and H, X give the columns B, H, X; a field a span lacks is
    // simply not set in its row.
    std::set<CString> fields;
    for (const auto& span : m_spans)
        for (const auto& [f, v] : span->m_values)
            fields.insert(f);
    for (const auto& f : fields)
        table->AddField(f, 15);
    for (const auto& span : m_spans) {
        const int row = table->InsertRow(0);
        for (const auto& [f, v] : span->m_values)
            table->SetAsString(f, row, v);
    }
    return table;
}

int CKvAcLiangZZ::MoveBeginGrip(const AcGePoint3d& pt)
{
    assertWriteEnabled();
    if (m_spans.empty())
        return 0;
    CKvAcLiangKua& first = *m_spans.front();
    // A trial border is built before anything changes, so a drag onto the span's own end is
    // refused with 0 and the geometry stays as it was. The bulge is kept.
    if (CGeBorder(pt, first.GetEndPoint(), first.GetBulge()).IsNull())
        return 0;
    first.SetBeginPoint(pt);
    return 1;
}

int CKvAcLiangZZ::MoveEndGrip(const AcGePoint3d& pt)
{
    assertWriteEnabled();
    if (m_spans.empty())
        return 0;
    CKvAcLiangKua& last = *m_spans.back();
    if (CGeBorder(last.GetBeginPoint(), pt, last.GetBulge()).IsNull())
        return 0;
    last.SetEndPoint(pt);
    return 1;
}

// The stand-in's guess at the centralised label's make-up: the beam's own first line, then the
// span text the user gave.
void CKvAcLiangZZ::ReBuildJZBZName()
{
    // Only the first line survives, so repeated calls do not pile up text: "KL1\nold" with the
    // user text "new" becomes "KL1\nnew". Without user text the first line stands alone.
    const CString name = GetName();
    const int feed = name.Find(L'\n');
    CString rebuilt = feed < 0 ? name : name.Left(feed);
    if (!m_userKuaInfo.IsEmpty())
        rebuilt += CString(L"\n") + m_userKuaInfo;
    SetName(rebuilt);
}

int CKvAcLiangZZ::GetBound(AcDbPolyline& poly) const { return GetAllKuaPoly(poly); }

int CKvAcLiangZZ::boundVertices(OutlineView& view) const
{
    // GetAllKuaPoly's line, where it fits the room; a support of more spans makes its polyline.
    if (m_spans.empty())
        return 0;
    // -1 says that there is a line but the room is too small for it, unlike 0, which says there is
    // none. The caller then has to ask for the polyline.
    if (m_spans.size() + 1 > view.room.size())
        return -1;
    const std::span<KvVertex> line = std::span(view.room).first(m_spans.size() + 1);
    putSpanLine(line);
    view.vertices = line;
    view.closed = false;
    return 1;
}

AcGePoint3d CKvAcLiangZZ::GetRefPoint() const
{
    return m_spans.empty() ? AcGePoint3d::kOrigin : m_spans.front()->GetRefPoint();
}

// Unites each span's axis with its outline. The outline is taken as vertices where possible, and
// as a polyline when the vertices did not fit or hold a non-finite number.
Acad::ErrorStatus CKvAcLiangZZ::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    AcDbExtents all;
    for (const auto& span : m_spans) {
        // The axis counts on its own, so a span without an outline still contributes, and the
        // bulge brings in the bow of an arc.
        const KvVertex chord[] = {{span->GetBeginPoint(), span->GetBulge()}, {span->GetEndPoint()}};
        AcDbExtents own;
        if (KvOutline::extentsOf(chord, false, own) == Acad::eOk)
            all.addExt(own);
        OutlineView view;
        const int answered = span->GetBoundVertices(view);
        if (answered == 0)
            continue;
        if (answered > 0 && finiteVertices(view.vertices)) {
            AcDbExtents bound;
            if (KvOutline::extentsOf(view.vertices, view.closed, bound) == Acad::eOk)
                all.addExt(bound);
            continue;
        }
        AcDbPolyline poly;
        if (!span->GetBound(poly))
            continue;
        // Read back into an outline and drawn again, a polyline of finite points lies where it
        // lay: its own extents serve.
        if (!finitePoints(poly))
            KvOutline::fromPolyline(poly).addToExtents(all);
        else if (poly.numVerts() > 0 && poly.getGeomExtents(own) == Acad::eOk)
            all.addExt(own);
    }
    // With no usable span the caller's extents are left untouched.
    if (all.isEmpty())
        return Acad::eInvalidExtents;
    extents = all;
    return Acad::eOk;
}

Acad::ErrorStatus CKvAcLiangZZ::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                              AcDbIntArray& geomIds) const
{
    assertReadEnabled();
    (void)osnapModes;
    (void)geomIds;
    if (m_spans.empty())
        return Acad::eOk;
    // The order matters: moveGripPointsAt takes index 0 as the begin and index 1 as the end.
    gripPoints.append(m_spans.front()->GetBeginPoint());
    gripPoints.append(m_spans.back()->GetEndPoint());
    return Acad::eOk;
}

Acad::ErrorStatus CKvAcLiangZZ::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (m_spans.empty())
        return Acad::eOk;
    // Both ends are read before either moves, so each is offset from its original place even when
    // both grips belong to one span. A move that is refused still ends in eOk.
    const AcGePoint3d begin = m_spans.front()->GetBeginPoint();
    const AcGePoint3d end = m_spans.back()->GetEndPoint();
    for (int i = 0; i < indices.length(); ++i) {
        if (indices[i] == 0)
            MoveBeginGrip(begin + offset);
        else if (indices[i] == 1)
            MoveEndGrip(end + offset);
    }
    return Acad::eOk;
}

void CKvAcLiangZZ::drawDetails(AcGiWorldDraw* draw) const
{
    // Set before the spans are drawn, so that it applies to what follows.
    if (m_showStyle & kShowHighlight)
        draw->subEntityTraits().setColor(1);
    for (const auto& span : m_spans) {
        span->subWorldDraw(draw);
        if (!m_showKuaRect)
            continue;
        for (int place = 0; place < CKvAcLiangKua::kPlaceCount; ++place) {
            AcGePoint3dArray corners;
            if (span->GetGJRect(place, corners))
                draw->geometry().polygon(static_cast<Adesk::UInt32>(corners.length()), corners.asArrayPtr());
        }
    }
    // An equality, whereas the highlight above is a bit test: a style with further bits set does
    // not show the points.
    if (m_showStyle != kShowEdit)
        return;
    for (const auto& p : m_zzPoints)
        draw->geometry().circle(p, kZZPointRadius, AcGeVector3d::kZAxis);
    for (const auto& p : m_zzClosed)
        draw->geometry().circle(p, kClosedPointRadius, AcGeVector3d::kZAxis);
}
