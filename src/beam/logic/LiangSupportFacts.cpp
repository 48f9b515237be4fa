#include "beam/logic/LiangSupportFacts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "beam/logic/LiangLogic_Project.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Objects.h"
#include "common/IdExtentsIndex.h"
#include "cad/AcGePoint3dArray.h"
#include "suite/arxbase/KVPreparedOutline.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/entities/KvOutline.h"
#include "suite/geometry/AxisBoxPoint.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/geometry/GeLineOprBorders.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::kernel::DrawingIndex;

struct CLiangSupportFacts::Facts {
    // The member's geometry stamp, read before its segments or elevations were first read (0:
    // not read, or its class keeps none; the entry goes at the next change logged of it);
    // changed: a change of the member was logged since.
    std::uint64_t stamp = 0;
    bool changed = false;
    bool keptThroughChange()
    {
        changed = stamp != 0;
        return changed;
    }

    bool hasComType = false;
    int comType = -1;

    bool hasBG = false;
    int bgAnswer = 0;
    int bgMode = 0;
    double lowest = 0.0, highest = 0.0;

    bool hasSeat = false;
    CLiangSupportFacts::Seat seat;

    bool hasInsert = false;
    int insertAnswer = 0;
    AcGePoint3d insert;

    bool hasSegments = false;
    std::vector<CGeBorder> segments;
    // Of the segments, read after them: CLiangSupportFacts::Course.
    bool hasCourse = false;
    bool straight = false;
    AcGeVector3d direction;

    // Of a beam class's member, its indexed extents, read after the stamp.
    bool hasBeamExtents = false;
    bool beamExtents = false;
    AcDbExtents extents;

    // The outline the member gives of itself (geometry::outlineOf), read once for its bound and
    // its area.
    bool hasOwnOutline = false;
    std::unique_ptr<AcDbPolyline> ownOutline; // null when it gives none

    bool hasBound = false;
    std::unique_ptr<AcDbPolyline> otherBound; // the bound when the member gives no outline itself
    std::unique_ptr<CKVPreparedOutline> prepared; // of the bound, made when first asked for

    // The area of the member's own outline, as CGeLineOpr reads it, and the box its borders
    // chain round when they are four along x and y.
    bool hasOwnArea = false;
    std::unique_ptr<CGeArea> ownArea; // null when it has none
    std::optional<tessarel::geo::AxisBox> ownBox;

    bool hasFootprint = false;
    CLiangSupportFacts::Footprint footprint;
    std::unique_ptr<CGeArea> footprintArea;
};

