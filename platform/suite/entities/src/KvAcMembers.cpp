/*
 * Implements building members such as walls, openings, slabs, pits and foundations on top of the
 * shared line, point and area entities. Much of it is lists of object ids that link members to
 * each other; an append or remove call edits the list of the one object it is called on, so a
 * two-way link needs a call on both. The wall with an opening cuts its band into pieces by
 * distances along its axis, all through bandPiece. The last class composes its description from
 * four stored strings.
 */
#include "suite/entities/KvAcMembers.h"

#include "cad/AcDbPolyline.h"
#include "cad/PolylineShapes.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"

#include <algorithm>
#include <cmath>
#include "suite/entities/IdList.h"
#include "suite/entities/KvAcFinishes.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcPole, CKvAcDotPolyEnt, KVACPOLE, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcWall, CKvAcTrimableEnt, KVACWALL, 1)
// Version 2 adds the opening width and bottom and the section direction.
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcMKQ, CKvAcWall, KVACMKQ, 2)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcWallDerocate, CKvAcOneLineEnt, KVACWALLDEROCATE, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcDuJi, CKvAcDotPolyEnt, KVACDUJI, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcTiaoJi, CKvAcTrimableEnt, KVACTIAOJI, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcJiChuLine, CKvAcTrimableEnt, KVACJICHULINE, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcJiChuDot, CKvAcDotPolyEnt, KVACJICHUDOT, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcMtjc, CKvAcAreaEnt, KVACMTJC, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcPitOfWell, CKvAcAreaEnt, KVACPITOFWELL, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcBan, CKvAcAreaEnt, KVACBAN, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcBanHole, CKvAcAreaEnt, KVACBANHOLE, 1)
// Version 2 adds the opening's facing.
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcDwhEnt, CKvAcOneLineEnt, KVACDWHENT, 2)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcDoor, CKvAcDwhEnt, KVACDOOR, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcWindow, CKvAcDwhEnt, KVACWINDOW, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcQiangHole, CKvAcDwhEnt, KVACQIANGHOLE, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcPc, CKvAcDwhEnt, KVACPC, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcPc_Diff, CKvAcPc, KVACPC_DIFF, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcSGD, CKvAcOneLineEnt, KVACSGD, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcHeXinQu, CKvAcAreaEnt, KVACHEXINQU, 1)


TESSAREL_KVENT_EMPTY_TABLE(CKvAcPole)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcTiaoJi)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcJiChuLine)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcJiChuDot)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcDoor)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcWindow)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcQiangHole)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcPc)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcPc_Diff)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcSGD)

const FieldTable<CKvAcWall>& CKvAcWall::fieldTable()
{
    static const FieldTable<CKvAcWall> table = {field(L"openings", &CKvAcWall::m_openings)};
    return table;
}
const FieldTable<CKvAcMKQ>& CKvAcMKQ::fieldTable()
{
    // The fields marked 2 belong to version 2 of the class, the number given in its definition
    // above.
    static const FieldTable<CKvAcMKQ> table = {
        field(L"rfqHeight", &CKvAcMKQ::m_rfqHeight, FieldRole::Length),
        addedIn(2, field(L"rfqWidth", &CKvAcMKQ::m_rfqWidth, FieldRole::Length)),
        addedIn(2, field(L"rfqBottom", &CKvAcMKQ::m_rfqBottom, FieldRole::Length)),
        addedIn(2, field(L"jmDirc", &CKvAcMKQ::m_jmDirc)),
    };
    return table;
}

// This point is the midpoint of the axis, and the two vectors follow the axis there and point to
// its left. The opening is centred on it by default.
AcGePoint3d CKvAcMKQ::GetInsertPt() const { return GetBorder().GetPointLCent(); }
AcGeVector3d CKvAcMKQ::GetVctX() const { return GetBorder().GetVectorLCent(); }
AcGeVector3d CKvAcMKQ::GetVctY() const { return GetBorder().GetLeftVector(); }

