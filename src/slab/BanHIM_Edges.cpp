// Slab inputs over edges, arcs, centres and corners, and the slab-edge pick.
#include "slab/BanHIM.h"

#include <cmath>
#include <numbers>

#include "cad/AcCmColor.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcedInput.h"
#include "cad/AcedSelection.h"
#include "cad/AdsDefs.h"
#include "cad/AdsRb.h"
#include "common/CommonLogic_Selection.h"
#include "common/CurTransactionManager.h"
#include "common/OperationKeys.h"
#include "common/RebarNotation.h"
#include "slab/BanLogic_Cut.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/base/CParms.h"
#include "suite/base/KvCommon.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/ChangeEntDrawOrder.h"
#include "suite/kernel/EntScopes.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/HighlightManager.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/VertexManager.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/UIFunction.h"
#include "win32/Crt.h"

namespace {

// SelectBanEdges filters its pick by this layer name, so the copies must lie on it to be
// selectable.
const wchar_t* const kTempLayer = L"tempLayerName";
constexpr int kRed = 1;
constexpr const wchar_t* kPointPrompt = L"\n 请输入点:";
// A click farther than this from every outline segment picks no edge.
constexpr double kEdgeReach = 300.0;

AcDbObjectIdArray ToIdArray(const AcArray<AcDbObjectId>& ids)
{
    AcDbObjectIdArray out;
    out.append(ids);
    return out;
}

// A red two-vertex polyline along the border (begin with its bulge, end), on the layer when one
// is named; the caller erases it.
AcDbObjectId AddRedCopy(const CGeBorder& border, const wchar_t* layer = nullptr)
{
    auto* poly = new AcDbPolyline;
    // A polyline keeps a segment's bulge at the segment's start vertex, so the border's bulge goes
    // on vertex 0 and vertex 1 gets none.
    poly->addVertexAt(0, AcGePoint2d(border.GetPointBegin().x, border.GetPointBegin().y), border.GetBulge(), -1, -1);
    poly->addVertexAt(1, AcGePoint2d(border.GetPointEnd().x, border.GetPointEnd().y), 0.0, -1, -1);
    if (layer)
        KvLayer::SetLayer(poly, layer, kRed);
    // The colour is set on the entity itself, so the copy is red with or without a named layer.
    poly->setColorIndex(kRed);
    AcDbObjectId id;
    // Until the append succeeds the polyline belongs to this function, which must delete it on
    // failure. The caller then gets a null id.
    if (!SLPubFun::AppendToDb(poly, id)) {
        delete poly;
        return AcDbObjectId();
    }
    return id;
}

int GetPoint(const AcGePoint3d* base, const wchar_t* prompt, AcGePoint3d& point)
{
    return base ? KvFun::cad::KvAcedGetPoint(*base, prompt, point) : KvFun::cad::KvAcedGetPoint(prompt, point);
}

// The one outline the slabs form together. The merge cuts arcs into chords, so a lone slab
// keeps its own outline, arcs and all.
int MergedArea(const AcArray<AcDbObjectId>& slabs, AcDbPolyline& outline)
{
    if (slabs.length() == 1)
        return SLPubFun::GetBound(slabs[0], outline);
    return slabcut::MergedOutline(ToIdArray(slabs), outline);
}

// The slabs picked and the one outline they form; slabs that do not join are told with the
// message given and answer refused.
int PickJoined(CBanHIM& him, int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
               AcDbPolyline& outline, const wchar_t* apart, int refused)
{
    // A pick that fails passes its own status on; refused is the answer for slabs that were picked
    // but do not join. The two callers differ there: RTNONE for a parallel edge, RTERROR for an
    // arc. The slabs stay in the array in that case.
    const int status = him.PickBan(kind, prompt, slabs, point);
    if (status != RTNORM)
        return status;
    if (!MergedArea(slabs, outline)) {
        UIFunction::KVMessageBox(apart, L"", 64);
        return refused;
    }
    return RTNORM;
}

// The centre-to-point distance along which a corner bar may reach: both outline segments
// through the corner, as borders leaving it; 0 unless there are exactly two.
int CornerSides(const AcDbPolyline& outline, const AcGePoint3d& corner, AcGeVector3d& a, AcGeVector3d& b)
{
    CArray<CGeBorder> borders;
    AreaOpr::GetBorderFrom(outline, borders);
    AcArray<AcGeVector3d> sides;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        const CGeBorder& border = borders[i];
        // Segments farther than 1.0 from the corner play no part; the same tolerance decides below
        // which end of a segment is the corner.
        if (!border.IsPtOn(corner, 1.0))
            continue;
        // The unit vector points away from the corner whichever end touches it. A corner lying
        // within a segment, near neither end, answers 0.
        if (border.GetPointBegin().distanceTo(corner) <= 1.0)
            sides.append((border.GetPointEnd() - corner).normal());
        else if (border.GetPointEnd().distanceTo(corner) <= 1.0)
            sides.append((border.GetPointBegin() - corner).normal());
        else
            return 0;
    }
    if (sides.length() != 2)
        return 0;
    a = sides[0];
    b = sides[1];
    return 1;
}

} // namespace

