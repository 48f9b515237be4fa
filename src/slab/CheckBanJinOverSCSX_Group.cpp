// The checks of one group of bars at one slab level: pieces covered by too many bars, and
// double-layer two-way bars overlapped by others.
#include "slab/CheckBanJinOverSCSX.h"
#include "slab/CheckBanJinOverSCSX_Cover.h"
#include "slab/CheckBanJinOverSCSX_PieceArea.h"
#include "slab/HandleOrder.h"
#include "slab/ShapeNumbers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcedCommandLine.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvAcDbOpenAction.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/AreaOprFast.h"
#include "suite/geometry/KvPoly.h"

namespace {

const wchar_t* const kMessage = L"板筋超过双层双向";
constexpr double kMinPieceArea = 300000.0;
constexpr double kSCSXShrink = -5.0;
constexpr double kSCSXShare = 0.05;
constexpr double kCoverTol = 1.0;

void AddFinding(const AcArray<AcDbObjectId>& ids, std::vector<SLPubFun::ErrorInfo>& errors)
{
    SLPubFun::ErrorInfo info;
    info.text = kMessage;
    info.ids = ids;
    errors.push_back(info);
}

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Box = bg::model::box<Point>;
using BoxTree = bg::index::rtree<std::pair<Box, int>, bg::index::quadratic<16>>;

Box BoxOf(const CGeArea& area, double grow = 0.0)
{
    AcDbExtents ext;
    if (area.getGeomExtents(ext) != Acad::eOk)
        return Box(Point(0, 0), Point(-1, -1));
    return Box(Point(ext.minPoint().x - grow, ext.minPoint().y - grow),
               Point(ext.maxPoint().x + grow, ext.maxPoint().y + grow));
}

bool IsAlong(const AcGeVector3d& along, CCheckBanJinOverSCSX::DirctionStyle dirc, double tol)
{
    if (dirc != CCheckBanJinOverSCSX::eDirc_X && dirc != CCheckBanJinOverSCSX::eDirc_Y)
        return true;
    const AcGeVector3d axis = dirc == CCheckBanJinOverSCSX::eDirc_X ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis;
    return kvcommon::IsSameDirc(along, axis, tol);
}

// An outline's vertices, bulges and plane, into key: equal keys, equal outlines.
void ShapeKey(const AcDbPolyline& outline, std::vector<double>& key)
{
    const AcGeVector3d normal = outline.normal();
    const std::span<const AcDbPolyline::Vertex> vertices = outline.vertices();
    key.resize(5 + 3 * vertices.size());
    double* at = key.data();
    *at++ = outline.closed() ? 1.0 : 0.0;
    *at++ = outline.elevation();
    *at++ = normal.x;
    *at++ = normal.y;
    *at++ = normal.z;
    for (const AcDbPolyline::Vertex& v : vertices) {
        *at++ = v.point.x;
        *at++ = v.point.y;
        *at++ = v.bulge;
    }
}

// Keys compared to the bit: a zero's sign or a NaN never passes for another.
using banjinshapes::SameBits;

// An area's borders as a key: their ends and bulges, all an intersection reads of them.
std::vector<double> BorderKey(const CGeArea& area)
{
    std::vector<double> key;
    key.reserve(7 * static_cast<std::size_t>(area.GetBorderCount()));
    for (int i = 0; i < area.GetBorderCount(); ++i) {
        const CGeBorder& b = area.BorderAt(i);
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
        key.insert(key.end(), {p.x, p.y, p.z, q.x, q.y, q.z, b.GetBulge()});
    }
    return key;
}

// The plan box of an outline with no arc, in the plane of its own coordinates, with finite
// vertices; none otherwise.
std::optional<AcDbExtents> StraightBox(const AcDbPolyline& outline)
{
    const std::span<const AcDbPolyline::Vertex> vertices = outline.vertices();
    const AcGeVector3d normal = outline.normal();
    if (vertices.empty() || normal.x != 0.0 || normal.y != 0.0 || normal.z != 1.0)
        return std::nullopt;
    AcDbExtents box;
    for (const AcDbPolyline::Vertex& v : vertices) {
        if (v.bulge != 0.0 || !std::isfinite(v.point.x) || !std::isfinite(v.point.y))
            return std::nullopt;
        box.addPoint(AcGePoint3d(v.point.x, v.point.y, 0.0));
    }
    return box;
}

// A bar reaching more than d inside another's outline has a point of its outline more than d
// inside the other's, so each box's low side lies more than d below the other's high side, along
// x and along y (the reach question's own first test): bars whose boxes fall short of that never
// find each other. A thin bar deep inside another overlaps its box by no more than its width, so
// the overlap's length tells nothing. The slack stands far above the rounding of the distances.
constexpr double kReachSlack = 1.0;

bool ReachMayMeet(const Box& a, const Box& b, double least)
{
    return a.min_corner().x() <= b.max_corner().x() - least && b.min_corner().x() <= a.max_corner().x() - least &&
           a.min_corner().y() <= b.max_corner().y() - least && b.min_corner().y() <= a.max_corner().y() - least;
}

bool SameExtents(const AcDbExtents& a, const AcDbExtents& b)
{
    const AcGePoint3d aLo = a.minPoint(), aHi = a.maxPoint(), bLo = b.minPoint(), bHi = b.maxPoint();
    return aLo.x == bLo.x && aLo.y == bLo.y && aHi.x == bHi.x && aHi.y == bHi.y;
}

Box PlanBoxOf(const AcDbExtents& ext)
{
    return Box(Point(ext.minPoint().x, ext.minPoint().y), Point(ext.maxPoint().x, ext.maxPoint().y));
}

double AreaOf(const CArray<CGeArea>& pieces)
{
    double sum = 0.0;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
        sum += pieces[i].GetArea();
    return sum;
}

} // namespace

