// Chaining the pieces of one beam group into one ordered, oriented line of borders.
#include <algorithm>
#include <vector>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "suite/base/KvCommon.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Ends farther than this from every other end are free ends of the line; two are allowed.
constexpr double kGap = 500.0;

AcGePoint3d endPoint(const CGeBorder& border, int end)
{
    return end % 2 == 0 ? border.GetPointBegin() : border.GetPointEnd();
}

} // namespace

// A group is chained again after its support search, which read the segments, and the command
// tests its pieces' lengths before.
CGeBorder CLiangLogic::PieceBorder(AcDbObjectId id)
{
    return CLiangSupportFacts::FirstSegment(m_refill->facts.Segments(id, m_refill->chainRoom.spare), id);
}

int CLiangLogic::ChainStart(const AcDbObjectIdArray& ids, const std::vector<CGeBorder>* pieceBorders)
{
    const int n = ids.length();
    // The lists are kept from one call to the next: a floor sorts each of its beam groups
    // several times.
    RefillState::ChainRoom& room = m_refill->chainRoom;
    std::vector<CGeBorder>& pieces = room.pieces;
    if (pieceBorders && static_cast<int>(pieceBorders->size()) == n) {
        pieces.assign(pieceBorders->begin(), pieceBorders->end());
    } else {
        pieces.clear();
        for (int i = 0; i < n; ++i)
            pieces.push_back(PieceBorder(ids[i]));
    }
    const int ends = 2 * n;
    const auto at = [ends](int r, int c) { return static_cast<std::size_t>(r * ends + c); };
    std::vector<AcGePoint3d>& endPoints = room.endPoints;
    endPoints.clear();
    for (int r = 0; r < ends; ++r)
        endPoints.push_back(endPoint(pieces[r / 2], r));
    // The distance from one end to another is the same bits both ways: each pair is measured once.
    std::vector<double>& distances = room.distances;
    distances.assign(static_cast<std::size_t>(ends) * static_cast<std::size_t>(ends), 0.0);
    for (int r = 0; r < ends; ++r) {
        for (int c = (r / 2 + 1) * 2; c < ends; ++c)
            distances[at(r, c)] = distances[at(c, r)] = endPoints[r].distanceTo(endPoints[c]);
    }
    // Each end's nearest end of another piece, the first of equals (end 0 at 9999 when none is
    // nearer); the walk starts at the first end whose nearest is farthest (end 0 when none is
    // farther than 0).
    std::vector<int>& nearest = room.nearest;
    nearest.assign(static_cast<std::size_t>(ends), 0);
    std::vector<double>& nearestDist = room.nearestDist;
    nearestDist.assign(static_cast<std::size_t>(ends), 0.0);
    int start = 0;
    double largest = 0.0;
    for (int r = 0; r < ends; ++r) {
        double dist = 9999.0;
        for (int c = 0; c < ends; ++c) {
            if (c / 2 == r / 2)
                continue;
            if (const double d = distances[at(r, c)]; d >= 0 && d < dist) {
                dist = d;
                nearest[r] = c;
            }
        }
        nearestDist[r] = dist;
        if (dist > largest) {
            largest = dist;
            start = r;
        }
    }

    int allowances = 2;
    for (int r = 0; r < ends; ++r) {
        if (nearestDist[r] > kGap && allowances-- <= 0)
            return -1;
    }
    return start;
}

bool CLiangLogic::ChainsLiang(const AcDbObjectIdArray& ids, const std::vector<CGeBorder>& pieceBorders)
{
    if (ids.length() < 2)
        return ids.length() == 1;
    CLiangSupportFacts::Steady steady(m_refill->facts);
    return ChainStart(ids, &pieceBorders) >= 0;
}

int CLiangLogic::SortLiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders)
{
    return SortLiang(ids, borders, 1);
}

int CLiangLogic::SortLiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders, int orient)
{
    return SortLiang(ids, borders, orient, {});
}

int CLiangLogic::SortLiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders, int orient,
                           const std::vector<CGeBorder>& pieceBorders)
{
    const int n = ids.length();
    if (n == 0)
        return 1;
    const bool given = static_cast<int>(pieceBorders.size()) == n;
    // Chaining only reads.
    CLiangSupportFacts::Steady steady(m_refill->facts);
    if (n == 1) {
        CGeBorder border = given ? pieceBorders[0] : PieceBorder(ids[0]);
        border.SetAttachObj(ids[0]);
        borders.Add(border);
        if (orient)
            OrientChain(borders, borders.GetSize() - 1, 1);
        return 1;
    }

    const int start = ChainStart(ids, given ? &pieceBorders : nullptr);
    if (start < 0)
        return 0;

    RefillState::ChainRoom& room = m_refill->chainRoom;
    const std::vector<int>& nearest = room.nearest;
    const std::vector<CGeBorder>& pieces = room.pieces;
    std::vector<int>& walk = room.walk;
    walk.clear();
    for (int cur = start, k = 0; k < n; ++k) {
        const int other = cur % 2 == 0 ? cur + 1 : cur - 1;
        walk.push_back(cur);
        walk.push_back(other);
        cur = nearest[other];
    }
    std::vector<int>& sorted = room.sorted;
    sorted.assign(walk.begin(), walk.end());
    std::sort(sorted.begin(), sorted.end());
    const int consistent = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() ? 1 : 0;

    // The line's room is made at once: the array would otherwise grow for every piece.
    const INT_PTR first = borders.GetSize();
    borders.SetSize(first + n);
    for (std::size_t pos = 0; pos < walk.size(); pos += 2) {
        const int end = walk[pos];
        CGeBorder& border = borders[first + static_cast<INT_PTR>(pos / 2)];
        border = pieces[end / 2];
        border.SetAttachObj(ids[end / 2]);
        if (end % 2 == 1)
            border.Reverse();
    }
    if (orient)
        OrientChain(borders, first, n);
    return consistent;
}

void CLiangLogic::OrientChain(CArray<CGeBorder>& borders, INT_PTR first, int pieces)
{
    if (pieces == 1) {
        CGeBorder& border = borders[first];
        const AcGeVector3d v = border.GetVectorLCent();
        if (!v.isEqualTo(GetPositiveVector(v, kPi / 6)))
            border.Reverse();
        return;
    }
    const AcGeVector3d along = borders[borders.GetSize() - 1].GetPointEnd() - borders[first].GetPointBegin();
    const double angle = kvcommon::GetAngleOnXY(along);
    if (angle >= 3 * kPi / 4 && angle < 7 * kPi / 4) {
        std::vector<CGeBorder> turned;
        for (INT_PTR i = borders.GetSize() - 1; i >= first; --i) {
            CGeBorder border = borders[i];
            border.Reverse();
            turned.push_back(border);
        }
        for (std::size_t i = 0; i < turned.size(); ++i)
            borders[first + static_cast<INT_PTR>(i)] = turned[i];
    }
}
