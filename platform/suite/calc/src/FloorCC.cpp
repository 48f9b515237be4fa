/*
 * Expands the floor table into storeys keyed by storey number times ten, and answers lookups by
 * code, floor id, name or height from them. LoadFloorSet fills the storey map and the name map
 * that the const queries read, so it has to run first. The queries lean on the map's ascending
 * keys to find neighbours, ranges and the lowest and highest storey met.
 */
#include "suite/calc/FloorCC.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <regex>
#include <string>

#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "win32/DiagnosticLog.h"

int CFloorCC::LoadFloorSet(const NDataModelDataSet* floors)
{
    using F = CProject_FloorTable::CFieldInfo;
    m_storeys.clear();
    m_byName.clear();
    if (!floors)
        return 0;
    for (int row = 1; row <= floors->GetRowCount(); ++row) {
        const int first = floors->GetAsInteger(F::ord, row);
        const int count = std::max(1, floors->GetAsInteger(F::cs, row));
        const double level = std::wcstod(floors->GetAsString(F::ldmbg, row).GetString(), nullptr);
        const double height = std::wcstod(floors->GetAsString(F::cg, row).GetString(), nullptr);
        const int floorId = floors->GetAsInteger(F::id, row);
        // One row can cover several storeys: first 3, count 2, level 6000 and height 3000 give
        // code 30 from 6000 to 9000 and code 40 from 9000 to 12000, both with the row's floor id.
        for (int k = 0; k < count; ++k) {
            const auto [at, added] =
                m_storeys.emplace((first + k) * 10, Storey{floorId, level + k * height, level + (k + 1) * height});
            if (!added)
                tessarel::diag::write("CFloorCC: floors " + std::to_string(at->second.floorId) + " and " +
                                      std::to_string(floorId) + " both claim storey " + std::to_string(first + k) +
                                      "; it stays with floor " + std::to_string(at->second.floorId));
        }
        // The full span is kept even where an earlier row holds some of its storeys, so a name can
        // lead to codes that belong to another floor.
        m_byName.emplace(floors->GetAsString(F::lcmc, row), std::make_pair(first * 10, (first + count - 1) * 10));
    }
    return static_cast<int>(m_storeys.size());
}

int CFloorCC::SplitFloorName(const CString& text, AcArray<int>& codes) const
{
    codes.removeAll();
    // Matches "3", "-1" or "2~5", with optional spaces. The six-digit limit keeps the number times
    // ten within an int.
    static const std::wregex storeys(LR"(\s*(-?\d{1,6})\s*(?:~\s*(-?\d{1,6})\s*)?)");
    std::wsmatch m;
    const std::wstring whole = text.GetString();
    if (std::regex_match(whole, m, storeys)) {
        const int low = std::stoi(m[1].str()) * 10;
        if (!m[2].matched) {
            codes.append(low);
            return kStorey;
        }
        const int high = std::stoi(m[2].str()) * 10;
        // A range lists loaded storeys only: "2~5" gives 20, 30 and 50 when no floor holds storey
        // 4. A single number is returned without that check, and a reversed range gives an empty
        // list.
        for (auto it = m_storeys.lower_bound(low); it != m_storeys.end() && it->first <= high; ++it)
            codes.append(it->first);
        return kRange;
    }
    auto named = m_byName.find(text);
    if (named == m_byName.end())
        return kNoFloor;
    for (int code = named->second.first; code <= named->second.second; code += 10)
        codes.append(code);
    return kFloorName;
}

int CFloorCC::GetFloorId(int code, int& floorId) const
{
    auto it = m_storeys.find(code);
    if (it == m_storeys.end())
        return 0;
    floorId = it->second.floorId;
    return 1;
}

int CFloorCC::GetInsectCC(double lowMm, double highMm, int& first, int& last) const
{
    if (lowMm > highMm)
        return 0;
    int found = 0, from = 0, to = 0;
    for (const auto& [code, storey] : m_storeys) {
        // Skips only storeys wholly above or below the range, so one that just touches it counts.
        // The outputs stay unchanged when none is met.
        if (kvcommon::CompareDbl(storey.bottom, highMm) > 0 || kvcommon::CompareDbl(storey.top, lowMm) < 0)
            continue;
        if (!found++)
            from = code;
        to = code;
    }
    if (!found)
        return 0;
    first = from;
    last = to;
    return 1;
}

int CFloorCC::GetCCBG(int code, double& bottom, double& top) const
{
    auto it = m_storeys.find(code);
    if (it == m_storeys.end())
        return 0;
    bottom = it->second.bottom;
    top = it->second.top;
    return 1;
}

int CFloorCC::GetCCPre(int code, int& previous) const
{
    // The code itself need not be loaded: with 10 and 30 present, the storey before 20 is 10.
    auto it = m_storeys.lower_bound(code);
    if (it == m_storeys.begin())
        return 0;
    previous = std::prev(it)->first;
    return 1;
}

int CFloorCC::GetCCNext(int code, int& next) const
{
    auto it = m_storeys.upper_bound(code);
    if (it == m_storeys.end())
        return 0;
    next = it->first;
    return 1;
}

int CFloorCC::GetCC(int floorId, AcArray<int>& codes) const
{
    codes.removeAll();
    for (const auto& [code, storey] : m_storeys)
        if (storey.floorId == floorId)
            codes.append(code);
    return codes.length();
}

// Folds runs of codes ten apart: 10, 20, 30, 50 becomes "1~3,5". The input is not sorted, so codes
// must come in ascending order for runs to be found.
CString CFloorCC::JoinCCName(const AcArray<int>& codes) const
{
    CString name;
    int i = 0;
    while (i < codes.length()) {
        int j = i;
        while (j + 1 < codes.length() && codes[j + 1] == codes[j] + 10)
            ++j;
        if (!name.IsEmpty())
            name += L",";
        name += kvcommon::CStr(codes[i] / 10);
        if (j > i)
            name += L"~" + kvcommon::CStr(codes[j] / 10);
        i = j + 1;
    }
    return name;
}