CGeBorder CCheckBanJinOverSCSX::GetBanJin(AcDbObjectId id)
{
    TKvAcDbOpenAcTion<CKvAcBanJin> open;
    CKvAcBanJin* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForRead, false, L".\\CheckBanJinOverSCSX", __LINE__) != Acad::eOk)
        return CGeBorder();
    return bar->GetBorder();
}

// The pieces, and which shapes cover each, depend on the outlines' vertices, bulges, closing and
// elevation alone, which their shape keys hold: the groups of one check with the same shapes in
// the same order (the bottom and top bars of a floor's slabs) share them. Keys are compared to
// the bit, so a zero's sign or a NaN never passes for another.
const CCheckBanJinOverSCSX::ShapePieces& CCheckBanJinOverSCSX::PiecesOf(
    const std::vector<const std::vector<double>*>& shapes, const AcArray<AcDbPolyline*>& outlines,
    const std::vector<CGeArea>& regions) const
{
    const auto sameBits = [](const std::vector<double>* key, const std::vector<double>& kept) {
        return SameBits(*key, kept);
    };
    ShapePieces& known = m_pieces;
    if (shapes.size() == known.shapes.size() &&
        std::equal(shapes.begin(), shapes.end(), known.shapes.begin(), sameBits))
        return known;
    known = ShapePieces();
    for (const std::vector<double>* key : shapes)
        known.shapes.push_back(*key);
    CArray<CGeArea> pieces;
    CAreaOprFast::AnalyseAreas_Smallest(outlines, pieces, 0);
    for (INT_PTR p = 0; p < pieces.GetSize(); ++p)
        known.pieces.push_back(pieces[p]);
    // The shapes' boxes packed at once, each worked out once.
    std::vector<std::pair<Box, int>> entries;
    for (size_t shape = 0; shape < regions.size(); ++shape)
        entries.emplace_back(BoxOf(regions[shape], kCoverTol), static_cast<int>(shape));
    const BoxTree boxes(entries);
    known.counted.assign(known.pieces.size(), 0);
    known.covering.resize(known.pieces.size());
    for (std::size_t p = 0; p < known.pieces.size(); ++p) {
        const CGeArea& piece = known.pieces[p];
        if (banjinpieces::PolylineArea(piece) < kMinPieceArea)
            continue;
        known.counted[p] = 1;
        // A shape covers the piece only when its grown box holds the piece's box.
        std::vector<std::pair<Box, int>> near;
        boxes.query(bg::index::contains(BoxOf(piece)), std::back_inserter(near));
        for (const auto& [box, shape] : near)
            if (banjincover::CoversPiece(regions[shape], piece, kCoverTol))
                known.covering[p].push_back(shape);
    }
    return known;
}