int CKvAcMKQ::GetBoundWithPt(AcDbPolyline& poly, AcGePoint3d& pt) const
{
    // Set before the outline is asked for, so the point is valid even when the result is 0.
    pt = GetInsertPt();
    return GetBound(poly);
}

// Cuts the part of the wall's band between two distances along its axis. A null axis, no width, or
// a range that is too short or reversed gives 0 and leaves the polyline untouched.
int CKvAcMKQ::bandPiece(double s0, double s1, AcDbPolyline& poly) const
{
    const CGeBorder border = GetBorder();
    if (border.IsNull() || GetWidth() <= 0.0 || s1 - s0 <= CGeBorder::kNullLength)
        return 0;
    KvOutline::band(border.SubBorder(s0, s1), GetLeftWidth(), GetWidth() - GetLeftWidth()).toPolyline(poly);
    return 1;
}

int CKvAcMKQ::GetLeftPolePoly(AcDbPolyline& poly) const
{
    const double length = GetBorder().GetLength();
    // With a length of 4000 and an opening of 1500 the left piece covers 0 to 1250. An opening
    // wider than the wall makes the end negative, and bandPiece then returns 0. The min matters
    // only for a negative opening width, which would otherwise run past the wall's end.
    return bandPiece(0.0, std::min(length, (length - m_rfqWidth) / 2), poly);
}

int CKvAcMKQ::GetRightPolePoly(AcDbPolyline& poly) const
{
    const double length = GetBorder().GetLength();
    // The mirror of the left piece: 2750 to 4000 in the same example. An opening wider than the
    // wall puts the start past the end, which again gives 0.
    return bandPiece(std::max(0.0, (length + m_rfqWidth) / 2), length, poly);
}

int CKvAcMKQ::GetTopPoly(AcDbPolyline& poly, double& height) const
{
    // What remains above the opening: a wall 3000 high with the opening's bottom at 900 and its
    // height 1500 leaves 600. An opening that reaches above the wall gives 0 and not a negative
    // height.
    height = std::max(0.0, GetDingBG() - GetDiBG() - m_rfqBottom - m_rfqHeight);
    return GetHolePolyForRFQ(GetInsertPt(), poly);
}

int CKvAcMKQ::GetBtmPoly(AcDbPolyline& poly, double& height) const
{
    // The piece below the opening is as high as the opening's bottom. In plan it has the same
    // outline as the piece above.
    height = m_rfqBottom;
    return GetHolePolyForRFQ(GetInsertPt(), poly);
}

int CKvAcMKQ::GetHolePolyForRFQ(const AcGePoint3d& pt, AcDbPolyline& poly) const
{
    // The point is reduced to a distance along the axis and the opening is centred on it: a width
    // of 1500 at 2000 covers 1250 to 2750.
    const double at = GetBorder().GetDistAtPoint(pt);
    return bandPiece(at - m_rfqWidth / 2, at + m_rfqWidth / 2, poly);
}

// An elevation of the opening and not a plan: x is the distance along the wall and y the height. A
// width of 1500 and a height of 1500 at distance 2000 with the bottom at 900 give the rectangle
// from (1250, 900) to (2750, 2400).
int CKvAcMKQ::GetSpecialHolePly(const AcGePoint3d& pt, AcDbPolyline& poly) const
{
    if (m_rfqWidth <= 0.0 || m_rfqHeight <= 0.0 || GetBorder().IsNull())
        return 0;
    const double at = GetBorder().GetDistAtPoint(pt);
    const double x0 = at - m_rfqWidth / 2, x1 = at + m_rfqWidth / 2;
    const double y0 = m_rfqBottom, y1 = m_rfqBottom + m_rfqHeight;
    tessarel::cad::setRectangle(poly, x0, y0, x1, y1);
    return 1;
}

