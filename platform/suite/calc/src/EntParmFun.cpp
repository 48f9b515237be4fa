#include "suite/calc/EntParmFun.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include "suite/calc/KvEntParm.h"

namespace EntParmFun {

namespace {

std::size_t rootOf(std::vector<std::size_t>& parent, std::size_t i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

bool joinable(const CKvEntParm* a, const CKvEntParm* b)
{
    return !a->IsPrivateProp() && !b->IsPrivateProp() && a->GetComId() == b->GetComId() &&
           a->GetComtype() == b->GetComtype();
}

} // namespace

void JoinCalParm(const CArray<const CKvEntParm*>& parms, KvArray<CCalParmJoined*>& items)
{
    const std::size_t n = static_cast<std::size_t>(parms.GetSize());
    // Handles sorted with their positions (a handle met twice answers its first). Sorted pairs
    // rather than a hash map: a floor's run joins thousands of parameters, and a node allocated
    // for each cost more than the binary search.
    std::vector<std::pair<std::uint64_t, std::size_t>> byHandle(n);
    for (std::size_t i = 0; i < n; ++i)
        byHandle[i] = {parms[static_cast<INT_PTR>(i)]->GetHandle().value(), i};
    std::sort(byHandle.begin(), byHandle.end());
    auto positionOf = [&byHandle](std::uint64_t handle) -> const std::size_t* {
        auto found = std::lower_bound(byHandle.begin(), byHandle.end(), std::pair{handle, std::size_t{0}});
        return found != byHandle.end() && found->first == handle ? &found->second : nullptr;
    };
    std::vector<std::size_t> parent(n);
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    for (std::size_t i = 0; i < n; ++i) {
        const CKvEntParm* parm = parms[static_cast<INT_PTR>(i)];
        const KvArray<AcDbHandle>& relative = parm->GetRelative();
        for (INT_PTR k = 0; k < relative.GetSize(); ++k) {
            const std::size_t* other = positionOf(relative[k].value());
            if (!other || *other == i)
                continue;
            if (joinable(parm, parms[static_cast<INT_PTR>(*other)]))
                parent[rootOf(parent, *other)] = rootOf(parent, i);
        }
    }
    // Items in the order of their first parameter; a root's slot names its item in items.
    constexpr INT_PTR kNoItem = -1;
    std::vector<INT_PTR> itemOfRoot(n, kNoItem);
    for (std::size_t i = 0; i < n; ++i) {
        const CKvEntParm* parm = parms[static_cast<INT_PTR>(i)];
        INT_PTR& item = itemOfRoot[rootOf(parent, i)];
        if (item == kNoItem)
            item = items.Add(new CCalParmJoined(parm));
        else
            items[item]->AddParm(parm);
    }
}

void DeleteJoined(CArray<const CCalParmJoined*>& joined)
{
    // Every item's parameters in one list, sorted so that one held by several items is deleted
    // once: a hash set's node for each of a floor's thousands of parameters cost more than the
    // sort.
    std::size_t count = 0;
    for (INT_PTR i = 0; i < joined.GetSize(); ++i)
        count += static_cast<std::size_t>(joined[i]->UnionArray().GetSize());
    std::vector<const CKvEntParm*> parms;
    parms.reserve(count);
    for (INT_PTR i = 0; i < joined.GetSize(); ++i) {
        const KvArray<const CKvEntParm*>& held = joined[i]->UnionArray();
        for (INT_PTR k = 0; k < held.GetSize(); ++k)
            parms.push_back(held[k]);
    }
    std::sort(parms.begin(), parms.end(), std::less<const CKvEntParm*>());
    parms.erase(std::unique(parms.begin(), parms.end()), parms.end());
    for (const CKvEntParm* parm : parms)
        delete parm;
    for (INT_PTR i = 0; i < joined.GetSize(); ++i)
        delete joined[i];
    joined.RemoveAll();
}

} // namespace EntParmFun
