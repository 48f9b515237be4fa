#include "tables/SharedFloorCC.h"

#include <memory>
#include <new>
#include <set>

#include "suite/calc/FloorCC.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CAccessProject_FloorTable.h"

namespace {

CFloorCC* g_sharedFloorCC = nullptr;

} // namespace

void LoadFloorCC(void* storage)
{
    CFloorCC* floorCC = new (storage) CFloorCC();
    std::unique_ptr<NDataModelDataSet> floors(CAccessProject_FloorTable().GetSortDataSet());
    floorCC->LoadFloorSet(floors.get());
}

CFloorCC* GetSharedFloorCC()
{
    if (!g_sharedFloorCC) {
        void* storage = ::operator new(sizeof(CFloorCC));
        try {
            LoadFloorCC(storage);
        } catch (...) {
            ::operator delete(storage);
            throw;
        }
        g_sharedFloorCC = static_cast<CFloorCC*>(storage);
    }
    return g_sharedFloorCC;
}

void ReleaseSharedFloorCC()
{
    delete g_sharedFloorCC;
    g_sharedFloorCC = nullptr;
}

int SplitFloorText(const CFloorCC& floorCC, const CString& text, AcArray<int>& codes)
{
    return floorCC.SplitFloorName(text, codes);
}

void GetFloorIdsOfFloorText(const CFloorCC& floorCC, const CString& text, AcArray<int>& floorIds)
{
    AcArray<int> codes;
    SplitFloorText(floorCC, text, codes);
    for (int i = 0; i < codes.length(); ++i) {
        int floorId = 0;
        if (floorCC.GetFloorId(codes[i], floorId))
            floorIds.append(floorId);
    }
    // The first occurrence of each id stays, in its place.
    std::set<int> seen;
    AcArray<int> unique;
    for (int i = 0; i < floorIds.length(); ++i)
        if (seen.insert(floorIds[i]).second)
            unique.append(floorIds[i]);
    floorIds = unique;
}