// Answers 1 for an outline that is anything but a plain rectangle, and 0 for a rectangle at any
// rotation. A member without an outline also gives 0.
int CKvAcPole::IsXZhu() const
{
    AcDbPolyline outline;
    if (!GetBound(outline) || outline.numVerts() != 4)
        return outline.numVerts() > 0 ? 1 : 0;
    for (unsigned i = 0; i < 4; ++i) {
        double bulge = 0.0;
        outline.getBulgeAt(i, bulge);
        AcGePoint2d prev, at, next;
        // Adding 3 steps one vertex back without going below zero: for corner 0 it gives 3.
        outline.getPointAt((i + 3) % 4, prev);
        outline.getPointAt(i, at);
        outline.getPointAt((i + 1) % 4, next);
        const AcGeVector2d in = at - prev, out = next - at;
        const double lengths = in.length() * out.length();
        // The dot product is compared with the product of the two side lengths, so the tolerance
        // is on the angle and does not depend on size. For sides of 500 and 300 the limit is 0.15.
        // Coinciding vertices or a curved side also rule out a rectangle.
        if (bulge != 0.0 || lengths <= 0.0 || std::abs(in.dotProduct(out)) > 1e-6 * lengths)
            return 1;
    }
    return 0;
}

// The wall's list of openings. The opening keeps its own list of walls, which AppendQiang and
// RemoveQiang maintain separately.
void CKvAcWall::GetDWH(AcDbObjectIdArray& ids) const { copyIds(m_openings, ids); }
int CKvAcWall::AppendDWH(AcDbObjectId id)
{
    assertWriteEnabled();
    return appendId(m_openings, id);
}
int CKvAcWall::RemoveDWH(AcDbObjectId id)
{
    assertWriteEnabled();
    return removeId(m_openings, id);
}

const FieldTable<CKvAcWallDerocate>& CKvAcWallDerocate::fieldTable()
{
    static const FieldTable<CKvAcWallDerocate> table = {
        field(L"kind", &CKvAcWallDerocate::m_kind),
        field(L"skirting", &CKvAcWallDerocate::m_skirting),
        field(L"dado", &CKvAcWallDerocate::m_dado),
    };
    return table;
}
AcGeVector3d CKvAcWallDerocate::GetVectorOut() const { return FinishVectorOut(GetBorder()); }

void CKvAcWallDerocate::GetTJAndQQ(AcDbObjectId& skirting, AcDbObjectId& dado) const
{
    skirting = m_skirting;
    dado = m_dado;
}
void CKvAcWallDerocate::SetTJAndQQ(AcDbObjectId skirting, AcDbObjectId dado)
{
    // Both ids are replaced together; to change one, read the pair first and pass the other back.
    assertWriteEnabled();
    m_skirting = skirting;
    m_dado = dado;
}

const FieldTable<CKvAcDuJi>& CKvAcDuJi::fieldTable()
{
    static const FieldTable<CKvAcDuJi> table = {
        field(L"sliced", &CKvAcDuJi::m_sliced),
        field(L"mtjc", &CKvAcDuJi::m_mtjc),
        field(L"hasCT", &CKvAcDuJi::m_hasCT),
        field(L"ctAngles1", &CKvAcDuJi::m_ctAngles1),
        field(L"ctAngles2", &CKvAcDuJi::m_ctAngles2),
        field(L"ctHeight", &CKvAcDuJi::m_ctHeight, FieldRole::Length),
        field(L"ctExtra", &CKvAcDuJi::m_ctExtra, FieldRole::Length),
    };
    return table;
}
void CKvAcDuJi::SetSliceByMtjc(int sliced)
{
    assertWriteEnabled();
    m_sliced = sliced;
    // Switching the slicing off also forgets what it was sliced by. Switching it on leaves the
    // list as it is; SetSliceMtjc is the call that fills it.
    if (!sliced)
        m_mtjc.clear();
}
void CKvAcDuJi::GetSliceMtjc(AcDbObjectIdArray& ids) const { copyIds(m_mtjc, ids); }

void CKvAcDuJi::GetCT_FP(AcGeDoubleArray& angles1, AcGeDoubleArray& angles2, double& height, double& extra) const
{
    // The arrays are emptied first, because the angles are appended below and would otherwise
    // follow the caller's old ones.
    angles1.setLogicalLength(0);
    angles2.setLogicalLength(0);
    for (double a : m_ctAngles1)
        angles1.append(a);
    for (double a : m_ctAngles2)
        angles2.append(a);
    height = m_ctHeight;
    extra = m_ctExtra;
}

