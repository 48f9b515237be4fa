// Junction bars in the re-entrant corners where ring beams meet: L, T and cross junctions.
#include "beam/logic/LiangLogic.h"

#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "beam/logic/LiangCentreLines.h"
#include "beam/logic/ZJGJCoverIndex.h"
#include "beam/logic/ZJGJKeptCorners.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcGeLinearEnt3d.h"
#include "common/CommonLogic_Borders.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Layers.h"
#include "common/CommonLogic_Objects.h"
#include "common/ExtentsGrid.h"
#include "common/IdExtentsIndex.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeDirections.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kIntersectTol = 1.0;
constexpr double kAtEndTol = 1e-4;
constexpr double kSamePointTol = 1e-6;
constexpr double kCoverMargin = 2.0;
constexpr double kTextAlong = 400.0;
constexpr double kTextPerHalfChar = 150.0;
// Two outlines meet only when their extents, each grown by the intersection tolerance, overlap:
// pairs are taken from those.
constexpr double kPairMargin = 2 * kIntersectTol;
enum { kJointL = 1, kJointT = 2, kJointCross = 4 };

// What a run keeps while it lasts: the bars it may find a new bar covered by, and the texts of
// the component its bars carry (a run changes no component). Null outside GenZJGJ: the cover
// test then reads every bar.
struct CZJGJRun {
    struct Texts {
        CString name, layer, remark;
        // The layer's record, looked up once as setting the layer by its name looks it up (a
        // run adds no layer); null when there is none then.
        AcDbObjectId layerId;
    };
    // A ring beam of the run, by its position in the run's list: its centre line and the sense of
    // its outline, each read once (no beam moves during the run).
    struct Ring {
        AcDbObjectId id;
        std::optional<CGeBorder> centre;
        std::optional<CLiangCentreLines::Direction> direction;
        std::optional<AcGeVector3d> sense;
    };
    CZJGJCoverIndex cover;
    std::unordered_map<int, Texts> texts;
    // The extents of the outline of the bar CheckZZJCover last looked at (none: it had none).
    std::optional<AcDbExtents> checkedBox;
    std::vector<Ring> rings;
    // The component the run's bars are of.
    int comId = 0;
    // The corner bars the joints ask for, made in the order asked once every joint is worked
    // out: a joint reads only the ring beams, which making bars leaves alone, so the bars and
    // their cover checks are those of making each at once, and the joints' geometry and the
    // making of bars each run without pushing the other's code out of the instruction cache.
    // Kept for the next run as they are.
    std::vector<CZJGJKeptCorners::Corner> corners;
};
CZJGJRun* g_run = nullptr;

struct CZJGJRunScope {
    explicit CZJGJRunScope(CZJGJRun& run) { g_run = &run; }
    ~CZJGJRunScope() { g_run = nullptr; }
    CZJGJRunScope(const CZJGJRunScope&) = delete;
    CZJGJRunScope& operator=(const CZJGJRunScope&) = delete;
};

CZJGJRun::Texts ReadTexts(int comId)
{
    return {CommonLogic::GetComponentName(comId), CommonLogic::GetRebarLayerByComId(comId, L"0"),
            CommonLogic::GetComponentBz(comId), AcDbObjectId()};
}

// The record of the layer of that name in the working database; null when it has none.
AcDbObjectId LayerRecordOf(const CString& name)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    TKvAcDbOpenAcTion<AcDbLayerTable> open;
    AcDbLayerTable* table = nullptr;
    AcDbObjectId id;
    if (db && !name.IsEmpty() &&
        open.Open(table, db->layerTableId(), AcDb::kForRead, false, L"LiangLogic", __LINE__) == Acad::eOk)
        table->getAt(name, id, false);
    return id;
}

// The component's texts, kept by the run; outside a run they are read into scratch.
const CZJGJRun::Texts& TextsOf(int comId, CZJGJRun::Texts& scratch)
{
    if (!g_run)
        return scratch = ReadTexts(comId);
    auto [at, added] = g_run->texts.try_emplace(comId);
    if (added) {
        at->second = ReadTexts(comId);
        at->second.layerId = LayerRecordOf(at->second.layer);
    }
    return at->second;
}