// Copies the borders of the members on shown levels as red entities, lets the user select among
// them, and returns all the copies beside the chosen ones. The copies are in the drawing even when
// the answer is RTERROR, so the caller must erase them on every path.
int CBanHIM::SelectBanEdges(int kind, AcDbObjectIdArray& picked, AcDbObjectIdArray& copies)
{
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(kind, op);
    if (!op)
        return RTERROR;
    resbuf* filter = nullptr;
    op->GetSelFilter(filter);
    AcDbObjectIdArray members;
    if (!CommonLogic::SelectAllByFilter(filter, members) || members.isEmpty())
        return RTERROR;
    // The filter selection takes members of all levels; those on levels not shown are dropped so
    // that no copies appear for them.
    SLPubFun::RemoveEntNotLevelShowed(members);
    // The layer is made once and reused by later calls. It has to exist before the first copy is
    // put on it.
    if (!KvLayer::HasLayer(kTempLayer)) {
        AcCmColor red;
        red.setColorIndex(kRed);
        if (KvLayer::CreateNewLayer(kTempLayer, red) != Acad::eOk)
            return RTERROR;
    }
    for (int i = 0; i < members.length(); ++i) {
        CArray<CGeBorder> borders;
        KvFun::GetBorderFrom(members[i], borders);
        for (INT_PTR j = 0; j < borders.GetSize(); ++j) {
            if (borders[j].IsNull())
                continue;
            // Each copy is recorded as soon as it exists, so a cancelled selection further down
            // still leaves the caller a full list to erase.
            const AcDbObjectId copy = AddRedCopy(borders[j], kTempLayer);
            if (copy.isValid())
                copies.append(copy);
        }
    }
    // A copy lies exactly over the edge it came from, so the copies are brought to the front to be
    // seen and picked there.
    KvCls::ent::CChangeEntDrawOrder::moveToTop(copies);

    CHideKVOsnap noSnap;
    // The $ option of the selection takes two prompts, one for adding and one for removing
    // entities; both have the same text.
    const ACHAR* prompts[2] = {L"\n选择板边:", L"\n选择板边:"};
    // Group code 8 is the layer name. The list is released right after the selection, whatever
    // that answered.
    resbuf* layerFilter = acutBuildList(8, kTempLayer, 0);
    ads_name ss = {0, 0};
    const int status = acedSSGet(L"_:$", prompts, nullptr, layerFilter, ss);
    acutRelRb(layerFilter);
    if (status == RTNORM) {
        AcDbObjectIdArray chosen;
        KvFun::cad::ChangeSS2ID(ss, chosen);
        acedSSFree(ss);
        KvFun::ent::GetObjectValid(chosen, picked);
    }
    // A cancelled selection and one that yields nothing both answer RTERROR, so RTNORM guarantees
    // at least one picked edge.
    return picked.isEmpty() ? RTERROR : RTNORM;
}

int CBanHIM::GetBanAndParallelEdge(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs,
                                   AcGePoint3d& point, CGeBorder& edge)
{
    AcDbPolyline outline;
    int status = PickJoined(*this, kind, prompt, slabs, point, outline, L"板不相邻，不能跨板布钢筋!", RTNONE);
    if (status != RTNORM)
        return status;
    AcDbObjectIdArray pieces;
    // The outline exists in memory only, so it is split into drawing entities the user can click.
    // The eraser on the next line removes them on each way out.
    KvPoly::ExplorePoly(outline, pieces);
    KvCls::ent::CEraseEnt erasePieces(pieces);
    if (pieces.isEmpty())
        return RTNONE;
    // The pieces follow the outline's segments in order, null ones left out.
    CArray<CGeBorder> segments, kept;
    AreaOpr::GetBorderFrom(outline, segments);
    // If the third of five segments is null, piece 2 comes from segment 3, and kept[2] is that
    // same segment. Indexing segments directly would give the null one.
    for (INT_PTR i = 0; i < segments.GetSize(); ++i)
        if (!segments[i].IsNull())
            kept.Add(segments[i]);

    int index = -1;
    {
        // The slabs are hidden just for this block, so clicks reach the pieces and not the slab
        // outlines beneath them. They must be visible again before the point is asked.
        KvCls::ent::CHideEnt hidden(ToIdArray(slabs));
        while (index < 0) {
            AcDbObjectIdArray chosen;
            status = KvFun::cad::SelectLineAndArcFromUser(CString(), chosen, true);
            if (status != RTNORM || chosen.isEmpty())
                return status;
            // An entity that is not one of the pieces gives a negative index, and the loop asks
            // again.
            index = pieces.find(chosen[0]);
        }
    }
    CHighLightManager highlight(pieces[index]);
    edge = index < kept.GetSize() ? kept[index] : CGeBorder();
    // The eraser lives until the function returns, so the red copy of the edge stays visible while
    // the point is being asked.
    KvCls::ent::CEraseEnt eraseCopy;
    eraseCopy.Add(AddRedCopy(edge));
    return GetPoint(nullptr, kPointPrompt, point);
}

