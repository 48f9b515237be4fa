/*
 * Takes a snapshot of the project's floors, with elevations in metres, and finds floors by id, by
 * text or by height range. The constructor reads the sorted floor table once and fills both
 * m_floorCC, which turns text into storey codes, and m_floors, which holds one record per row.
 * Later changes to the table do not show in an existing object.
 */
#include "suite/calc/TableRgeFloorInfo.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <set>

#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CSLComponentManager.h"

namespace TableRge {

namespace {

// Elevations closer than this (m) are one height.
constexpr double kTolerance = 1e-6;

double number(const CString& text)
{
    return std::wcstod(text.GetString(), nullptr);
}

} // namespace

CFloorInfo::CFloorInfo()
{
    using F = CProject_FloorTable::CFieldInfo;
    std::unique_ptr<NDataModelDataSet> floors(CAccessProject_FloorTable().GetSortDataSet());
    m_floorCC.LoadFloorSet(floors.get());
    // The data set may be null: LoadFloorSet accepts that, and this test then leaves the list
    // empty.
    for (int row = 1; floors && row <= floors->GetRowCount(); ++row) {
        BGINFO info;
        const double level = number(floors->GetAsString(F::ldmbg, row));
        const double height = number(floors->GetAsString(F::cg, row));
        // A count below one is taken as one storey. Level 3000, height 3000 and count 2 give a
        // floor from 3.0 to 9.0.
        const int storeys = std::max(1, floors->GetAsInteger(F::cs, row));
        info.dBottom = kvcommon::ConvertMmToM(level);
        info.dTop = kvcommon::ConvertMmToM(level + height * storeys);
        info.strFloor = floors->GetAsString(F::lcmc, row);
        info.nFloorId = floors->GetAsInteger(F::id, row);
        info.nShowId = static_cast<int>(floors->GetAsDouble(F::showid, row));
        m_floors.push_back(info);
    }
}

const BGINFO* CFloorInfo::Find(int floorId) const
{
    // The result points into m_floors, so it lasts only as long as this object and that list.
    for (const BGINFO& info : m_floors)
        if (info.nFloorId == floorId)
            return &info;
    return nullptr;
}

int CFloorInfo::GetCurFloorBgInfo(BGINFO& info) const
{
    const BGINFO* current = Find(CSLComponentManager::Instance()->GetCurFloorID());
    if (!current)
        return 0;
    info = *current;
    return 1;
}

int CFloorInfo::GetBgInfo(const CStringArray& texts, std::vector<BGINFO>& infos) const
{
    infos.clear();
    // A floor spanning several storeys yields several codes but is reported once: "2~4" on a floor
    // that holds all three adds one record.
    std::set<int> taken;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
        AcArray<int> codes;
        // Text that names no floor leaves codes empty and is passed over.
        m_floorCC.SplitFloorName(texts[i], codes);
        for (int k = 0; k < codes.length(); ++k) {
            int floorId = 0;
            if (!m_floorCC.GetFloorId(codes[k], floorId) || !taken.insert(floorId).second)
                continue;
            if (const BGINFO* info = Find(floorId))
                infos.push_back(*info);
        }
    }
    return static_cast<int>(infos.size());
}

int CFloorInfo::SplitBgInfoByFloor(double low, double high, std::vector<BGINFO>& infos) const
{
    infos.clear();
    if (low > high)
        std::swap(low, high);
    const bool oneHeight = high - low <= kTolerance;
    for (const BGINFO& info : m_floors) {
        // A single height on a boundary belongs to the floor above: 3.0 finds the floor from 3.0
        // to 6.0, not the one from 0 to 3.0. A range needs real overlap, so 3.0 to 6.0 leaves out
        // the floors that merely touch its ends.
        const bool crossed = oneHeight ? info.dBottom <= low + kTolerance && low < info.dTop - kTolerance
                                       : info.dBottom < high - kTolerance && info.dTop > low + kTolerance;
        if (crossed)
            infos.push_back(info);
    }
    return static_cast<int>(infos.size());
}

} // namespace TableRge