void CKvAcDuJi::SetCT_FP(const AcGeDoubleArray& angles1, const AcGeDoubleArray& angles2, double height, double extra)
{
    assertWriteEnabled();
    // The two lists are stored independently and may differ in length.
    m_ctAngles1.assign(angles1.asArrayPtr(), angles1.asArrayPtr() + angles1.length());
    m_ctAngles2.assign(angles2.asArrayPtr(), angles2.asArrayPtr() + angles2.length());
    m_ctHeight = height;
    m_ctExtra = extra;
    // Set whatever the arguments are, so even empty angle lists count as given.
    m_hasCT = 1;
}
void CKvAcDuJi::SetSliceMtjc(const AcDbObjectIdArray& ids)
{
    assertWriteEnabled();
    // The whole list is replaced, and the flag is then derived from it: an empty list also
    // switches the slicing off.
    m_mtjc.assign(ids.asArrayPtr(), ids.asArrayPtr() + ids.length());
    m_sliced = m_mtjc.empty() ? 0 : 1;
}

const FieldTable<CKvAcMtjc>& CKvAcMtjc::fieldTable()
{
    static const FieldTable<CKvAcMtjc> table = {field(L"pits", &CKvAcMtjc::m_pits)};
    return table;
}
// The pits recorded on this entity. A pit lists its mats on its own side, through AppendMj and
// RemoveMj.
void CKvAcMtjc::GetJK(AcDbObjectIdArray& ids) const { copyIds(m_pits, ids); }
int CKvAcMtjc::AppendJK(AcDbObjectId pit)
{
    assertWriteEnabled();
    return appendId(m_pits, pit);
}
int CKvAcMtjc::RemoveJK(AcDbObjectId pit)
{
    assertWriteEnabled();
    return removeId(m_pits, pit);
}

const FieldTable<CKvAcPitOfWell>& CKvAcPitOfWell::fieldTable()
{
    static const FieldTable<CKvAcPitOfWell> table = {field(L"mats", &CKvAcPitOfWell::m_mats)};
    return table;
}
void CKvAcPitOfWell::GetMj(AcDbObjectIdArray& ids) const { copyIds(m_mats, ids); }
int CKvAcPitOfWell::AppendMj(AcDbObjectId mat)
{
    assertWriteEnabled();
    return appendId(m_mats, mat);
}
int CKvAcPitOfWell::RemoveMj(AcDbObjectId mat)
{
    assertWriteEnabled();
    return removeId(m_mats, mat);
}

const FieldTable<CKvAcBan>& CKvAcBan::fieldTable()
{
    static const FieldTable<CKvAcBan> table = {
        field(L"holes", &CKvAcBan::m_holes),
        field(L"xBan", &CKvAcBan::m_xBan),
    };
    return table;
}
int CKvAcBan::AppendHole(AcDbObjectId hole)
{
    assertWriteEnabled();
    // Records the hole on the slab only; AppendBan on the hole records the way back.
    return appendId(m_holes, hole);
}
int CKvAcBan::RemoveHole(AcDbObjectId hole)
{
    assertWriteEnabled();
    return removeId(m_holes, hole);
}
void CKvAcBan::GetHoles(AcDbObjectIdArray& ids) const { copyIds(m_holes, ids); }

const FieldTable<CKvAcBanHole>& CKvAcBanHole::fieldTable()
{
    static const FieldTable<CKvAcBanHole> table = {
        field(L"slabs", &CKvAcBanHole::m_slabs),
        field(L"subEnt", &CKvAcBanHole::m_subEnt),
    };
    return table;
}
// The slabs the hole belongs to; it is a list, so one hole can be tied to several.
void CKvAcBanHole::GetBan(AcDbObjectIdArray& ids) const { copyIds(m_slabs, ids); }
int CKvAcBanHole::AppendBan(AcDbObjectId slab)
{
    assertWriteEnabled();
    return appendId(m_slabs, slab);
}
int CKvAcBanHole::RemoveBan(AcDbObjectId slab)
{
    assertWriteEnabled();
    return removeId(m_slabs, slab);
}

