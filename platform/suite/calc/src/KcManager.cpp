/*
 * Holds one process-wide CFastBG for the floor last loaded, along with a refresh count and the
 * list of drawings reported as saved.
 */
#include "suite/calc/KcManager.h"

#include <memory>

#include "suite/calc/FastBG.h"

namespace {
struct FloorCache {
    std::unique_ptr<CFastBG> fastBG;
    int refreshes = 0;
    std::vector<AcDbDatabase*> savedDrawings;
};

FloorCache& cache()
{
    static FloorCache theCache;
    return theCache;
}
} // namespace

void CKcManager::ModifyKcInfo(int floorId, AcDbDatabase* /*db*/)
{
    auto fresh = std::make_unique<CFastBG>();
    fresh->Load(floorId);
    // Replaces the old object only after loading is done, and destroys it, so pointers from
    // GetFastBG must not outlive a refresh.
    cache().fastBG = std::move(fresh);
    ++cache().refreshes;
}

void CKcManager::ModifyKcInfo(AcDbDatabase* db) { cache().savedDrawings.push_back(db); }

const std::vector<AcDbDatabase*>& CKcManager::SavedDrawingRefreshes() { return cache().savedDrawings; }

CFastBG* CKcManager::GetFastBG() const { return cache().fastBG.get(); }

int CKcManager::GetRefreshCount() { return cache().refreshes; }
