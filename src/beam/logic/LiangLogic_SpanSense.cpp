#include "beam/logic/LiangLogic_SpanSense.h"

#include <algorithm>
#include <cmath>

#include "beam/logic/LiangLogic.h"
#include "cad/AcDbPolyline.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

// Span ends closer than this on the line tell nothing.
constexpr double kPointTol = 1.0;
// Within this share of the coordinates of the tolerance, rounding could tip the answer: the
// polyline decides.
constexpr double kRoundingShare = 1e-9;

// 1 against, 0 along, -1 when the polyline has to decide. Along a straight segment a point's
// closest point and its parameter are its clamped projection, and the distance of two of them
// is the difference of their parameters times the length.
int AgainstStraightBorder(const CKvAcLiangZZ& zz, const CGeBorder& border)
{
    const AcGePoint3d from = border.GetPointBegin(), to = border.GetPointEnd();
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double len2 = dx * dx + dy * dy;
    const double len = std::sqrt(len2);
    auto along = [&](const AcGePoint3d& pt) {
        return len2 == 0.0 ? 0.0 : std::clamp(((pt.x - from.x) * dx + (pt.y - from.y) * dy) / len2, 0.0, 1.0);
    };
    auto finite = [](const AcGePoint3d& pt) {
        return std::isfinite(pt.x) && std::isfinite(pt.y) && std::isfinite(pt.z);
    };
    if (!finite(from) || !finite(to))
        return -1;
    const double reach = std::max({std::abs(from.x), std::abs(from.y), std::abs(to.x), std::abs(to.y)});
    for (int k = 0; k < zz.GetKuaCount(); ++k) {
        const AcGePoint3d a = zz.GetKua(k)->GetBeginPoint(), b = zz.GetKua(k)->GetEndPoint();
        if (!finite(a) || !finite(b))
            return -1;
        const double ta = along(a), tb = along(b);
        const double apart = std::abs(ta - tb) * len;
        const double scale = 1.0 + std::max({reach, std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)});
        if (!std::isfinite(apart) || std::abs(apart - kPointTol) <= kRoundingShare * scale)
            return -1;
        if (apart <= kPointTol)
            continue;
        return ta > tb ? 1 : 0;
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
    if (borders.GetSize() == 1 && borders[0].GetBulge() == 0.0) {
        const int against = AgainstStraightBorder(zz, borders[0]);
        if (against >= 0)
            return against == 1;
    }
    return SpansRunAgainstJoinedLine(zz, borders);
}

} // namespace liang_sort