CCheckBanJinOverSCSX::CheckState CCheckBanJinOverSCSX::GetBanJinOnDirc(const AcArray<AcDbObjectId>& bars,
                                                                       DirctionStyle dirc,
                                                                       AcArray<AcDbObjectId>& out, int angle) const
{
    out.setLogicalLength(0);
    const double tol = angle / 180.0 * std::numbers::pi;
    for (const AcDbObjectId& id : bars)
        if ((dirc != eDirc_X && dirc != eDirc_Y) || IsAlong(GetBanJin(id).GetVectorLCent(), dirc, tol))
            out.append(id);
    return GetState(out);
}

void CCheckBanJinOverSCSX::GetBanJinOnXAndY(const AcArray<AcDbObjectId>& bars, AcArray<AcDbObjectId>& alongX,
                                            AcArray<AcDbObjectId>& alongY, int angle) const
{
    alongX.setLogicalLength(0);
    alongY.setLogicalLength(0);
    const double tol = angle / 180.0 * std::numbers::pi;
    for (const AcDbObjectId& id : bars) {
        const AcGeVector3d along = GetBanJin(id).GetVectorLCent();
        if (IsAlong(along, eDirc_X, tol))
            alongX.append(id);
        if (IsAlong(along, eDirc_Y, tol))
            alongY.append(id);
    }
}

void CCheckBanJinOverSCSX::CheckBanJinOverSCSX_Cmn(const AcArray<AcDbObjectId>& group, int byDirc,
                                                   ErrorList& errors) const
{
    CArray<CGeArea> areas;
    CheckBanJinOverSCSX_Cmn(group, byDirc, eDirc_XY, errors, areas);
}