const FieldTable<CKvAcDwhEnt>& CKvAcDwhEnt::fieldTable()
{
    static const FieldTable<CKvAcDwhEnt> table = {
        field(L"walls", &CKvAcDwhEnt::m_walls),
        addedIn(2, field(L"kqDirc", &CKvAcDwhEnt::m_kqDirc)),
    };
    return table;
}
// Copies the walls out, so editing the returned array does not change the links.
void CKvAcDwhEnt::GetQiang(AcDbObjectIdArray& walls) const { copyIds(m_walls, walls); }
int CKvAcDwhEnt::AppendQiang(AcDbObjectId wall)
{
    assertWriteEnabled();
    return appendId(m_walls, wall);
}
int CKvAcDwhEnt::RemoveQiang(AcDbObjectId wall)
{
    assertWriteEnabled();
    return removeId(m_walls, wall);
}

const FieldTable<CKvAcHeXinQu>& CKvAcHeXinQu::fieldTable()
{
    static const FieldTable<CKvAcHeXinQu> table = {
        field(L"text", &CKvAcHeXinQu::m_text),
        field(L"p1", &CKvAcHeXinQu::m_p1),
        field(L"p2", &CKvAcHeXinQu::m_p2),
        field(L"componentType", &CKvAcHeXinQu::m_componentType),
        field(L"desc", &CKvAcHeXinQu::m_desc),
        field(L"mode", &CKvAcHeXinQu::m_mode),
    };
    return table;
}

void CKvAcHeXinQu::SetInfo(const AcGePoint3d& p1, const AcGePoint3d& p2, const CString& text)
{
    assertWriteEnabled();
    AcDbPolyline rect;
    // The two points are opposite corners of an axis-parallel rectangle. A polyline lies at a
    // single elevation, which comes from p1; the z of p2 survives only in m_p2.
    tessarel::cad::setRectangle(rect, p1.x, p1.y, p2.x, p2.y);
    rect.setElevation(p1.z);
    SetPoly(rect);
    // The corners are kept as given, so GetInfo returns them in the caller's order without reading
    // them back from the outline.
    m_p1 = p1;
    m_p2 = p2;
    m_text = text;
}

void CKvAcHeXinQu::GetInfo(AcGePoint3d& p1, AcGePoint3d& p2) const
{
    p1 = m_p1;
    p2 = m_p2;
}

void CKvAcHeXinQu::SetDesc(const CString& tie, const CString& stirrups, const CString& xBars, const CString& yBars)
{
    assertWriteEnabled();
    // The order is fixed, because GetDesc picks the strings by index.
    m_desc = {tie, stirrups, xBars, yBars};
}

CString CKvAcHeXinQu::GetDesc() const
{
    // Guards the indexing below: until four strings are present, the description is empty.
    if (m_desc.size() != 4)
        return CString();
    // With stirrups other than "0" the text has three lines, tie, stirrups and X bars, and the Y
    // bars are not shown.
    const CString& tie = m_desc[0];
    const CString& stirrups = m_desc[1];
    const CString& xBars = m_desc[2];
    const CString& yBars = m_desc[3];
    // A middle-support zone is written with "0" for its stirrups.
    if (stirrups != L"0")
        return tie + L"\n" + stirrups + L"\n附加纵筋 X向 " + xBars;
    // Equal bars in both directions share one line. With X "2C16" and Y "2C14" they differ, and
    // each direction gets its own line below.
    if (xBars == yBars)
        return tie + L"\n附加纵筋 X、Y向 " + xBars;
    return tie + L"\n附加纵筋 X向 " + xBars + L"\nY向 " + yBars;
}

// A text set through SetInfo takes precedence; with an empty one the entity's name is shown.
CString CKvAcHeXinQu::GetLabelText() const { return m_text.IsEmpty() ? GetName() : m_text; }