int CBanHIM::GetBanAndArcEdge(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
                              AcGePoint3d& centre, double& radius, CGeBorder& edge)
{
    AcDbPolyline outline;
    int status = PickJoined(*this, kind, prompt, slabs, point, outline, L"板没有相邻，不能跨板布置钢筋", RTERROR);
    if (status != RTNORM)
        return status;
    CArray<CGeBorder> segments;
    AreaOpr::GetBorderFrom(outline, segments);
    CGeBorder arc;
    // A click that misses or hits a straight edge is told and asked again; the loop ends with an
    // arc or with the prompt's own status.
    for (;;) {
        AcGePoint3d picked;
        status = GetPoint(nullptr, L"\n 请选择边:", picked);
        if (status != RTNORM)
            return status;
        AcGePoint3d nearest;
        const int index = KvPoly::GetPtIndex(outline, picked, nearest);
        // The range is tested first because the index is used on segments right after. A click 250
        // away from the nearest edge still counts, one 301 away does not.
        if (index < 0 || index >= segments.GetSize() || nearest.distanceTo(picked) > kEdgeReach) {
            UIFunction::KVMessageBox(L"边没有选中!", L"", 64);
            continue;
        }
        // A bulge of zero means a straight segment, which has no centre or radius to give.
        if (kvcommon::CompareDbl(segments[index].GetBulge(), 0.0) == 0) {
            UIFunction::KVMessageBox(L"需选择弧形边!", L"", 64);
            continue;
        }
        arc = segments[index];
        break;
    }
    KvCls::ent::CEraseEnt eraseCopy;
    eraseCopy.Add(AddRedCopy(arc));
    centre = arc.GetPointCent();
    // The centre is flattened to zero height; its x and y stay those of the arc.
    centre.z = 0.0;
    radius = arc.GetRadius();
    edge = arc;
    return GetPoint(nullptr, kPointPrompt, point);
}

int CBanHIM::GetBanCenterRadius(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
                                AcGePoint3d& centre, double& radius)
{
    int status = PickBan(kind, prompt, slabs, point);
    if (status != RTNORM)
        return status;
    CVertexManager markers;
    // The point comes from the slab pick and is not asked again here, so it is marked for the user
    // to see while giving the centre.
    markers.AddVertex(point);
    AcDbPolyline outline;
    // The merge serves as a test that the slabs join; the outline is not used afterwards.
    if (!MergedArea(slabs, outline)) {
        UIFunction::KVMessageBox(L"板没有相邻，不能跨板布置钢筋", L"", 64);
        return RTERROR;
    }
    status = GetPoint(nullptr, L"\n 请输入圆心:", centre);
    if (status != RTNORM)
        return status;
    markers.AddVertex(centre);
    KvCls::ent::CEraseEnt eraseGuide;
    // The guide runs from the centre to the marked point and stays until the radius has been
    // answered. If it cannot be added to the drawing it is deleted here, and the radius is asked
    // all the same.
    auto* guide = new AcDbLine(centre, point);
    KvLayer::SetLayer(guide, kTempLayer, kRed);
    guide->setColorIndex(kRed);
    AcDbObjectId guideId;
    if (SLPubFun::AppendToDb(guide, guideId))
        eraseGuide.Add(guideId);
    else
        delete guide;
    // The prompt's status is the routine's answer, so Enter or Esc reaches the caller as something
    // other than RTNORM, with the centre already written.
    return acedGetReal(L"\n 请输入半径:", &radius);
}