void CCheckBanJinOverSCSX::CheckBanJinOverSCSX_Cmn(const AcArray<AcDbObjectId>& group, int byDirc,
                                                   DirctionStyle dirc, ErrorList& errors,
                                                   CArray<CGeArea>& areas) const
{
    if (group.length() < 2)
        return;
    // Each bar is opened once: its outline, its shape's box in an R-tree of the group and its
    // direction serve every piece. Bars with the same outline (those of one slab) share one
    // region, so whether it covers a piece is asked once a piece.
    struct Member {
        AcDbObjectId id;
        int shape = 0;
        AcGeVector3d along;
    };
    // The bars are read in handle order (see HandleOrder.h), then taken in the group's order: a
    // bar that cannot be opened ends the check there, one that is no member is named and left out.
    struct Read {
        enum { kUnopened, kNoMember, kMember } state = kUnopened;
        int outline = -1; // the number of its outline among those read, told apart to the bit
        AcGeVector3d along;
    };
    // An outline equal to the bit to one read before (the bars of one slab) is let go at once, and
    // the region of a new one is made from it just read: by the time the group's order comes, a
    // floor's outlines no longer fit in the cache. Outlines equal to the bit give the same key,
    // region and pieces, so the first read stands for any bar of the group with those bits.
    std::vector<Read> reads(static_cast<std::size_t>(group.length()));
    banjinshapes::BitKeys distinct;
    std::vector<std::unique_ptr<AcDbPolyline>> distinctOutlines;
    std::vector<CGeArea> distinctRegions;
    std::vector<std::optional<AcDbExtents>> distinctBoxes;
    std::vector<double> key;
    if (m_keepBoxes)
        m_outlineBoxes.reserve(m_outlineBoxes.size() + static_cast<std::size_t>(group.length()));
    int last = -1;
    for (int i : banjinorder::PositionsByHandle(group)) {
        CKvAcDbOpenAction open;
        AcDbEntity* ent = nullptr;
        if (open.OpenEntity(ent, group[i], AcDb::kForRead, false, L".\\CheckBanJinOverSCSX", __LINE__) != Acad::eOk)
            continue;
        Read& read = reads[i];
        const CKvAcEntity* member = CKvAcEntity::cast(ent);
        if (!member) {
            read.state = Read::kNoMember;
            continue;
        }
        read.state = Read::kMember;
        auto outline = std::make_unique<AcDbPolyline>();
        const bool given = member->GetBound(*outline) != 0;
        ShapeKey(*outline, key);
        // The bars of a slab were made one after another: most outlines are the one read last.
        bool added = false;
        read.outline = last >= 0 && SameBits(distinct.key(last), key) ? last : distinct.take(key, added);
        last = read.outline;
        if (added) {
            distinctRegions.emplace_back().ResignFrom(*outline);
            if (m_keepBoxes)
                distinctBoxes.push_back(StraightBox(*outline));
            distinctOutlines.push_back(std::move(outline));
        }
        // A bar that gives no outline of its own is asked about by its extents.
        if (m_keepBoxes && given && distinctBoxes[static_cast<std::size_t>(read.outline)])
            m_outlineBoxes.emplace(group[i], *distinctBoxes[static_cast<std::size_t>(read.outline)]);
        if (const CKvAcBanJin* bar = CKvAcBanJin::cast(ent))
            read.along = bar->GetBorder().GetVectorLCent();
    }
    // The members in the group's order, and the outlines read in the order they first come there.
    std::vector<int> memberAt;
    constexpr int kUnlisted = -1;
    std::vector<int> listedAt(static_cast<std::size_t>(distinct.size()), kUnlisted);
    std::vector<int> listed;
    for (int i = 0; i < group.length(); ++i) {
        const Read& read = reads[i];
        if (read.state == Read::kUnopened)
            return;
        if (read.state == Read::kNoMember) {
            wchar_t handle[32] = {};
            group[i].handle().getIntoAsciiBuffer(handle, 32);
            acutPrintf(L"%ls\n", handle);
            continue;
        }
        memberAt.push_back(i);
        int& at = listedAt[static_cast<std::size_t>(read.outline)];
        if (at == kUnlisted) {
            at = static_cast<int>(listed.size());
            listed.push_back(read.outline);
        }
    }
    // Numbering the outlines in the order they first come numbers the members' keys alike: a
    // member whose outline came before repeats that outline's key to the bit. Not so where a key
    // holds a NaN: the ordered map that groups those answers by the whole sequence of keys given
    // it, so the members' keys are numbered, one each.
    auto outlineOf = [&](int i) { return reads[static_cast<std::size_t>(i)].outline; };
    const bool anyNaN = std::any_of(listed.begin(), listed.end(), [&](int outline) {
        const std::vector<double>& k = distinct.key(outline);
        return std::any_of(k.begin(), k.end(), [](double v) { return std::isnan(v); });
    });
    std::vector<int> shapeOfMember;
    if (anyNaN) {
        std::vector<const std::vector<double>*> keys;
        keys.reserve(memberAt.size());
        for (int i : memberAt)
            keys.push_back(&distinct.key(outlineOf(i)));
        shapeOfMember = banjinshapes::NumberShapes(keys);
    } else {
        std::vector<const std::vector<double>*> keys;
        keys.reserve(listed.size());
        for (int outline : listed)
            keys.push_back(&distinct.key(outline));
        const std::vector<int> shapeOfListed = banjinshapes::NumberShapes(keys);
        shapeOfMember.reserve(memberAt.size());
        for (int i : memberAt)
            shapeOfMember.push_back(shapeOfListed[static_cast<std::size_t>(listedAt[static_cast<std::size_t>(outlineOf(i))])]);
    }
    // A shape's region and outline are those of its first member. An outline begins one shape at
    // most unless a NaN groups it, so its region is moved there but where it may begin another.
    std::vector<CGeArea> regions;
    std::vector<const std::vector<double>*> shapeKeys;
    AcArray<AcDbPolyline*> outlineList;
    std::vector<Member> members;
    members.reserve(memberAt.size());
    for (std::size_t m = 0; m < memberAt.size(); ++m) {
        const int i = memberAt[m];
        const std::size_t outline = static_cast<std::size_t>(outlineOf(i));
        if (shapeOfMember[m] == static_cast<int>(regions.size())) {
            regions.push_back(anyNaN ? distinctRegions[outline] : std::move(distinctRegions[outline]));
            // Equal outlines give AnalyseAreas_Smallest nothing new: it keeps the first.
            outlineList.append(distinctOutlines[outline].get());
            shapeKeys.push_back(&distinct.key(static_cast<int>(outline)));
        }
        members.push_back(Member{group[i], shapeOfMember[m], reads[static_cast<std::size_t>(i)].along});
    }
    // A shape stands for its members.
    std::vector<std::vector<int>> membersOf(regions.size());
    for (size_t i = 0; i < members.size(); ++i)
        membersOf[members[i].shape].push_back(static_cast<int>(i));
    const double tol = 45 / 180.0 * std::numbers::pi;
    auto along = [&](const std::vector<int>& inside, DirctionStyle axis) {
        AcArray<AcDbObjectId> out;
        for (int i : inside)
            if (IsAlong(members[i].along, axis, tol))
                out.append(members[i].id);
        return out;
    };

    const ShapePieces& found = PiecesOf(shapeKeys, outlineList, regions);
    for (std::size_t p = 0; p < found.pieces.size(); ++p) {
        if (!found.counted[p])
            continue;
        std::vector<int> inside;
        for (int shape : found.covering[p])
            inside.insert(inside.end(), membersOf[shape].begin(), membersOf[shape].end());
        std::sort(inside.begin(), inside.end());

        std::vector<AcArray<AcDbObjectId>> offending;
        if (!byDirc) {
            if (inside.size() > 1)
                offending.push_back(along(inside, eDirc_XY));
        } else if (dirc == eDirc_X || dirc == eDirc_Y) {
            AcArray<AcDbObjectId> ids = along(inside, dirc);
            if (GetState(ids) == eState_More)
                offending.push_back(ids);
        } else if (dirc == eDirc_XY) {
            for (DirctionStyle axis : {eDirc_X, eDirc_Y}) {
                AcArray<AcDbObjectId> ids = along(inside, axis);
                if (GetState(ids) == eState_More)
                    offending.push_back(ids);
            }
        }
        if (offending.empty())
            continue;
        areas.Add(found.pieces[p]);
        for (const AcArray<AcDbObjectId>& ids : offending)
            AddFinding(ids, errors);
    }
}

