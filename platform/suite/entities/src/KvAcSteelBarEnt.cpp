/*
 * Defines the steel-bar entities: what they file, their label text, their outlines and the setters
 * for their links. In the classes that make their own outline, boundVertices fills an OutlineView
 * and GetBound passes it through boundPolyline to the caller's polyline. Labels sit behind a
 * pointer but are filed as a plain map. The setters assert write access before they change a
 * member.
 */
#include "suite/entities/KvAcSteelBarEnt.h"

#include "suite/entities/IdList.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/PolylineShapes.h"

#include <algorithm>
#include <array>

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcSteelBarEnt, CKvAcDotPolyEnt, KVACSTEELBARENT, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcBanJin, CKvAcSteelBarEnt, KVDBBANJIN, 1)
// Version 2 adds the stretch type.
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcBanKBFJ, CKvAcBanJin, KVACBANKBFJ, 2)
// Version 2 adds the bar's segment and its main axis, version 3 whether the insert point
// follows the axis.
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcZZSteel, CKvAcSteelBarEnt, KVACZZSTEEL, 3)
// Version 2 files the band's segment, alignment and width (version 1 filed nothing of its own).
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcFloorBoard, CKvAcSteelBarEnt, KVACFLOORBOARD, 2)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcDiaoJin, CKvAcSteelBarEnt, KVACDIAOJIN, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcZJGJ, CKvAcSteelBarEnt, KVACZJGJ, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcQTJJ, CKvAcSteelBarEnt, KVACQTJJ, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcQtjj_Zj, CKvAcQTJJ, KVACQTJJ_ZJ, 1)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcQtjj_Zj)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcChengJin, CKvAcSteelBarEnt, KVACCHENGJIN, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcChengJin_FB, CKvAcChengJin, KVACCHENGJIN_FB, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcFSJ, CKvAcSteelBarEnt, KVACFSJ, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcUXFBJ, CKvAcSteelBarEnt, KVACUXFBJ, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcBanJinArea, CKvAcSteelBarEnt, KVACBANJINAREA, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcKcEntContainer, CKvAcEntity, KVACKCENTCONTAINER, 1)

TESSAREL_KVENT_DEFINE_FILTER(CKvAcBanJin, BanJin)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcBanKBFJ, BanKBFJ)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcZZSteel, ZZSteel)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcFloorBoard, FloorBoard)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcDiaoJin, DiaoJin)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcZJGJ, ZJGJ)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcQTJJ, QTJJ)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcChengJin, ChengJin)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcChengJin_FB, ChengJin_FB)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcFSJ, FSJ)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcUXFBJ, UXFBJ)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcBanJinArea, BanJinArea)
TESSAREL_KVENT_DEFINE_FILTER(CKvAcKcEntContainer, KcEntContainer)


TESSAREL_KVENT_EMPTY_TABLE(CKvAcChengJin)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcChengJin_FB)

namespace {
// A bar's labels, held apart: files as the map it holds, none filing as an empty one; what is
// read or copied is held only when it has a label.
struct HeldLabelsFiling : NoTransform {
    using Labels = std::map<CString, CString>;
    using Held = std::unique_ptr<Labels>;
    using Codec = FieldCodec<Labels>;

    // A bar without labels gives a shared empty map, so the filers write the same layout whether
    // or not a map is held.
    static const Labels& of(const Held& held)
    {
        static const Labels none;
        return held ? *held : none;
    }
    // Used by both readers and the copy, so none of them leaves an empty map behind the pointer. A
    // map already held is assigned into and keeps its address; otherwise one is allocated.
    static void keep(Held& held, Labels&& labels)
    {
        if (labels.empty())
            held.reset();
        else if (held)
            *held = std::move(labels);
        else
            held = std::make_unique<Labels>(std::move(labels));
    }

    template <class Filer>
    static void dwgOut(Filer* filer, const Held& held)
    {
        Codec::dwgOut(filer, of(held));
    }
    static void dwgIn(AcDbDwgFiler* filer, Held& held)
    {
        // Read into a fresh map, so labels held before the read are replaced as a whole and not
        // merged with the filed ones.
        Labels labels;
        Codec::dwgIn(filer, labels);
        keep(held, std::move(labels));
    }
    template <class Filer>
    static void dxfOut(Filer* filer, const Held& held)
    {
        Codec::dxfOut(filer, of(held));
    }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer, Held& held)
    {
        Labels labels;
        const Acad::ErrorStatus es = Codec::dxfIn(filer, labels);
        // Kept whatever the status is: after a failed read the bar holds the labels that were read
        // up to then, and the caller learns of the failure from the returned status.
        keep(held, std::move(labels));
        return es;
    }
    static bool copy(Held& to, const Held& from, const IdCopy& ids)
    {
        Labels labels;
        // The copy is made into a local map, and the target takes it even when the codec reports
        // false, which is passed on to the caller.
        const bool copied = Codec::copy(labels, of(from), ids);
        keep(to, std::move(labels));
        return copied;
    }
};
} // namespace