// The ring beam's outline as an area of four borders, side, end, side, end, border 0 carrying
// the beam, and as its first tag the beam's position in the run's list plus one; false when the
// operation gives none of that form.
bool RingOutline(CGjOp* op, AcDbObjectId id, int position, CGeArea& area)
{
    // The outline's points, read into the area without making the closed polyline of them.
    thread_local AcGePoint3dArray pts;
    thread_local AcGeDoubleArray bulges;
    pts.removeAll();
    bulges.removeAll();
    if (!op || !op->GetBoundary(id, pts, bulges) || !area.ResignFrom(pts, bulges) || area.GetBorderCount() != 4)
        return false;
    area.MarkBorder(0, id, position + 1);
    return true;
}

// The run's ring of the outline RingOutline made for it; null outside a run.
CZJGJRun::Ring* RingOf(const CGeBorder& carrier)
{
    const int position = carrier.GetTag1() - 1;
    if (!g_run || position < 0 || position >= static_cast<int>(g_run->rings.size()))
        return nullptr;
    CZJGJRun::Ring& ring = g_run->rings[static_cast<std::size_t>(position)];
    return ring.id == carrier.GetAttachObj() ? &ring : nullptr;
}

const CGeBorder& CentreLine(CZJGJRun::Ring& ring)
{
    if (!ring.centre)
        ring.centre = CLiangCentreLines::Read(ring.id);
    return *ring.centre;
}

// Whether the beams of the rings count as parallel (as IsLiangParallel).
bool Parallel(CZJGJRun::Ring& a, CZJGJRun::Ring& b)
{
    for (CZJGJRun::Ring* ring : {&a, &b})
        if (!ring->direction)
            ring->direction = CLiangCentreLines::DirectionOf(CentreLine(*ring));
    return CLiangCentreLines::Parallel(CentreLine(a), *a.direction, CentreLine(b), *b.direction);
}

// The centre line of the beam whose outline the area is.
CGeBorder CentreLine(const CGeArea& area)
{
    const CGeBorder& carrier = area.BorderAt(0);
    CZJGJRun::Ring* ring = RingOf(carrier);
    return ring ? CentreLine(*ring) : CLiangCentreLines::Of(carrier.GetAttachObj());
}

AcGeVector3d SenseOf(const CGeArea& area)
{
    CZJGJRun::Ring* ring = RingOf(area.BorderAt(0));
    if (!ring)
        return area.GetPlaneVct();
    if (!ring->sense)
        ring->sense = area.GetPlaneVct();
    return *ring->sense;
}

// The points of a crossing test, kept between tests: a run tests the borders of every joint.
AcGePoint3dArray& CrossingPoints()
{
    thread_local AcGePoint3dArray pts;
    return pts;
}

bool FirstIntersection(const CGeBorder& a, const CGeBorder& b, AcGePoint3d& pt)
{
    // Borders apart by their boxes have none: settled here, as the crossing test settles it first.
    if (a.IsApartFrom(b, kIntersectTol))
        return false;
    int count = 0;
    AcGePoint3dArray& pts = CrossingPoints();
    if (a.IntersectWith(b, count, pts, kIntersectTol) <= 0)
        return false;
    pt = pts[0];
    return true;
}

// The bisector of a corner of that angle whose first side runs along u, turned about normal. Its
// half angle's cosine and sine are those the bar's legs are then worked out by.
AcGeVector3d BisectorOf(const AcGeVector3d& u, double angle, const AcGeVector3d& normal)
{
    return tessarel::geo::turnedBy(u, tessarel::geo::cosSinOf(angle / 2.0), normal);
}

