#include "wall_column/LineSupportPoints.h"

#include <algorithm>
#include <cmath>

#include "wall_column/QiangPlacementRun.h"

namespace tessarel::wall_column {
namespace {

// Points that SameSupportPoint takes for one lie less than kSameSupport apart along each axis;
// twice that leaves room for the rounding of the bounds.
constexpr double kReach = 2 * kSameSupport;
// Beyond this a key's bounds would round too coarsely; such keys, and keys that are no number,
// are compared with every point.
constexpr double kPlainKey = 1e12;

bool plain(double key) { return std::fabs(key) < kPlainKey; }

} // namespace

int LineSupportPoints::firstSame(const AcGePoint3d& pt) const
{
    int first = -1;
    auto consider = [&](int at) {
        const Entry& e = m_entries[static_cast<std::size_t>(at)];
        if (e.kept && (first < 0 || at < first) && SameSupportPoint(e.pt, pt))
            first = at;
    };
    const double key = keyOf(pt);
    if (!plain(key)) {
        for (int at = 0; at < static_cast<int>(m_entries.size()); ++at)
            consider(at);
        return first;
    }
    auto it = std::lower_bound(m_byKey.begin(), m_byKey.end(), std::make_pair(key - kReach, -1));
    for (; it != m_byKey.end() && it->first <= key + kReach; ++it)
        consider(it->second);
    for (int at : m_unfiled)
        consider(at);
    return first;
}

void LineSupportPoints::add(const AcGePoint3d& pt, AcDbObjectId id)
{
    const int at = static_cast<int>(m_entries.size());
    m_entries.push_back({pt, id, true});
    const double key = keyOf(pt);
    if (!plain(key)) {
        m_unfiled.push_back(at);
        return;
    }
    const std::pair<double, int> filed(key, at);
    m_byKey.insert(std::upper_bound(m_byKey.begin(), m_byKey.end(), filed), filed);
}

void LineSupportPoints::remove(int at)
{
    Entry& e = m_entries[static_cast<std::size_t>(at)];
    if (!e.kept)
        return;
    e.kept = false;
    const double key = keyOf(e.pt);
    if (!plain(key)) {
        m_unfiled.erase(std::find(m_unfiled.begin(), m_unfiled.end(), at));
        return;
    }
    m_byKey.erase(std::lower_bound(m_byKey.begin(), m_byKey.end(), std::make_pair(key, at)));
}

void LineSupportPoints::appendTo(AcGePoint3dArray& pts, AcArray<AcDbObjectId>& ids) const
{
    for (const Entry& e : m_entries)
        if (e.kept) {
            pts.append(e.pt);
            ids.append(e.id);
        }
}

} // namespace tessarel::wall_column
