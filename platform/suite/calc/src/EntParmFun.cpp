#include "suite/calc/EntParmFun.h"

#include <numeric>
#include <unordered_map>
#include <unordered_set>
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
    std::unordered_map<std::uint64_t, std::size_t> byHandle;
    for (std::size_t i = 0; i < n; ++i)
        byHandle.emplace(parms[static_cast<INT_PTR>(i)]->GetHandle().value(), i);
    std::vector<std::size_t> parent(n);
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    for (std::size_t i = 0; i < n; ++i) {
        const CKvEntParm* parm = parms[static_cast<INT_PTR>(i)];
        const KvArray<AcDbHandle>& relative = parm->GetRelative();
        for (INT_PTR k = 0; k < relative.GetSize(); ++k) {
            auto other = byHandle.find(relative[k].value());
            if (other == byHandle.end() || other->second == i)
                continue;
            if (joinable(parm, parms[static_cast<INT_PTR>(other->second)]))
                parent[rootOf(parent, other->second)] = rootOf(parent, i);
        }
    }
    // Items in the order of their first parameter.
    std::unordered_map<std::size_t, KvArray<const CKvEntParm*>> groups;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t root = rootOf(parent, i);
        auto [group, added] = groups.try_emplace(root);
        if (added)
            order.push_back(root);
        group->second.Add(parms[static_cast<INT_PTR>(i)]);
    }
    for (std::size_t root : order) {
        auto* item = new CCalParmJoined;
        item->SetUnionArray(groups[root]);
        items.Add(item);
    }
}

void DeleteJoined(CArray<const CCalParmJoined*>& joined)
{
    std::unordered_set<const CKvEntParm*> deleted;
    for (INT_PTR i = 0; i < joined.GetSize(); ++i) {
        const KvArray<const CKvEntParm*>& parms = joined[i]->UnionArray();
        for (INT_PTR k = 0; k < parms.GetSize(); ++k)
            if (deleted.insert(parms[k]).second)
                delete parms[k];
        delete joined[i];
    }
    joined.RemoveAll();
}

} // namespace EntParmFun