// 1 when an existing bar's extents lie strictly inside the extents of a new bar's outline grown
// by the cover margin. Within a run the extents are kept for the bar, should it be made.
int CoveredOutline(AcDbExtents grown, const AcDbObjectIdArray& existing)
{
    if (g_run)
        g_run->checkedBox = grown;
    const AcGeVector3d margin(kCoverMargin, kCoverMargin, 0.0);
    grown = AcDbExtents(grown.minPoint() - margin, grown.maxPoint() + margin);
    if (g_run) {
        g_run->cover.Sync(existing);
        return g_run->cover.AnyStrictlyInside(grown) ? 1 : 0;
    }
    for (int i = 0; i < existing.length(); ++i) {
        AcDbExtents box;
        if (CZJGJCoverIndex::ExtentsOfBar(existing[i], box) && CZJGJCoverIndex::StrictlyInside(box, grown))
            return 1;
    }
    return 0;
}

} // namespace

int CLiangLogic::GenZJGJ(int flags, const AcDbObjectIdArray& qlIds, AcDbObjectIdArray& newIds)
{
    const int comId = CommonLogic::GetCurComponentId();
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(EOp_QL, op) || !op)
        return 0;
    // The bars there are, read off the model space: the run asks nothing else of the drawing's
    // index, which a first question would make of the whole floor.
    AcDbObjectIdArray existing;
    CommonLogic::GetModelSpaceObjsOfClass(acdbHostApplicationServices()->workingDatabase(), CKvAcZJGJ::desc(),
                                          existing);
    CZJGJRun run;
    run.comId = comId;
    const CZJGJRunScope runScope(run);
    // A repeat run over rings in the state of the last makes the corners that run asked for, read
    // where they are kept: making bars keeps no corners.
    CZJGJKeptCorners& kept = CZJGJKeptCorners::Instance();
    std::optional<CZJGJKeptCorners::State> state = CZJGJKeptCorners::StateOf(*op, flags, qlIds);
    auto makeBars = [&](const std::vector<CZJGJKeptCorners::Corner>& corners) {
        run.cover.Reserve(corners.size());
        // The lists of bars grow by one a bar: room for all at once.
        for (AcDbObjectIdArray* ids : {&newIds, &existing})
            if (const int room = ids->length() + static_cast<int>(corners.size()); ids->physicalLength() < room)
                ids->setPhysicalLength(room);
        for (const CZJGJKeptCorners::Corner& c : corners) {
            AcDbObjectId id;
            if (CreateZJGJ(comId, c.pt, c.direction, c.angle, id, existing)) {
                newIds.append(id);
                existing.append(id);
            }
        }
    };
    if (const std::vector<CZJGJKeptCorners::Corner>* corners = state ? kept.Find(*state) : nullptr) {
        makeBars(*corners);
        return 0;
    }
    // The joints' outlines and lists are let go before the bars are made, which take their room.
    {
        std::vector<CGeArea> areas(qlIds.length());
        std::vector<bool> hasArea(qlIds.length(), false);
        std::vector<AcDbExtents> boxes(qlIds.length()); // of the outlines, as a polyline gives them
        CommonLogic::CExtentsGrid outlines;
        run.rings.resize(qlIds.length());
        // Room for a few corners a ring, untouched until asked for: no list asked is copied as it grows.
        run.corners.reserve(4 * static_cast<std::size_t>(qlIds.length()));
        for (int i = 0; i < qlIds.length(); ++i) {
            run.rings[i].id = qlIds[i];
            hasArea[i] = RingOutline(op, qlIds[i], i, areas[i]);
            if (hasArea[i] && areas[i].getGeomExtents(boxes[i]) == Acad::eOk)
                outlines.Insert(i, boxes[i]);
        }
        for (int i = 0; i < qlIds.length(); ++i) {
            if (!hasArea[i])
                continue;
            for (int j : outlines.Meeting(CommonLogic::GrownExtents(boxes[i], kPairMargin))) {
                if (j <= i || Parallel(run.rings[i], run.rings[j]))
                    continue;
                if (flags & kJointL)
                    DealL_Intersect(comId, areas[j], areas[i], newIds, existing);
                if (flags & kJointT) {
                    DealT_Intersect(comId, areas[i], areas[j], newIds, existing);
                    DealT_Intersect(comId, areas[j], areas[i], newIds, existing);
                }
                if (flags & kJointCross)
                    DealC_Intersect(comId, areas[j], areas[i], newIds, existing);
            }
        }
        run.rings = std::vector<CZJGJRun::Ring>();
    }
    // Kept before the bars are made, so that what was kept before is let go first.
    if (!state)
        kept.Clear();
    makeBars(state ? kept.Keep(std::move(*state), std::move(run.corners)) : run.corners);
    return 0;
}