namespace {

// The member's own outline, read into an empty polyline once for a kept entry and every time
// for the loose one; null when it gives none.
const AcDbPolyline* readOwnOutline(AcDbObjectId id, bool& read, std::unique_ptr<AcDbPolyline>& outline, bool loose)
{
    if (!read || loose) {
        auto poly = std::make_unique<AcDbPolyline>();
        if (tessarel::suite::geometry::outlineOf(id, *poly))
            outline = std::move(poly);
        else
            outline.reset();
        read = !loose;
    }
    return outline.get();
}

// SLPubFun::GetBound's outline: the member's own when it gives one (the outline provider is the
// bound's first way), else the one the bound reads another way, into otherBound.
// The prepared outline is made when first asked for.
void readBound(AcDbObjectId id, const AcDbPolyline* own, std::unique_ptr<AcDbPolyline>& otherBound,
               std::unique_ptr<CKVPreparedOutline>& prepared)
{
    otherBound.reset();
    prepared.reset();
    if (!own) {
        auto poly = std::make_unique<AcDbPolyline>();
        if (SLPubFun::GetBound(id, *poly))
            otherBound = std::move(poly);
    }
}

// The area of the member's own outline; null when it has none or the outline gives no area.
std::unique_ptr<CGeArea> readOwnArea(const AcDbPolyline* own)
{
    auto area = std::make_unique<CGeArea>();
    if (!own || !area->ResignFrom(*own))
        return nullptr;
    return area;
}

// The area is the box its four straight borders chain round, which CGeArea::IsPtOut asks of the
// box's point test first.
bool readAxisBox(const CGeArea& area, CLiangSupportFacts::Footprint& footprint)
{
    const std::optional<tessarel::geo::AxisBox> box = tessarel::geo::axisBoxOfBorders(
        static_cast<std::size_t>(area.GetBorderCount()),
        [&](std::size_t i) -> const CGeBorder& { return area.BorderAt(static_cast<int>(i)); });
    if (!box)
        return false;
    footprint.x0 = box->x0;
    footprint.y0 = box->y0;
    footprint.x1 = box->x1;
    footprint.y1 = box->y1;
    return true;
}

void readFootprint(AcDbObjectId id, CLiangSupportFacts::Footprint& footprint, std::unique_ptr<CGeArea>& area)
{
    footprint = CLiangSupportFacts::Footprint();
    area.reset();
    CGjOp* op = SLPubFun::GetGJOpSuitable(id);
    if (!op)
        return;
    footprint.claimed = true;
    if (KvFun::ent::IsKindOf(id, CKvAcLiang::desc()) || KvFun::ent::IsKindOf(id, CKvAcTrimableEnt::desc())) {
        footprint.alongLine = true;
        ComAct::GetWidth(id, footprint.width);
        return;
    }
    AcDbPolyline outline;
    auto read = std::make_unique<CGeArea>();
    if (op->GetBoundary(id, outline) && read->ResignFrom(outline)) {
        area = std::move(read);
        footprint.axisBox = readAxisBox(*area, footprint);
    }
    footprint.area = area.get();
}

} // namespace

CLiangSupportFacts::CLiangSupportFacts() = default;
CLiangSupportFacts::~CLiangSupportFacts() = default;
CLiangSupportFacts::CLiangSupportFacts(CLiangSupportFacts&& other) noexcept
{
    *this = std::move(other);
}

// The facts moved out take their answers with them: the source answers nothing from entries it
// no longer owns, and checks the drawing afresh before its next answer.
CLiangSupportFacts& CLiangSupportFacts::operator=(CLiangSupportFacts&& other) noexcept
{
    if (this == &other)
        return *this;
    m_database = other.m_database;
    m_project = other.m_project;
    m_ops = other.m_ops;
    m_facts = std::move(other.m_facts);
    m_loose = std::move(other.m_loose);
    m_steady = other.m_steady;
    m_stretch = other.m_stretch;
    m_checked = other.m_checked;
    m_follows = other.m_follows;
    m_answeredGeneration = other.m_answeredGeneration;
    std::copy(std::begin(other.m_answered), std::end(other.m_answered), std::begin(m_answered));
    m_corners = std::move(other.m_corners);
    other.m_corners = Corners();
    other.m_checked = false;
    ++other.m_follows;
    return *this;
}

std::uint64_t CLiangSupportFacts::NextStretch()
{
    static std::uint64_t last = 0;
    return ++last;
}

CLiangSupportFacts::Facts* CLiangSupportFacts::FactsOfAfresh(const AcDbObjectId& id)
{
    // Checked once in a steady stretch: an id of another drawing, or of none, is then one the
    // followed index does not follow.
    if (!m_checked) {
        AcDbDatabase* db = id.database();
        if (!db)
            return nullptr;
        const std::uint64_t project = LiangLogicProject::Generation();
        const std::uint64_t ops = CRegistOpSingle::Version();
        if (db->serialNumber() != m_database || project != m_project || ops != m_ops || !m_facts.index()) {
            DrawingIndex* index = DrawingIndex::of(db);
            if (!index)
                return nullptr;
            m_facts.follow(index);
            ++m_follows;
            m_answeredGeneration = index->generation();
            m_database = db->serialNumber();
            m_project = project;
            m_ops = ops;
        }
        m_checked = m_steady > 0;
    }
    // Until the index logs a change of the member, or the entries follow afresh, its answer stands.
    if (const std::uint64_t now = m_facts.index()->generation(); now != m_answeredGeneration)
        ForgetChangedAnswers(now);
    const std::uint64_t key = tessarel::suite::kernel::idKey(id);
    Answered& answered = m_answered[SlotOf(key)];
    if (answered.key != key || answered.follows != m_follows)
        answered = Answered{key, m_follows, LookUp(id)};
    return answered.facts;
}

