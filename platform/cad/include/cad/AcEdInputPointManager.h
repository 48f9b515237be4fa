#pragma once
// Input-point monitors of one document: told about every point the editor takes at a prompt.
#include "cad/AcadErrorStatus.h"

#include <vector>

class AcEdInputPointMonitor;
class AcEdInputPoint;

class AcEdInputPointManager {
public:
    // eDuplicateKey when the monitor is there already.
    Acad::ErrorStatus addPointMonitor(AcEdInputPointMonitor* monitor);
    // eKeyNotFound when it is not there.
    Acad::ErrorStatus removePointMonitor(AcEdInputPointMonitor* monitor);
    bool hasPointMonitor(const AcEdInputPointMonitor* monitor) const;
    int pointMonitorCount() const { return static_cast<int>(monitors_.size()); }

    // Calls every monitor with the point (the editor does this for each point it takes).
    void monitorInputPoint(const AcEdInputPoint& input);

private:
    std::vector<AcEdInputPointMonitor*> monitors_;
};