// Asks for a slab, a window around one of its corners and a far point, then returns the bar line
// between them. Each continue of the outer loop starts over at the slab pick. The outputs are
// written together at the very end, so an early return leaves the caller's values alone.
int CBanHIM::GetCornerFSJInput(int kind, CGeBorder& line, AcDbObjectId& slab, int& count, double& angle)
{
    CHideKVOsnap noSnap;
    for (;;) {
        AcDbObjectIdArray picked;
        int status = RTNONE;
        // Another kind asks nothing and keeps RTNONE, which ends the routine at the test below.
        if (kind == EOp_Ban)
            status = SelectBan(L"\n 请选择板:", 1, picked);
        else if (kind == EOp_FaBan)
            status = SelectFaBan(L"\n 请选择筏板:", 1, picked);
        if (status != RTNORM || picked.isEmpty())
            return RTNONE;
        const AcDbObjectId host = picked[0];
        CHighLightManager highlight(host);
        AcGePoint3d first, second;
        status = GetPoint(nullptr, L"\n 请选择直角:", first);
        if (status != RTNORM)
            return status;
        status = KvFun::cad::KvAcedGetCorner(first, CString(), second);
        if (status != RTNORM)
            return status;
        CGeArea area;
        if (!KvFun::GetArea(host, area))
            continue;
        const AcGeVector3d normal = area.GetPlaneVct();
        // The two window points may be given in either order, so they are sorted into lower and
        // upper bounds.
        const double loX = std::min(first.x, second.x), hiX = std::max(first.x, second.x);
        const double loY = std::min(first.y, second.y), hiY = std::max(first.y, second.y);
        const int n = area.GetBorderCount();
        AcGePoint3d corner;
        bool found = false;
        double cornerAngle = std::numbers::pi / 2.0;
        // The first border end strictly inside the window wins. In a window from 0, 0 to 500, 500
        // a corner at 500, 200 lies on the rim and is not taken.
        for (int i = 0; i < n && !found; ++i) {
            const CGeBorder segment = area.GetBorder(i);
            const AcGePoint3d end = segment.GetPointEnd();
            if (!(loX < end.x && end.x < hiX && loY < end.y && end.y < hiY))
                continue;
            found = true;
            corner = end;
            // One direction runs back along the border that ends at the corner, the other along
            // the next border, where the modulo leads from the last border to the first. On a
            // counterclockwise square seen along +Z, arriving along +X and leaving along +Y, the
            // turn from +Y to -X gives a quarter circle.
            const AcGeVector3d d1 = -segment.GetVectorEnd();
            const AcGeVector3d d2 = area.GetBorder((i + 1) % n).GetVectorBegin();
            cornerAngle = d2.angleTo(d1, normal);
        }
        if (!found) {
            UIFunction::KVMessageBox(L"没选中直角", L"", 0);
            continue;
        }
        CVertexManager markers;
        markers.AddVertex(corner);
        AcDbPolyline outline;
        if (!SLPubFun::GetBound(host, outline))
            continue;
        AcGePoint3d accepted;
        // Repeats until a far point is accepted: one inside the slab as clicked, one less than 10
        // from the corner as clicked, or one outside moved onto the bisector of the corner.
        // Cancelling leaves the whole routine.
        for (;;) {
            AcGePoint3d far;
            status = GetPoint(&corner, L"\n 请选择对角点(确定放射筋水平长度):", far);
            if (status != RTNORM)
                return status;
            if (CKVGeoOpr::IsPtIn(far, outline)) {
                accepted = far;
                break;
            }
            // For a click outside the slab, its distance from the corner is what counts; its
            // direction is given up below, unless the distance is under 10.
            const double length = corner.distanceTo(far);
            if (length < 10.0) {
                accepted = far;
                break;
            }
            AcGeVector3d a, b;
            // Without exactly two sides at the corner there is no bisector, so the far point is
            // asked again.
            if (!CornerSides(outline, corner, a, b))
                continue;
            // The sum of two unit vectors bisects them: sides 1, 0 and 0, 1 with a length of 1000
            // put the end about 707, 707 from the corner. The vector is reversed when the turn
            // from b to a about the slab's normal exceeds half a circle.
            AcGeVector3d s = (a + b).normal();
            if (b.angleTo(a, normal) > std::numbers::pi)
                s = -s;
            const AcGePoint3d along = corner + s * length;
            // The moved point must itself lie in the slab. Otherwise the length is too great, the
            // user is told on the command line and the loop asks again.
            if (CKVGeoOpr::IsPtIn(along, outline)) {
                accepted = along;
                break;
            }
            acutPrintf(L"放射筋超出板外!请缩小输入数值或用鼠标确定\n");
        }
        KvCls::ent::CEraseEnt eraseGuide;
        eraseGuide.Add(AddRedCopy(CGeBorder(accepted, corner, 0.0)));
        markers.AddVertex(accepted);
        RepaintCurDocument();

        CString text;
        CComponentsContainer::GetComAttribute(CSLComponentManager::Instance()->GetCurComID(), L"GJMS", text);
        CParms notation;
        CommonLogic::ParseRebarNotation(text, notation);
        // _wtoi gives 0 for text that does not begin with a number, so a count of 0 can reach the
        // caller together with RTNORM.
        count = _wtoi(notation.GetValue(L"VEXA").GetString());
        slab = host;
        // The line runs from the far point to the corner, so its end is the corner. The angle
        // beside it is in radians.
        line = CGeBorder(accepted, corner, 0.0);
        angle = cornerAngle;
        return RTNORM;
    }
}