const FieldTable<CKvAcSteelBarEnt>& CKvAcSteelBarEnt::fieldTable()
{
    // The labels need their own filing because the member is a pointer to a map, not the map
    // itself.
    static const FieldTable<CKvAcSteelBarEnt> table = {
        field(L"desc", &CKvAcSteelBarEnt::m_desc),
        field(L"showState", &CKvAcSteelBarEnt::m_showState),
        fieldFiledBy<HeldLabelsFiling>(L"labels", &CKvAcSteelBarEnt::m_labels),
    };
    return table;
}

// The bar's name and description, when its labels are shown.
CString CKvAcSteelBarEnt::GetLabelText() const
{
    if (!(m_showState & kShowLabels))
        return CString();
    // The space goes in only between two non-empty parts: name "A" and description "B" give "A B",
    // while an empty name gives "B" without a leading blank. With both empty the text is empty.
    CString text = GetName();
    if (!m_desc.IsEmpty())
        text += (text.IsEmpty() ? CString() : CString(L" ")) + m_desc;
    return text;
}

// Gives the bar's outline as a rectangle square to its X direction, lengthened by m_valueLeft at
// the low end and m_valueRight at the high end. For a bar along X whose outline spans 0 to 1000 by
// 0 to 200, left 300 and right 500 give -300 to 1500 by 0 to 200. Returns 0 and leaves poly
// untouched when there is no outline.
int CKvAcBanKBFJ::GetBoundExtend(AcDbPolyline& poly) const
{
    AcDbPolyline outline;
    if (!GetBound(outline) || outline.numVerts() == 0)
        return 0;
    AcGeVector3d along = GetVctX();
    // The work is done in plan, so z is dropped before the length is tested; a direction that
    // points straight up thus falls back to the X axis instead of being normalised from zero.
    along.z = 0.0;
    if (along.length() <= 0.0)
        along = AcGeVector3d::kXAxis;
    along.normalize();
    // The direction turned a quarter left, so u runs along the bar and v across it.
    const AcGeVector3d across(-along.y, along.x, 0.0);
    double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
    for (unsigned i = 0; i < outline.numVerts(); ++i) {
        AcGePoint2d pt;
        outline.getPointAt(i, pt);
        const double u = pt.x * along.x + pt.y * along.y;
        const double v = pt.x * across.x + pt.y * across.y;
        // The first vertex seeds the limits. Starting from the zeros would pull the world origin
        // into the box of a bar drawn far from it.
        uMin = i == 0 ? u : std::min(uMin, u);
        uMax = i == 0 ? u : std::max(uMax, u);
        vMin = i == 0 ? v : std::min(vMin, v);
        vMax = i == 0 ? v : std::max(vMax, v);
    }
    uMin -= m_valueLeft;
    uMax += m_valueRight;
    // Turns a (u, v) pair back into drawing coordinates; this inverse holds because along and
    // across are unit vectors at right angles.
    const auto corner = [&](double u, double v) {
        return AcGePoint2d(u * along.x + v * across.x, u * along.y + v * across.y);
    };
    tessarel::cad::setQuadrilateral(poly, corner(uMin, vMin), corner(uMax, vMin), corner(uMax, vMax),
                                    corner(uMin, vMax));
    return 1;
}

const FieldTable<CKvAcBanKBFJ>& CKvAcBanKBFJ::fieldTable()
{
    // The 2 on the stretch type matches the class version in the macro list above, so a further
    // field would take the next number in both places.
    static const FieldTable<CKvAcBanKBFJ> table = {
        field(L"valueLeft", &CKvAcBanKBFJ::m_valueLeft, FieldRole::Length),
        field(L"valueRight", &CKvAcBanKBFJ::m_valueRight, FieldRole::Length),
        field(L"zzWidthLeft", &CKvAcBanKBFJ::m_zzWidthLeft, FieldRole::Length),
        field(L"zzWidthRight", &CKvAcBanKBFJ::m_zzWidthRight, FieldRole::Length),
        addedIn(2, field(L"stretchType", &CKvAcBanKBFJ::m_stretchType)),
    };
    return table;
}

const FieldTable<CKvAcDiaoJin>& CKvAcDiaoJin::fieldTable()
{
    static const FieldTable<CKvAcDiaoJin> table = {
        field(L"main", &CKvAcDiaoJin::m_main),
        field(L"secondary", &CKvAcDiaoJin::m_secondary),
    };
    return table;
}

// Both ids are stored as given, null included; the objects they point to are not opened or checked
// here.
void CKvAcDiaoJin::SetLiang(AcDbObjectId main, AcDbObjectId secondary)
{
    assertWriteEnabled();
    m_main = main;
    m_secondary = secondary;
}

