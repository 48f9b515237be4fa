#pragma once
// The floor cache of the calculation containers. Every manager works on the one cache of the
// process: a refresh by one is what the others read, so a run that skips the refresh reads what
// the last refresh left.
#include <vector>

class AcDbDatabase;
class CFastBG;

class CKcManager {
public:
    CKcManager() = default;
    ~CKcManager() = default;

    // Refreshes the cache for the floor whose drawing db is: the default elevations of the
    // floor's components.
    void ModifyKcInfo(int floorId, AcDbDatabase* db);
    // The refresh of the container information of a drawing db that was saved. What the suite
    // refreshes then is its own and not modelled: the stand-in records the database.
    void ModifyKcInfo(AcDbDatabase* db);
    // The databases the second form was called with, in call order (tests read it).
    static const std::vector<AcDbDatabase*>& SavedDrawingRefreshes();
    // The cache's component defaults; null before any refresh.
    CFastBG* GetFastBG() const;
    // How many refreshes the process has made (tests read whether one ran).
    static int GetRefreshCount();
};