void CLiangSupportFacts::ForgetChangedAnswers(std::uint64_t now)
{
    // The log only grows; were it ever to start again, nothing answered before would stand.
    if (now < m_answeredGeneration) {
        std::fill(std::begin(m_answered), std::end(m_answered), Answered{});
    } else {
        using tessarel::suite::kernel::IndexChange;
        for (const IndexChange& change : m_facts.index()->changesSinceInPlace(m_answeredGeneration)) {
            const std::uint64_t key = tessarel::suite::kernel::idKey(change.id);
            if (Answered& answered = m_answered[SlotOf(key)]; answered.key == key)
                answered = Answered{};
        }
    }
    m_answeredGeneration = now;
}

CLiangSupportFacts::Facts* CLiangSupportFacts::LookUp(const AcDbObjectId& id)
{
    Facts* facts = m_facts.entryOf(id);
    return facts && facts->changed ? BroughtInStep(id, *facts) : facts;
}

CLiangSupportFacts::Facts* CLiangSupportFacts::BroughtInStep(const AcDbObjectId& id, Facts& facts)
{
    facts.changed = false;
    if (!m_facts.index()->follows(id)) {
        m_facts.drop(id);
        return nullptr;
    }
    Facts kept;
    // Written since with its geometry as it was (a mark, a link, its layer): the segments and the
    // elevations stand, for every write of the centre line or of an elevation moves the stamp. A
    // reading that gave nothing may have met the member open for write, and goes.
    if (const std::uint64_t now = CKvAcEntity::GeometryStampOf(id); now != 0 && now == facts.stamp) {
        if (facts.hasSegments && !facts.segments.empty()) {
            kept.hasSegments = true;
            kept.segments = std::move(facts.segments);
            // The course is the segments' own.
            kept.hasCourse = facts.hasCourse;
            kept.straight = facts.straight;
            kept.direction = facts.direction;
        }
        // The index keeps a member's extents through such a write too.
        if (facts.hasBeamExtents && facts.beamExtents) {
            kept.hasBeamExtents = true;
            kept.beamExtents = true;
            kept.extents = facts.extents;
        }
        if (facts.hasBG && facts.bgAnswer) {
            kept.hasBG = true;
            kept.bgAnswer = facts.bgAnswer;
            kept.bgMode = facts.bgMode;
            kept.lowest = facts.lowest;
            kept.highest = facts.highest;
        }
        if (kept.hasSegments || kept.hasBG || kept.hasBeamExtents)
            kept.stamp = now;
    }
    facts = std::move(kept);
    return &facts;
}

void CLiangSupportFacts::StampBeforeReading(AcDbObjectId id, Facts& facts)
{
    if (&facts != m_loose.get() && facts.stamp == 0)
        facts.stamp = CKvAcEntity::GeometryStampOf(id);
}

bool CLiangSupportFacts::OutlineClosesInBox(AcDbObjectId id, Facts& facts)
{
    CKvAcLiang* liang = nullptr;
    if (acdbOpenObject(liang, id, AcDb::kForRead) != Acad::eOk)
        return false;
    if (&facts != m_loose.get() && facts.stamp == 0)
        facts.stamp = liang->followsGeometryStamp() ? liang->geometryStamp() : 0;
    // A beam of the class itself without a variable section has the band of its width for
    // outline, which is closed.
    bool inBox = true;
    auto closesInBox = [](bool closed, std::size_t count, double lastBulge) {
        // A bulge that is not a number is taken for an arc.
        return closed || count < 2 || lastBulge == 0.0;
    };
    if (liang->isA() != CKvAcLiang::desc() || liang->IsBJM()) {
        tessarel::suite::entities::OutlineView view;
        const int answered = liang->GetBoundVertices(view);
        if (answered > 0) {
            inBox = closesInBox(view.closed, view.vertices.size(),
                                view.vertices.empty() ? 0.0 : view.vertices.back().bulge);
        } else if (answered < 0) {
            AcDbPolyline poly;
            if (liang->GetBound(poly)) {
                const std::span<const AcDbPolyline::Vertex> vertices = poly.vertices();
                inBox = closesInBox(poly.isClosed(), vertices.size(), vertices.empty() ? 0.0 : vertices.back().bulge);
            }
        }
    }
    liang->close();
    return inBox;
}

