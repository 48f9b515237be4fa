#include "beam/logic/LiangLogic_SpanSense.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "beam/logic/LiangLogic.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

// Span ends closer than this on the line tell nothing.
constexpr double kPointTol = 1.0;
// Within this share of the coordinates of the tolerance, rounding could tip the answer: the
// polyline decides.
constexpr double kRoundingShare = 1e-9;
// cos 45 degrees, rounded down.
constexpr double kHeading = 0.7;

bool finite(const AcGePoint3d& pt) { return std::isfinite(pt.x) && std::isfinite(pt.y) && std::isfinite(pt.z); }

// The joined polyline's vertex v in its plane: each border's begin, then its end.
AcGePoint2d vertexOf(const CArray<CGeBorder>& borders, int v)
{
    const AcGePoint3d pt = v % 2 == 0 ? borders[v / 2].GetPointBegin() : borders[v / 2].GetPointEnd();
    return {pt.x, pt.y};
}

// The closest point of the joined polyline's straight pieces to pt, as their first closest; false
// when another piece comes as close within rounding at another point.
bool ClosestOnChain(const CArray<CGeBorder>& borders, const AcGePoint3d& pt, double band, AcGePoint2d& closest)
{
    const int pieces = 2 * static_cast<int>(borders.GetSize()) - 1;
    const AcGePoint2d p(pt.x, pt.y);
    auto onPiece = [&](int j) {
        const AcGePoint2d from = vertexOf(borders, j), to = vertexOf(borders, j + 1);
        const AcGeVector2d d = to - from;
        const double len2 = d.dotProduct(d);
        const double t = len2 == 0.0 ? 0.0 : std::clamp((p - from).dotProduct(d) / len2, 0.0, 1.0);
        return from + d * t;
    };
    // The closest points of a short line and their distances are kept for the second look; a
    // longer one works them again, to the same bits.
    constexpr int kKept = 15;
    std::array<double, kKept> dists;
    std::array<AcGePoint2d, kKept> points;
    double best = std::numeric_limits<double>::infinity();
    for (int j = 0; j < pieces; ++j) {
        const AcGePoint2d q = onPiece(j);
        const double dist = q.distanceTo(p);
        if (j < kKept) {
            dists[j] = dist;
            points[j] = q;
        }
        if (dist < best) {
            best = dist;
            closest = q;
        }
    }
    for (int j = 0; j < pieces; ++j) {
        const AcGePoint2d q = j < kKept ? points[j] : onPiece(j);
        const double dist = j < kKept ? dists[j] : q.distanceTo(p);
        if (dist <= best + band && q.distanceTo(closest) > band)
            return false;
    }
    return true;
}

// 1 against, 0 along, -1 when the polyline has to decide. Where every straight piece of the
// polyline (borders and the joints between them) heads within 45 degrees of the first border,
// a point's parameter grows with its projection on that border's direction: two closest points
// more than 1 apart come in the order of their projections, which differ by 0.7 or more.
int AgainstStraightChain(const CKvAcLiangZZ& zz, const CArray<CGeBorder>& borders)
{
    const int vertices = 2 * static_cast<int>(borders.GetSize());
    double reach = 0.0;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        const AcGePoint3d from = borders[i].GetPointBegin(), to = borders[i].GetPointEnd();
        if (borders[i].GetBulge() != 0.0 || !finite(from) || !finite(to))
            return -1;
        reach = std::max({reach, std::abs(from.x), std::abs(from.y), std::abs(to.x), std::abs(to.y)});
    }
    AcGeVector2d u = vertexOf(borders, 1) - vertexOf(borders, 0);
    const double first = u.length();
    if (first == 0.0)
        return -1;
    u = u / first;
    for (int v = 0; v + 1 < vertices; ++v) {
        const AcGeVector2d d = vertexOf(borders, v + 1) - vertexOf(borders, v);
        const double length = d.length();
        if (length > 0.0 && d.dotProduct(u) < kHeading * length)
            return -1;
    }
    for (int k = 0; k < zz.GetKuaCount(); ++k) {
        const AcGePoint3d a = zz.GetKua(k)->GetBeginPoint(), b = zz.GetKua(k)->GetEndPoint();
        if (!finite(a) || !finite(b))
            return -1;
        const double band =
            kRoundingShare * (1.0 + std::max({reach, std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)}));
        AcGePoint2d qa, qb;
        if (!ClosestOnChain(borders, a, band, qa) || !ClosestOnChain(borders, b, band, qb))
            return -1;
        const double apart = qa.distanceTo(qb);
        if (!std::isfinite(apart) || std::abs(apart - kPointTol) <= band)
            return -1;
        if (apart <= kPointTol)
            continue;
        return (qa - qb).dotProduct(u) > 0.0 ? 1 : 0;
    }
    return 0;
}

} // namespace

namespace liang_sort {

bool SpansRunAgainstJoinedLine(const CKvAcLiangZZ& zz, const CArray<CGeBorder>& borders)
{
    AcDbPolyline joined;
    CLiangLogic::Instance()->GetJoinPoly(borders, joined);
    for (int k = 0; k < zz.GetKuaCount(); ++k) {
        AcGePoint3d a, b;
        joined.getClosestPointTo(zz.GetKua(k)->GetBeginPoint(), a, false);
        joined.getClosestPointTo(zz.GetKua(k)->GetEndPoint(), b, false);
        if (a.distanceTo(b) <= kPointTol)
            continue;
        double pa = 0.0, pb = 0.0;
        KvFun::ent::GetParamAtPoint(joined, a, pa);
        KvFun::ent::GetParamAtPoint(joined, b, pb);
        return pa > pb;
    }
    return false;
}

bool SpansRunAgainst(const CKvAcLiangZZ& zz, const CArray<CGeBorder>& borders)
{
    if (!borders.IsEmpty()) {
        const int against = AgainstStraightChain(zz, borders);
        if (against >= 0)
            return against == 1;
    }
    return SpansRunAgainstJoinedLine(zz, borders);
}

} // namespace liang_sort