int CKvAcDiaoJin::GetBound(AcDbPolyline& poly) const
{
    OutlineView view;
    // The qualified name bypasses virtual dispatch, so this bound keeps this class's rectangle
    // even if a derived class overrides boundVertices.
    return boundPolyline(CKvAcDiaoJin::boundVertices(view), view, poly);
}

// Makes a rectangle centred on the insert point, with its corners in order round it. The direction
// is not normalised here, so its length scales both sides: a unit vector gives twice kHalfLength
// by twice kHalfWidth.
int CKvAcDiaoJin::boundVertices(OutlineView& view) const
{
    const AcGePoint3d at = GetInsertPt();
    const AcGeVector3d along = GetVctX() * kHalfLength;
    const AcGeVector3d across = AcGeVector3d(-GetVctX().y, GetVctX().x, 0.0) * kHalfWidth;
    view.room = {{{at - along - across}, {at + along - across}, {at + along + across}, {at - along + across}}};
    view.showRoom();
    return 1;
}

const FieldTable<CKvAcZJGJ>& CKvAcZJGJ::fieldTable()
{
    static const FieldTable<CKvAcZJGJ> table = {field(L"angle", &CKvAcZJGJ::m_angle, FieldRole::Angle)};
    return table;
}

const FieldTable<CKvAcQTJJ>& CKvAcQTJJ::fieldTable()
{
    static const FieldTable<CKvAcQTJJ> table = {
        field(L"type", &CKvAcQTJJ::m_type),
        field(L"zsrcd", &CKvAcQTJJ::m_zsrcd, FieldRole::Length),
        field(L"ysrcd", &CKvAcQTJJ::m_ysrcd, FieldRole::Length),
        field(L"width", &CKvAcQTJJ::m_width, FieldRole::Length),
        field(L"wall", &CKvAcQTJJ::m_wall),
        field(L"begin", &CKvAcQTJJ::m_begin),
        field(L"end", &CKvAcQTJJ::m_end),
        field(L"bulge", &CKvAcQTJJ::m_bulge, FieldRole::Bulge),
    };
    return table;
}

// The width is not among the arguments and keeps its default; boundVertices makes a band from the
// piece only once the width is above zero.
CKvAcQTJJ::CKvAcQTJJ(int kind, const AcGePoint3d& start, const AcGePoint3d& end, double bulge)
    : m_type(kind), m_begin(start), m_end(end), m_bulge(bulge)
{
}

int CKvAcQTJJ::GetBound(AcDbPolyline& poly) const
{
    OutlineView view;
    return boundPolyline(CKvAcQTJJ::boundVertices(view), view, poly);
}

// The outline set on it, else the band of its width along the piece.
int CKvAcQTJJ::boundVertices(OutlineView& view) const
{
    if (CKvAcDotPolyEnt::boundVertices(view) > 0)
        return 1;
    // Half the width goes to each side, so 200 gives 100 left and 100 right of the piece. A width
    // of zero or less is refused before the corners are worked out, and bandCorners itself refuses
    // a null segment.
    if (m_width <= 0.0 || !KvOutline::bandCorners(CGeBorder(m_begin, m_end, m_bulge), m_width / 2.0, m_width / 2.0, view.room))
        return 0;
    view.showRoom();
    return 1;
}

void CKvAcQTJJ::drawDetails(AcGiWorldDraw* draw) const
{
    // The bulge sits on the start vertex because a polyline vertex's bulge bends the segment that
    // follows it. The piece is drawn open, so no line runs back from end to start.
    const std::array<KvVertex, 2> piece = {{{m_begin, m_bulge}, {m_end}}};
    KvOutline::drawAsPolyline(draw, piece, false);
}

const FieldTable<CKvAcKcEntContainer>& CKvAcKcEntContainer::fieldTable()
{
    static const FieldTable<CKvAcKcEntContainer> table = {field(L"ents", &CKvAcKcEntContainer::m_ents)};
    return table;
}

void CKvAcKcEntContainer::GetEnts(AcDbObjectIdArray& ids) const { copyIds(m_ents, ids); }
int CKvAcKcEntContainer::AppendEnt(AcDbObjectId id)
{
    // Changing the id list changes the container, so it is the container that must be open for
    // write, not the entity whose id is passed.
    assertWriteEnabled();
    return appendId(m_ents, id);
}
int CKvAcKcEntContainer::RemoveEnt(AcDbObjectId id)
{
    assertWriteEnabled();
    return removeId(m_ents, id);
}

const FieldTable<CKvAcBanJinArea>& CKvAcBanJinArea::fieldTable()
{
    static const FieldTable<CKvAcBanJinArea> table = {field(L"areaType", &CKvAcBanJinArea::m_areaType)};
    return table;
}