template <class Read>
CLiangSupportFacts::Facts& CLiangSupportFacts::Reading(AcDbObjectId id, bool Facts::*done, Read read)
{
    if (Facts* facts = FactsOf(id)) {
        if (!(facts->*done)) {
            read(*facts);
            facts->*done = true;
        }
        return *facts;
    }
    if (!m_loose)
        m_loose = std::make_unique<Facts>();
    read(*m_loose);
    return *m_loose;
}

int CLiangSupportFacts::ComType(AcDbObjectId id)
{
    return Reading(id, &Facts::hasComType, [&](Facts& f) { f.comType = CommonLogic::GetComTypeOfEnt(id); }).comType;
}

int CLiangSupportFacts::BGMost(AcDbObjectId id, int& mode, double& lowest, double& highest)
{
    const Facts& facts = Reading(id, &Facts::hasBG, [&](Facts& f) {
        StampBeforeReading(id, f);
        f.bgAnswer = BGOpr::GetBGMost(id, f.bgMode, f.lowest, f.highest, 0);
    });
    if (facts.bgAnswer) {
        mode = facts.bgMode;
        lowest = facts.lowest;
        highest = facts.highest;
    }
    return facts.bgAnswer;
}

CLiangSupportFacts::Seat CLiangSupportFacts::SeatOf(AcDbObjectId id)
{
    return Reading(id, &Facts::hasSeat, [&](Facts& f) {
        f.seat = Seat();
        f.seat.answer = SLPubFun::GetComIdFromObjId(id, f.seat.comId);
        if (f.seat.answer)
            CComponentsContainer::CheckVectorMode_Zhu(f.seat.comId, f.seat.mode);
    }).seat;
}

int CLiangSupportFacts::InsertPt(AcDbObjectId id, AcGePoint3d& pt)
{
    const Facts& facts = Reading(id, &Facts::hasInsert, [&](Facts& f) {
        f.insertAnswer = CommonLogic::GetDotEntInsertPt(id, f.insert);
    });
    if (facts.insertAnswer)
        pt = facts.insert;
    return facts.insertAnswer;
}

namespace {

void readSegments(AcDbObjectId id, std::vector<CGeBorder>& segments)
{
    CArray<CGeBorder> read;
    CGeLineOpr::Instance()->CreateBorder(id, read);
    segments.assign(read.GetData(), read.GetData() + read.GetSize());
}

} // namespace

const std::vector<CGeBorder>& CLiangSupportFacts::KeptSegments(AcDbObjectId id, Facts& facts)
{
    if (!facts.hasSegments) {
        StampBeforeReading(id, facts);
        readSegments(id, facts.segments);
        facts.hasSegments = true;
    }
    return facts.segments;
}

const std::vector<CGeBorder>& CLiangSupportFacts::Segments(AcDbObjectId id, std::vector<CGeBorder>& spare)
{
    if (Facts* facts = FactsOf(id))
        return KeptSegments(id, *facts);
    readSegments(id, spare);
    return spare;
}

namespace {

// Coordinates this far from the origin are out of reach.
constexpr double kReach = 1e9;

} // namespace

bool CLiangSupportFacts::IsWithinReach(const AcGePoint3d& pt)
{
    return std::fabs(pt.x) < kReach && std::fabs(pt.y) < kReach && std::fabs(pt.z) < kReach;
}