int CLiangLogic::IsTIntersect(CGeBorder a, CGeBorder b)
{
    int count = 0;
    AcGePoint3dArray& pts = CrossingPoints();
    if (a.IntersectWith(b, count, pts, kIntersectTol) <= 0)
        return 0;
    auto atEnd = [&](const AcGePoint3d& pt) {
        return pt.distanceTo(b.GetPointBegin()) < kAtEndTol || pt.distanceTo(b.GetPointEnd()) < kAtEndTol;
    };
    return atEnd(pts[0]) || (pts.length() == 2 && atEnd(pts[1])) ? 1 : 0;
}

AcGeVector3d CLiangLogic::GetOffVct(const AcGeLine3d& line, const AcGePoint3d& pt, const AcGeVector3d& dir)
{
    AcGePoint3d meet;
    if (AcGeLine3d(pt, dir).intersectWith(line, meet) && (meet - pt).dotProduct(dir) >= 0.0)
        return -dir;
    return dir;
}

AcGeVector3d CLiangLogic::GetZNrmOfJJ(const AcGeVector3d& u, const AcGeVector3d& v, double& angle)
{
    const double a = u.angleTo(v, AcGeVector3d::kZAxis);
    if (a >= kPi) {
        angle = 2 * kPi - a;
        return -AcGeVector3d::kZAxis;
    }
    angle = a;
    return AcGeVector3d::kZAxis;
}

int CLiangLogic::MakeCornerBar(int comId, const AcGePoint3d& pt, const AcGeVector3d& u, const AcGeVector3d& v,
                               AcDbObjectIdArray& newIds, AcDbObjectIdArray& existing)
{
    if (g_run && comId == g_run->comId) {
        double angle = 0.0;
        const AcGeVector3d normal = GetZNrmOfJJ(u, v, angle);
        g_run->corners.push_back({pt, BisectorOf(u, angle, normal), angle});
        return 1;
    }
    return MakeCornerBarNow(comId, pt, u, v, newIds, existing);
}

int CLiangLogic::MakeCornerBarNow(int comId, const AcGePoint3d& pt, const AcGeVector3d& u, const AcGeVector3d& v,
                                  AcDbObjectIdArray& newIds, AcDbObjectIdArray& existing)
{
    double angle = 0.0;
    const AcGeVector3d normal = GetZNrmOfJJ(u, v, angle);
    const AcGeVector3d direction = BisectorOf(u, angle, normal);
    AcDbObjectId id;
    if (!CreateZJGJ(comId, pt, direction, angle, id, existing))
        return 0;
    newIds.append(id);
    existing.append(id);
    return 1;
}

