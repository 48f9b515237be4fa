/*
 * Passes input points to the monitors registered with a document. noticeInputPoint gathers the
 * entities near the point in the current document, and monitorInputPoint hands them to each
 * monitor in the order of registration.
 */
#include "cad/AcEdInputPointManager.h"

#include "cad/AcApDocManager.h"
#include "cad/AcEdInputPointMonitor.h"
#include "editor/DrawingEntities.h"
#include "editor/FakeScreen.h"
#include "editor/InputPointNotice.h"

#include <algorithm>

Acad::ErrorStatus AcEdInputPointManager::addPointMonitor(AcEdInputPointMonitor* monitor)
{
    if (!monitor)
        return Acad::eNullObjectPointer;
    if (hasPointMonitor(monitor))
        return Acad::eDuplicateKey;
    monitors_.push_back(monitor);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdInputPointManager::removePointMonitor(AcEdInputPointMonitor* monitor)
{
    // std::erase answers how many it removed, so zero means the monitor was not registered.
    return std::erase(monitors_, monitor) ? Acad::eOk : Acad::eKeyNotFound;
}

bool AcEdInputPointManager::hasPointMonitor(const AcEdInputPointMonitor* monitor) const
{
    return std::find(monitors_.begin(), monitors_.end(), monitor) != monitors_.end();
}

void AcEdInputPointManager::monitorInputPoint(const AcEdInputPoint& input)
{
    // A copy: a monitor may remove itself while it is told.
    std::vector<AcEdInputPointMonitor*> monitors = monitors_;
    for (AcEdInputPointMonitor* monitor : monitors) {
        // A monitor removed by an earlier one in this round is skipped without being touched, as
        // it may already be deleted.
        if (!hasPointMonitor(monitor))
            continue;
        // Made anew for each monitor, so one does not see another's result.
        AcEdInputPointMonitorResult result;
        monitor->monitorInputPoint(input, result);
    }
}

namespace tessarel::cad {

void noticeInputPoint(const ads_point point, const ads_point base)
{
    AcApDocManager* manager = acDocManagerPtr();
    AcApDocument* document = manager ? manager->curDocument() : nullptr;
    // Without monitors the search through model space is skipped.
    if (!document || document->inputPointManager()->pointMonitorCount() == 0)
        return;
    ScriptPoint at{point[0], point[1], point[2]};
    AcDbObjectIdArray picked;
    std::vector<AcDbObjectId> all = drawing::modelSpaceEntities(document->database());
    // Goes backwards, so entities later in the model space list come first in picked.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (drawing::passesNear(*it, at, screen::pickAperture()))
            picked.append(*it);
    AcGePoint3d raw(point[0], point[1], point[2]);
    // Without a base point, the last point is the input point itself.
    AcGePoint3d last = base ? AcGePoint3d(base[0], base[1], base[2]) : raw;
    document->inputPointManager()->monitorInputPoint(AcEdInputPoint(document, true, last, raw, picked));
}

} // namespace tessarel::cad