bool CLiangSupportFacts::IsStraightAlone(const std::vector<CGeBorder>& segments)
{
    return segments.size() == 1 && !segments[0].IsNull() && !segments[0].IsArc() &&
           IsWithinReach(segments[0].GetPointBegin()) && IsWithinReach(segments[0].GetPointEnd());
}

CLiangSupportFacts::Course CLiangSupportFacts::CourseOf(AcDbObjectId id, std::vector<CGeBorder>& spare)
{
    auto courseOf = [](const std::vector<CGeBorder>& segments) {
        const bool straight = IsStraightAlone(segments);
        return Course{segments, straight, straight ? segments[0].GetVectorBegin() : AcGeVector3d()};
    };
    Facts* facts = FactsOf(id);
    if (!facts) {
        readSegments(id, spare);
        return courseOf(spare);
    }
    // A kept entry's course is read once after its segments.
    const std::vector<CGeBorder>& segments = KeptSegments(id, *facts);
    if (!facts->hasCourse) {
        const Course course = courseOf(segments);
        facts->straight = course.straight;
        facts->direction = course.direction;
        facts->hasCourse = true;
    }
    return Course{segments, facts->straight, facts->direction};
}

bool CLiangSupportFacts::BeamExtents(AcDbObjectId id, AcDbExtents& extents)
{
    const Facts& facts = Reading(id, &Facts::hasBeamExtents, [&](Facts& f) {
        const AcRxClass* cls = id.objectClass();
        f.beamExtents = false;
        if (!cls || !cls->isDerivedFrom(CKvAcLiang::desc()))
            return;
        f.beamExtents = OutlineClosesInBox(id, f) && CommonLogic::GetIndexedExtents(id, f.extents);
    });
    if (facts.beamExtents)
        extents = facts.extents;
    return facts.beamExtents;
}

CGeBorder CLiangSupportFacts::FirstSegment(const std::vector<CGeBorder>& segments, AcDbObjectId id)
{
    if (segments.empty())
        return CGeBorder();
    CGeBorder border = segments[0];
    border.SetAttachObj(id);
    return border;
}

CLiangSupportFacts::Outline CLiangSupportFacts::Bound(AcDbObjectId id)
{
    Facts& facts = Reading(id, &Facts::hasBound, [&](Facts& f) {
        readBound(id, readOwnOutline(id, f.hasOwnOutline, f.ownOutline, &f == m_loose.get()), f.otherBound, f.prepared);
    });
    const AcDbPolyline* bound = facts.ownOutline ? facts.ownOutline.get() : facts.otherBound.get();
    if (!bound)
        return Outline{};
    // An own area is made only of the member's own outline, which is then the bound: the prepared
    // outline's area is made of the same. The loose entry's area may be another member's.
    const bool boxed = &facts != m_loose.get() && facts.ownArea && facts.ownBox;
    return Outline{bound, boxed ? &*facts.ownBox : nullptr, &facts.prepared};
}

const CKVPreparedOutline& CLiangSupportFacts::Outline::Prepared() const
{
    if (!*prepared)
        *prepared = std::make_unique<CKVPreparedOutline>(*poly);
    return **prepared;
}

int CLiangSupportFacts::Outline::IsPtIn(const AcGePoint3d& pt) const
{
    // The prepared test is the area's at a millionth, once the point is within its box.
    if (box) {
        if (const int out = tessarel::geo::axisBoxPtOut(box->x0, box->y0, box->x1, box->y1, pt, 1e-6); out >= 0)
            return out ? 0 : 1;
    }
    return Prepared().IsPtIn(pt);
}

bool CLiangSupportFacts::Outline::IsApart(const AcGePoint3d& pt, double reach) const
{
    if (!box)
        return Prepared().IsBeyond(pt, reach);
    // Off the box by more than reach and what rounding reaches at these coordinates.
    const double size = std::max({std::fabs(box->x0), std::fabs(box->y0), std::fabs(box->x1), std::fabs(box->y1),
                                  std::fabs(pt.x), std::fabs(pt.y)});
    const double off = reach + 1e-9 * (1.0 + size);
    return pt.x < box->x0 - off || pt.x > box->x1 + off || pt.y < box->y0 - off || pt.y > box->y1 + off;
}

