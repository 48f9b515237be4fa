/*
 * Keeps one marker list shared by all managers; each manager remembers the points it added, and
 * its destructor takes their markers off again.
 */
#include "suite/kernel/VertexManager.h"

#include <algorithm>

namespace {
std::vector<tessarel::suite::kernel::VertexMarker>& markers()
{
    static std::vector<tessarel::suite::kernel::VertexMarker> shown;
    return shown;
}
} // namespace

CVertexManager::~CVertexManager()
{
    for (const AcGePoint3d& pt : points_) {
        auto& shown = markers();
        auto it = std::find_if(shown.begin(), shown.end(), [&](const auto& m) { return m.pt.isEqualTo(pt); });
        // Erases a single match per remembered point, so a point added twice takes two passes.
        if (it != shown.end())
            shown.erase(it);
    }
}

void CVertexManager::AddVertex(const AcGePoint3d& pt, double size)
{
    points_.push_back(pt);
    markers().push_back({pt, size});
}

const std::vector<tessarel::suite::kernel::VertexMarker>& tessarel::suite::kernel::shownVertices()
{
    return markers();
}