int CLiangLogic::DealT_Intersect(int comId, CGeArea& a, CGeArea& b, AcDbObjectIdArray& newIds,
                                 AcDbObjectIdArray& existing)
{
    // The borders read in place: the areas outlive the joint.
    const CGeBorder* sidesA[] = {&a.BorderAt(0), &a.BorderAt(2)};
    const CGeBorder& b0 = b.BorderAt(0);
    const CGeBorder& b1 = b.BorderAt(2);
    const AcDbObjectId beamA = a.BorderAt(0).GetAttachObj();
    // b's centre line, read only for a side that crosses both sides of b.
    std::optional<CGeBorder> centre;
    auto centreB = [&]() -> const CGeBorder& {
        if (!centre)
            centre = CentreLine(b);
        return *centre;
    };
    AcGePoint3d unused;
    bool crossed[2] = {false, false};
    // A side crossing the centre line at its end crosses nothing here; the side crossings are
    // asked first: most sides miss a side of b, and then the centre line need not be crossed.
    // A side apart from either side of b by their boxes misses it: neither crossing is worked out.
    for (int s = 0; s < 2; ++s)
        crossed[s] = !sidesA[s]->IsApartFrom(b0, kIntersectTol) && !sidesA[s]->IsApartFrom(b1, kIntersectTol) &&
                     FirstIntersection(*sidesA[s], b0, unused) && FirstIntersection(*sidesA[s], b1, unused) &&
                     !IsTIntersect(*sidesA[s], centreB());
    if (crossed[0] == crossed[1])
        return 0;
    const CGeBorder& d = crossed[0] ? *sidesA[0] : *sidesA[1];
    AcGePoint3d p1, p2, p0;
    if (!FirstIntersection(d, b0, p1) || !FirstIntersection(d, b1, p2) || !FirstIntersection(d, centreB(), p0))
        return 0;
    const AcGeLine3d axisB(p0, centreB().GetTanVct(p0));
    int made = 0;
    for (const AcGePoint3d& corner : {p1, p2}) {
        AcGePoint3d closest = corner;
        AcGeVector3d tangent = d.GetTanVct(corner);
        CommonLogic::GetClosestPtAndTanVct(corner, beamA, closest, tangent);
        const AcGeLine3d axisA(closest, tangent);
        const AcGeVector3d u = GetOffVct(axisB, corner, d.GetTanVct(corner));
        const AcGeVector3d v = GetOffVct(axisA, corner, b0.GetTanVct(corner));
        made += MakeCornerBar(comId, corner, u, v, newIds, existing);
    }
    return made ? 1 : 0;
}

int CLiangLogic::DealL_Intersect(int comId, CGeArea& x, CGeArea& y, AcDbObjectIdArray& newIds,
                                 AcDbObjectIdArray& existing)
{
    const CGeBorder* endsX[] = {&x.BorderAt(1), &x.BorderAt(3)};
    const CGeBorder* endsY[] = {&y.BorderAt(1), &y.BorderAt(3)};
    AcGePoint3d p;
    AcGeVector3d ex, ey;
    bool met = false;
    for (int i = 0; i < 2 && !met; ++i)
        for (int k = 0; k < 2 && !met; ++k)
            if (FirstIntersection(*endsX[i], *endsY[k], p)) {
                met = true;
                ex = endsX[i]->GetVectorLCent();
                ey = endsY[k]->GetVectorLCent();
            }
    if (!met)
        return 0;
    if (tessarel::geo::angleOutside(ex, ey, kPi / 36, 35 * kPi / 36))
        return 0;
    const AcGeVector3d u = tessarel::geo::quarterTurned(ex, SenseOf(x));
    const AcGeVector3d v = tessarel::geo::quarterTurned(ey, SenseOf(y));
    // Kept between joints, as the other crossing points are. The corner is the crossing farthest
    // from p: those of border pairs that cannot reach so far are not worked out.
    thread_local AcGePoint3dArray pts;
    if (y.CrossingsFarthestFrom(x, p, pts) <= 0)
        return 0;
    KvFun::ent::SortByDist(pts, p);
    const AcGePoint3d corner = pts[pts.length() - 1];
    return MakeCornerBar(comId, corner, u, v, newIds, existing);
}