const CLiangSupportFacts::Facts& CLiangSupportFacts::WithOwnArea(AcDbObjectId id)
{
    return Reading(id, &Facts::hasOwnArea, [&](Facts& f) {
        f.ownArea = readOwnArea(readOwnOutline(id, f.hasOwnOutline, f.ownOutline, &f == m_loose.get()));
        f.ownBox.reset();
        if (f.ownArea)
            f.ownBox = tessarel::geo::axisBoxOfBorders(
                static_cast<std::size_t>(f.ownArea->GetBorderCount()),
                [&](std::size_t i) -> const CGeBorder& { return f.ownArea->BorderAt(static_cast<int>(i)); });
    });
}

int CLiangSupportFacts::Crossings(std::span<const CGeBorder> line, AcDbObjectId memberId, AcGePoint3dArray& pts,
                                  double tol)
{
    pts.setLogicalLength(0);
    if (line.empty())
        return 0;
    const Facts& facts = WithOwnArea(memberId);
    return facts.ownArea ? CGeLineOpr::Instance()->IntersectWith(line, *facts.ownArea, pts, tol) : 0;
}

namespace {

// The segment runs from a point well inside the box to one well outside it and leaves through a
// side well away from its corners, at an angle to it whose sine is well above what rounding in
// the crossing of the two carriers reaches at these coordinates: the crossing with that side lies
// on both within tol, and no other side comes within tol of the segment. Margins are of the
// coordinates' size.
bool leavesBoxOnce(const AcGePoint3d& from, const AcGePoint3d& to, const tessarel::geo::AxisBox& box, double tol)
{
    const double size = std::max({std::fabs(from.x), std::fabs(from.y), std::fabs(to.x), std::fabs(to.y),
                                  std::fabs(box.x0), std::fabs(box.y0), std::fabs(box.x1), std::fabs(box.y1)});
    if (!std::isfinite(size) || size >= kReach || !(tol >= 0.0 && tol <= 1e-4))
        return false;
    const double margin = 1e-2 + 1e-9 * size;
    auto inside = [&](const AcGePoint3d& p) {
        return p.x > box.x0 + margin && p.x < box.x1 - margin && p.y > box.y0 + margin && p.y < box.y1 - margin;
    };
    auto outside = [&](const AcGePoint3d& p) {
        return p.x < box.x0 - margin || p.x > box.x1 + margin || p.y < box.y0 - margin || p.y > box.y1 + margin;
    };
    AcGePoint3d in = from, out = to;
    if (!(inside(in) && outside(out))) {
        std::swap(in, out);
        if (!(inside(in) && outside(out)))
            return false;
    }
    const double dx = out.x - in.x, dy = out.y - in.y;
    const double length = std::hypot(dx, dy);
    // Where the segment meets the line of each side it runs towards; it leaves at the nearer.
    const double tx = dx > 0 ? (box.x1 - in.x) / dx : dx < 0 ? (box.x0 - in.x) / dx : HUGE_VAL;
    const double ty = dy > 0 ? (box.y1 - in.y) / dy : dy < 0 ? (box.y0 - in.y) / dy : HUGE_VAL;
    const bool throughX = tx < ty; // through a side along y
    const double t = throughX ? tx : ty;
    const double sine = (throughX ? std::fabs(dx) : std::fabs(dy)) / length;
    if (!(t > 0.0 && t < 1.0) || !(sine >= 1e-3 + 1e-8 * size))
        return false;
    const double along = throughX ? in.y + t * dy : in.x + t * dx;
    const double lo = throughX ? box.y0 : box.x0, hi = throughX ? box.y1 : box.x1;
    // Outside the box the segment passes the nearer corner at its distance from where it leaves
    // times the sine: beyond tol, with room for rounding, or the next side may be met as well.
    const double clear = std::min(along - lo, hi - along);
    return clear > margin && clear * sine > 2.0 * tol;
}

} // namespace