void CCheckBanJinOverSCSX::DropThoseApart(const AcArray<AcDbObjectId>& scsx, AcArray<AcDbObjectId>& others) const
{
    if (m_outlineBoxes.empty())
        return;
    std::vector<std::pair<Box, int>> entries;
    entries.reserve(static_cast<std::size_t>(scsx.length()));
    for (const AcDbObjectId& id : scsx) {
        const auto found = m_outlineBoxes.find(id);
        if (found == m_outlineBoxes.end())
            return;
        entries.emplace_back(PlanBoxOf(found->second), 0);
    }
    const BoxTree boxes(entries);
    const double least = -kSCSXShrink - kReachSlack;
    // The bars of one slab come one after another with one outline: the last box's answer serves.
    const AcDbExtents* lastBox = nullptr;
    bool lastMayReach = true;
    int kept = 0;
    for (int i = 0; i < others.length(); ++i) {
        const auto found = m_outlineBoxes.find(others[i]);
        bool mayReach = found == m_outlineBoxes.end();
        if (!mayReach && lastBox && SameExtents(*lastBox, found->second)) {
            mayReach = lastMayReach;
        } else if (!mayReach) {
            const Box box = PlanBoxOf(found->second);
            boxes.query(bg::index::intersects(box) &&
                            bg::index::satisfies([&](const std::pair<Box, int>& m) { return ReachMayMeet(m.first, box, least); }),
                        boost::make_function_output_iterator([&](const std::pair<Box, int>&) { mayReach = true; }));
            lastBox = &found->second;
            lastMayReach = mayReach;
        }
        if (mayReach)
            others[kept++] = others[i];
    }
    others.setLogicalLength(kept);
}