int CLiangLogic::DealC_Intersect(int comId, CGeArea& x, CGeArea& y, AcDbObjectIdArray& newIds,
                                 AcDbObjectIdArray& existing)
{
    const CGeBorder* sidesX[] = {&x.BorderAt(0), &x.BorderAt(2)};
    const CGeBorder* sidesY[] = {&y.BorderAt(0), &y.BorderAt(2)};
    // Each side crosses both sides of the other: a pair apart by their boxes settles it before any
    // crossing is worked out.
    for (const CGeBorder* sx : sidesX)
        for (const CGeBorder* sy : sidesY)
            if (sx->IsApartFrom(*sy, kIntersectTol))
                return 0;
    AcGePoint3d corners[2][2];
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k)
            if (!FirstIntersection(*sidesX[i], *sidesY[k], corners[i][k]))
                return 0;
    // A clean cross: no corner on an outline vertex (beams ending at each other).
    auto cleanCross = [&](const CGeArea& area) {
        AcGePoint3dArray pts;
        area.GetVertexs(pts);
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k)
                pts.append(corners[i][k]);
        return KvFun::ent::MoveSamePoints(pts, kSamePointTol) == 8;
    };
    if (!cleanCross(x) || !cleanCross(y))
        return 0;
    const CGeBorder centreX = CentreLine(x);
    const CGeBorder centreY = CentreLine(y);
    AcGeVector3d us[2], vs[2];
    AcGeLine3d axesY[2], axesX[2];
    for (int i = 0; i < 2; ++i) {
        AcGePoint3d pi, qi;
        if (!FirstIntersection(*sidesX[i], centreY, pi) || !FirstIntersection(*sidesY[i], centreX, qi))
            return 0;
        us[i] = sidesX[i]->GetTanVct(pi);
        axesY[i] = AcGeLine3d(pi, centreY.GetTanVct(pi));
        vs[i] = sidesY[i]->GetTanVct(qi);
        axesX[i] = AcGeLine3d(qi, centreX.GetTanVct(qi));
    }
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k) {
            const AcGePoint3d& corner = corners[i][k];
            MakeCornerBar(comId, corner, GetOffVct(axesY[i], corner, us[i]), GetOffVct(axesX[k], corner, vs[k]),
                          newIds, existing);
        }
    return 1;
}

int CLiangLogic::CreateZJGJ(int comId, const AcGePoint3d& pt, AcGeVector3d direction, double angle,
                            AcDbObjectId& id, const AcDbObjectIdArray& existing)
{
    CZJGJRun::Texts scratch;
    const CZJGJRun::Texts& texts = TextsOf(comId, scratch);
    const CString& name = texts.name;
    const CString& layer = texts.layer;
    const CString& remark = texts.remark;
    direction.normalize();

    // The outline the cover check reads is the bar's point, direction and angle: a bar with legs
    // is checked before it is made, one without by the outline it then has.
    AcDbExtents outline;
    const bool boxed = CKvAcZJGJ::LegsExtentsAt(pt, direction, angle, outline);
    if (boxed && CoveredOutline(outline, existing))
        return 0;
    auto* bar = new CKvAcZJGJ;
    bar->SetInsertPt(pt);
    bar->SetVctX(direction);
    bar->SetAngle(angle);
    if ((!boxed && CheckZZJCover(bar, existing)) || !bar->SetComId(comId)) {
        delete bar;
        return 0;
    }
    // The text beside the bar, worked out for a bar that is made.
    const AcGeVector3d side = tessarel::geo::quarterTurned(direction, -AcGeVector3d::kZAxis);
    const AcGePoint3d base = pt + direction * kTextAlong;
    const AcGeVector3d offset = side * (kTextPerHalfChar * (name.GetLength() / 2));
    const AcGePoint3d textPos = side.x < 0 ? base + offset : base - offset;
    if (!texts.layerId.isNull())
        bar->setLayer(texts.layerId, true, false);
    else
        bar->setLayer(layer, true, false);
    bar->SetName(name);
    bar->SetDesc(remark);
    bar->SetTextPos(textPos);
    const int appended = SLPubFun::AppendToDb(bar, id, acdbHostApplicationServices()->workingDatabase());
    if (!appended)
        delete bar;
    else if (g_run && g_run->checkedBox)
        g_run->cover.Remember(id, *g_run->checkedBox); // the bar's outline is its own fields'
    return appended;
}

int CLiangLogic::CheckZZJCover(const CKvAcZJGJ* bar, const AcDbObjectIdArray& existing)
{
    AcDbExtents outline;
    if (g_run)
        g_run->checkedBox.reset();
    if (bar->getGeomExtents(outline) != Acad::eOk) // the extents of its outline
        return 0;
    return CoveredOutline(outline, existing);
}