bool CLiangSupportFacts::CrossesOnce(std::span<const CGeBorder> line, AcDbObjectId memberId, double tol)
{
    if (line.size() != 1 || line[0].IsNull() || line[0].IsArc())
        return false;
    const Facts& facts = WithOwnArea(memberId);
    return facts.ownArea && facts.ownBox &&
           leavesBoxOnce(line[0].GetPointBegin(), line[0].GetPointEnd(), *facts.ownBox, tol);
}

namespace {

// Outlines of more vertices go to the outline test: each other member would cost a walk of them.
constexpr std::size_t kCornersAtMost = 64;

// The vertices of the member's own outline as GetBound gives them (the class's vertex view, else
// the polyline), when that outline closes up straight: three vertices or more, at most
// kCornersAtMost, no arc (the closing side's included, as the outline is closed), and an area
// well above a null one's.
bool readStraightCorners(AcDbObjectId id, std::vector<AcGePoint2d>& corners)
{
    corners.clear();
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    bool straight = true;
    auto add = [&](double x, double y, double bulge) {
        straight = straight && bulge == 0.0;
        corners.emplace_back(x, y);
    };
    tessarel::suite::entities::OutlineView view;
    const int answered = entity->GetBoundVertices(view);
    if (answered > 0) {
        for (const tessarel::suite::entities::KvVertex& v : view.vertices)
            add(v.pt.x, v.pt.y, v.bulge);
    } else if (answered < 0) {
        AcDbPolyline poly;
        if (entity->GetBound(poly))
            for (const AcDbPolyline::Vertex& v : poly.vertices())
                add(v.point.x, v.point.y, v.bulge);
    }
    entity->close();
    if (!straight || corners.size() < 3 || corners.size() > kCornersAtMost)
        return false;
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const AcGePoint2d& p = corners[i];
        const AcGePoint2d& q = corners[(i + 1) % corners.size()];
        twiceArea += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twiceArea) > 2.0;
}

} // namespace

bool CLiangSupportFacts::PlainlyMeets(AcDbObjectId memberId, AcDbObjectId otherId)
{
    // The reach question passes over the member itself.
    if (memberId == otherId)
        return false;
    const Facts& other = WithOwnArea(otherId);
    if (!other.ownArea || !other.ownBox)
        return false;
    // Copied: the member's reading below may take the loose entry the box lies in.
    const tessarel::geo::AxisBox box = *other.ownBox;
    const std::uint64_t stretch = Stretch();
    if (stretch == 0 || m_corners.stretch != stretch || m_corners.id != memberId) {
        m_corners.straight = readStraightCorners(memberId, m_corners.points);
        m_corners.stretch = stretch;
        m_corners.id = memberId;
    }
    if (!m_corners.straight)
        return false;
    // Well inside: farther in than the outline test's tolerances and its rounding at this size.
    for (const AcGePoint2d& p : m_corners.points) {
        const double size = std::max({std::fabs(box.x0), std::fabs(box.y0), std::fabs(box.x1), std::fabs(box.y1),
                                      std::fabs(p.x), std::fabs(p.y)});
        if (!(size < kReach))
            continue;
        const double margin = 1e-2 + 1e-9 * size;
        if (p.x > box.x0 + margin && p.x < box.x1 - margin && p.y > box.y0 + margin && p.y < box.y1 - margin)
            return true;
    }
    return false;
}

int CLiangSupportFacts::Footprint::IsPtOut(const AcGePoint3d& pt, double tol) const
{
    if (axisBox) {
        if (const int out = tessarel::geo::axisBoxPtOut(x0, y0, x1, y1, pt, tol); out >= 0)
            return out;
    }
    return area->IsPtOut(pt, tol);
}

CLiangSupportFacts::Footprint CLiangSupportFacts::FootprintOf(AcDbObjectId id)
{
    return Reading(id, &Facts::hasFootprint, [&](Facts& f) {
        readFootprint(id, f.footprint, f.footprintArea);
    }).footprint;
}