void CCheckBanJinOverSCSX::CheckSCSXOverSCSX(AcArray<AcDbObjectId> scsxBars, AcArray<AcDbObjectId> otherBars,
                                             ErrorList& errors) const
{
    CArray<CGeArea> areas;
    CheckSCSXOverSCSX(scsxBars, otherBars, errors, areas);
}

// The pairs come from the spatial query with a negative tolerance: an other bar is listed when
// it reaches farther inside the double-layer bar than the shrink of its outline.
void CCheckBanJinOverSCSX::CheckSCSXOverSCSX(AcArray<AcDbObjectId> scsxBars, AcArray<AcDbObjectId> otherBars,
                                             ErrorList& errors, CArray<CGeArea>& areas) const
{
    SLPubFun::ObjInMap inside;
    SLPubFun::GetObjIn(scsxBars, otherBars, inside, kSCSXShrink);
    for (const AcDbObjectId& scsx : scsxBars) {
        const auto listed = inside.find(scsx);
        if (listed == inside.end() || listed->second.isEmpty())
            continue;
        AcDbPolyline outline, shrunk;
        SLPubFun::GetBound(scsx, outline);
        if (!CKVGeoOpr::MoveSimplePoly_Spec(outline, kSCSXShrink, shrunk))
            KvPoly::AssignPoly(outline, shrunk);
        double area = 0.0;
        if (shrunk.getArea(area) != Acad::eOk || area <= 0.0)
            continue;
        CGeArea own;
        own.ResignFrom(shrunk);
        // The bars of one slab share its outline: each distinct region is intersected once.
        struct Met {
            std::vector<double> region;
            std::vector<CGeArea> common;
            double area = 0.0;
        };
        std::vector<Met> met;
        for (const AcDbObjectId& other : listed->second) {
            if (other == scsx)
                continue;
            CGeArea region;
            SLPubFun::GetBound(other, region);
            std::vector<double> key = BorderKey(region);
            auto known = std::find_if(met.begin(), met.end(), [&](const Met& m) { return SameBits(m.region, key); });
            if (known == met.end()) {
                CArray<CGeArea> common;
                CAreaOprFast::IntersectArea(own, region, common);
                Met m{std::move(key), {}, AreaOf(common)};
                for (INT_PTR i = 0; i < common.GetSize(); ++i)
                    m.common.push_back(common[i]);
                known = met.insert(met.end(), std::move(m));
            }
            if (known->area / area <= kSCSXShare)
                continue;
            for (const CGeArea& piece : known->common)
                areas.Add(piece);
            AcArray<AcDbObjectId> pair;
            pair.append(scsx);
            pair.append(other);
            AddFinding(pair, errors);
        }
    }
}
