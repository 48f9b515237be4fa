// Span lengths along the beam line: slopes, arcs and the corners between beam segments, and the
// spans of an arch beam measured along the arch.
#include <cmath>
#include <numbers>

#include "beam/data/LiangDatasetImp.h"
#include "beam/data/NotationReads.h"
#include "beam/data/TextRoom.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/base/KvCommon.h"
#include "suite/base/PropException.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/models/LiangExport.h"

namespace {

// No border farther than this from a span end belongs to the span.
constexpr double kFarthest = 9999.0;
// Distances closer than this tie.
constexpr double kTie = 0.0001;
// A closest point this near a border's end is its end.
constexpr double kNearEnd = 10.0;
// Changes of slope up to two degrees are no corner.
constexpr double kCornerAngle = 0.03490658503988659;

double planDistance(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Start and end elevations of the beam; a beam without them counts as level at 0.
void elevationsOf(AcDbObjectId liangId, double& start, double& end)
{
    if (!CNotationReads::BG(liangId, start, end))
        start = end = 0.0;
}

// The slope of a beam that has elevations (read) from start to end along its centre line, which
// line() gives only where it is needed.
template <class Line>
double slopeAngle(bool read, double start, double end, Line line)
{
    if (!read || kvcommon::CompareDbl(start, end) == 0)
        return 0.0;
    return std::atan((end - start) / line().GetLength());
}

// The piece runs against its beam's centre line.
bool reversedAgainst(const CGeBorder& piece, const CGeBorder& own)
{
    return piece.GetPointBegin().distanceTo(own.GetPointBegin()) >= 1.0;
}

// What a span's length reads of a piece's beam, read once for its end texts and its walk: the
// slope, the elevations (0 without them) and the centre line.
struct PieceBeam {
    double angle = 0.0, start = 0.0, end = 0.0;
    CGeBorder own;
};

PieceBeam pieceBeamOf(const CGeBorder& piece)
{
    const AcDbObjectId liangId = piece.GetAttachObj();
    PieceBeam beam;
    const bool read = CNotationReads::BG(liangId, beam.start, beam.end) != 0;
    beam.own = CNotationReads::Line(liangId);
    beam.angle = slopeAngle(read, beam.start, beam.end, [&beam]() -> const CGeBorder& { return beam.own; });
    if (!read)
        beam.start = beam.end = 0.0;
    return beam;
}

// Appends the slope and elevation of the piece's beam at the point, as "angle$elevation".
void appendEndPart(const CGeBorder& piece, const PieceBeam& beam, const AcGePoint3d& pt, CString& text)
{
    const double z = beam.start + beam.own.GetDistAtExtend(pt) * std::tan(beam.angle);
    const double along = piece.IsSameDirc(beam.own) ? beam.angle : -beam.angle;
    kvcommon::AppendCStr(text, along);
    text += L'$';
    kvcommon::AppendCStr(text, z);
}

} // namespace

int CLiangDatasetImp::GetNearEnd(const CGeBorder& border, const AcGePoint3d& pt)
{
    if (pt.distanceTo(border.GetPointBegin()) < kNearEnd)
        return 1;
    if (pt.distanceTo(border.GetPointEnd()) < kNearEnd)
        return 2;
    return 0;
}

int CLiangDatasetImp::FindClosestBorder(const CArray<CGeBorder>& borders, const AcGePoint3d& pt, AcGePoint3d& closest)
{
    double best = kFarthest;
    int found = -1;
    for (INT_PTR k = 0; k < borders.GetSize(); ++k) {
        AcGePoint3d at;
        if (!borders[k].GetClosestPoint(pt, at))
            continue;
        const double d = pt.distanceTo(at);
        if (d < best || std::abs(best - d) < kTie) {
            found = static_cast<int>(k);
            best = d;
            closest = at;
        }
    }
    if (found < 0)
        return -1;
    const int end = GetNearEnd(borders[found], closest);
    if (end == 1)
        closest = borders[found].GetPointBegin();
    else if (end == 2)
        closest = borders[found].GetPointEnd();
    return found;
}

int CLiangDatasetImp::IsReversedPiece(const CGeBorder& border, AcDbObjectId liangId)
{
    return reversedAgainst(border, CNotationReads::Line(liangId)) ? 1 : 0;
}

double CLiangDatasetImp::GetSlopeAngle(AcDbObjectId liangId)
{
    double start = 0.0, end = 0.0;
    const bool read = CNotationReads::BG(liangId, start, end) != 0;
    return slopeAngle(read, start, end, [liangId] { return CNotationReads::Line(liangId); });
}

void CLiangDatasetImp::AddCornerInfo(double prevAngle, double angle, double position, double elevation,
                                     CString& corners)
{
    const double turn = kvcommon::GetRationalAngle(std::numbers::pi - (prevAngle - angle));
    if (!corners.IsEmpty())
        corners += L"|";
    corners += turn > std::numbers::pi ? L"YinJiao" : L"YanJiao";
    for (double value : {position, prevAngle, angle, elevation}) {
        corners += L'$';
        kvcommon::AppendCStr(corners, value);
    }
}

double CLiangDatasetImp::GetKuaLength(const CArray<CGeBorder>& borders, AcGePoint3d& p1, AcGePoint3d& p2,
                                      CString& text)
{
    if (borders.IsEmpty())
        return 0.0;
    AcGePoint3d c1, c2;
    int i1 = FindClosestBorder(borders, p1, c1);
    int i2 = FindClosestBorder(borders, p2, c2);
    if (i1 < 0 || i2 < 0)
        throw CPropException(L"找不到相邻跨", 0);
    if (i2 < i1) {
        std::swap(p1, p2);
        std::swap(i1, i2);
        std::swap(c1, c2);
    }
    // A span ending on a border's begin ends where the border before it ends.
    const int j2 = i2 > 0 && GetNearEnd(borders[i2], c2) == 1 ? i2 - 1 : i2;
    // The walk reads each piece's beam once, and the end texts take the readings of their pieces
    // from it (the last end's piece may lie just before the walk's first).
    PieceBeam firstBeam, endBeam;
    CString corners;
    double total = 0.0, prevAngle = 0.0;
    for (int k = i1; k <= i2; ++k) {
        const CGeBorder& border = borders[k];
        const PieceBeam beam = pieceBeamOf(border);
        if (k == i1)
            firstBeam = beam;
        if (k == j2)
            endBeam = beam;
        double angle = beam.angle, start = beam.start, end = beam.end;
        if (reversedAgainst(border, beam.own)) {
            angle = -angle;
            std::swap(start, end);
        }
        const AcGePoint3d a = k == i1 ? c1 : border.GetPointBegin();
        const AcGePoint3d b = k == i2 ? c2 : border.GetPointEnd();
        double length = 0.0;
        if (border.GetBulge() != 0.0) {
            CGeBorder piece = border;
            length = piece.ResignInTrack(a, b) ? piece.GetLength() : 0.0;
        } else {
            length = planDistance(a, b);
        }
        length /= std::cos(angle);
        if (k > i1) {
            const double turn = kvcommon::GetRationalAngle(std::numbers::pi - (prevAngle - angle));
            if (std::abs(turn) > kCornerAngle && std::abs(turn - std::numbers::pi) > kCornerAngle)
                AddCornerInfo(prevAngle, angle, total, start, corners);
        }
        total += length;
        prevAngle = angle;
    }
    if (j2 < i1)
        endBeam = pieceBeamOf(borders[j2]);
    // The text is written where it stands, part after part: two end parts of two numbers each.
    EmptyWithRoom(text, 48);
    appendEndPart(borders[i1], firstBeam, p1, text);
    text += L';';
    appendEndPart(borders[j2], endBeam, p2, text);
    text += L';';
    text += corners;
    return total;
}

int CLiangDatasetImp::GetGongKuaLength(const AcGePoint3d& s, const AcGePoint3d& e, double height,
                                       const AcGePoint3dArray& breakPts, AcArray<double>& angles,
                                       AcArray<double>& lengths)
{
    AcDbPolyline poly;
    if (!CKVGeoOpr::GetGongPoly(s, e, height, poly))
        return 0;
    // The arch in its elevation profile: x along the chord from s, y the elevation.
    const double chord = s.distanceTo(e);
    const AcGePoint3d from(0.0, s.z, 0.0), to(chord, e.z, 0.0);
    double bulge = 0.0;
    poly.getBulgeAt(0, bulge);
    const CGeBorder arch(from, to, bulge);
    const AcGePoint3d centre = KvFun::geo::GetOrigin(from, to, bulge);
    const double radius = from.distanceTo(centre);
    const AcGeVector3d reference(0.0, 0.0, -1.0);
    const AcGeVector3d planChord(e.x - s.x, e.y - s.y, 0.0);
    auto append = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        const double angle = (a - centre).angleTo(b - centre, reference);
        angles.append(angle);
        lengths.append(angle * radius);
    };
    AcGePoint3d prev = from;
    for (int i = 0; i < breakPts.length(); ++i) {
        const AcGePoint3d q(breakPts[i].x, breakPts[i].y, 0.0);
        const double d = KvFun::geo::GetProjectionDist(AcGePoint3d(s.x, s.y, 0.0), planChord, q);
        const CGeBorder vertical(AcGePoint3d(d, 0.0, 0.0), AcGePoint3d(d, 100.0, 0.0));
        AcGePoint3dArray hits;
        if (arch.IntersectWith(vertical, 0, 3, 1e-6, hits) == 0 || hits.isEmpty())
            return 0;
        append(prev, hits[0]);
        prev = hits[0];
    }
    append(prev, to);
    return 1;
}

double CLiangDatasetImp::GetBorderLength(const CGeBorder& border)
{
    const AcDbObjectId liangId = border.GetAttachObj();
    if (CNotationReads::LiangType(liangId) & CLiangExport::kArch)
        return 0.0;
    if (ComAct::IsLean(liangId)) {
        const double length = KvFun::geo::GetLenth(border.GetPointBegin(), border.GetPointEnd(), border.GetBulge());
        double start = 0.0, end = 0.0;
        elevationsOf(liangId, start, end);
        return length / std::cos(std::atan((end - start) / length));
    }
    return border.GetLength();
}
