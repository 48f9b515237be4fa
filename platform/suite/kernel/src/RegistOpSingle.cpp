#include "suite/kernel/RegistOpSingle.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "SiblingOpsOperation.h"
#include "cad/AcDbObjectId.h"
#include "suite/kernel/GjOp.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// One entry per key, in order of registration; a replaced operation keeps its key's place.
std::vector<std::pair<int, CGjOp*>>& entries()
{
    static std::vector<std::pair<int, CGjOp*>> registered;
    return registered;
}

std::uint64_t& version()
{
    static std::uint64_t changes = 0;
    return changes;
}

// Per entry, the classes an operation claims by class alone (a sibling operation), else null;
// taken again whenever the registry changes.
struct ClassClaims {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<const std::vector<const AcRxClass*>*> classes;
};

const std::vector<const std::vector<const AcRxClass*>*>& classClaims()
{
    static ClassClaims claims;
    if (claims.version != version()) {
        claims.classes.clear();
        for (const auto& [key, op] : entries()) {
            const std::vector<const AcRxClass*>* classes = nullptr;
            if (const auto* sibling = dynamic_cast<const tessarel::suite::kernel::CSiblingOp*>(op))
                classes = &sibling->Classes();
            else if (const auto* slab = dynamic_cast<const tessarel::suite::kernel::CSiblingSlabOp*>(op))
                classes = &slab->Classes();
            claims.classes.push_back(classes);
        }
        claims.version = version();
    }
    return claims.classes;
}

auto findKey(int key)
{
    return std::find_if(entries().begin(), entries().end(), [key](const auto& e) { return e.first == key; });
}

} // namespace

int CRegistOpSingle::RegistMe(int key, CGjOp* op)
{
    if (!op)
        return 0;
    if (auto it = findKey(key); it != entries().end())
        it->second = op;
    else
        entries().emplace_back(key, op);
    ++version();
    return 1;
}

int CRegistOpSingle::UnRegistMe(int key, CGjOp* op)
{
    auto it = findKey(key);
    if (!op || it == entries().end() || it->second != op)
        return 0;
    entries().erase(it);
    ++version();
    return 1;
}

int CRegistOpSingle::GetMe(int key, CGjOp*& op)
{
    auto it = findKey(key);
    if (it == entries().end())
        return 0;
    op = it->second;
    return 1;
}

int CRegistOpSingle::GetMe(const AcArray<int>& keys, AcArray<CGjOp*>& ops)
{
    int all = 1;
    for (int i = 0; i < keys.length(); ++i) {
        CGjOp* op = nullptr;
        if (GetMe(keys[i], op))
            ops.append(op);
        else
            all = 0;
    }
    return all;
}

int CRegistOpSingle::GetMeByComId(int comId, CGjOp*& op)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    return comType == -1 ? 0 : GetMeByComType(comType, op);
}

int CRegistOpSingle::GetMeByComType(int comType, CGjOp*& op)
{
    for (const auto& [key, registered] : entries()) {
        if (registered->IsMyComType(comType)) {
            op = registered;
            return 1;
        }
    }
    return 0;
}

int CRegistOpSingle::GetMeByEnt(AcDbObjectId id, CGjOp*& op)
{
    // A sibling operation's claim is answered from its classes with the object's class and
    // erased state read once, as its IsMyEnt reads them; any other operation is asked. By place,
    // not by iterator: an operation asked may look up others, or change the registry, meanwhile;
    // after it has answered, the object and the claims are read again.
    bool read = false;
    const AcRxClass* live = nullptr; // the object's class, null when null, erased or without one
    for (std::size_t i = 0; i < entries().size(); ++i) {
        CGjOp* registered = entries()[i].second;
        if (!registered)
            continue;
        const auto& claims = classClaims();
        const std::vector<const AcRxClass*>* classes = i < claims.size() ? claims[i] : nullptr;
        bool mine = false;
        if (classes) {
            if (!read) {
                live = id.isNull() || id.isErased() ? nullptr : id.objectClass();
                read = true;
            }
            mine = live && std::find(classes->begin(), classes->end(), live) != classes->end();
        } else {
            mine = registered->IsMyEnt(id) != 0;
            read = false;
        }
        if (mine) {
            op = registered;
            return 1;
        }
    }
    return 0;
}

int CRegistOpSingle::GetOpType(const CGjOp* op, int& key)
{
    auto it = std::find_if(entries().begin(), entries().end(), [op](const auto& e) { return e.second == op; });
    if (!op || it == entries().end())
        return 0;
    key = it->first;
    return 1;
}

void CRegistOpSingle::GetAllKeys(AcArray<int>& keys)
{
    for (const auto& entry : entries())
        keys.append(entry.first);
}

void CRegistOpSingle::GetAllOps(AcArray<CGjOp*>& ops)
{
    if (ops.physicalLength() < ops.length() + static_cast<int>(entries().size()))
        ops.setPhysicalLength(ops.length() + static_cast<int>(entries().size()));
    for (const auto& entry : entries())
        ops.append(entry.second);
}

std::uint64_t CRegistOpSingle::Version()
{
    return version();
}
