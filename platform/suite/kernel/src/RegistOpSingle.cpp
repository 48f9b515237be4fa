#include "suite/kernel/RegistOpSingle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "SiblingOpsOperation.h"
#include "cad/AcDbObjectId.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpClaims.h"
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

// The classes the operation claims by class alone (a sibling operation), else null.
const std::vector<const AcRxClass*>* classesClaimedBy(const CGjOp* op)
{
    if (const auto* sibling = dynamic_cast<const tessarel::suite::kernel::CSiblingOp*>(op))
        return &sibling->Classes();
    if (const auto* slab = dynamic_cast<const tessarel::suite::kernel::CSiblingSlabOp*>(op))
        return &slab->Classes();
    return nullptr;
}

// Whether operations claim one object: a sibling operation (given its classes) answers from the
// object's class and erased state, read once as its IsMyEnt reads them; any other is asked, and
// as it may change the object meanwhile, the object is read again after it.
class ClaimQuestion {
public:
    explicit ClaimQuestion(AcDbObjectId id) : id_(id) {}
    bool claimedBy(CGjOp* op, const std::vector<const AcRxClass*>* classes)
    {
        if (!classes) {
            read_ = false;
            return op->IsMyEnt(id_) != 0;
        }
        return liveClass() && std::find(classes->begin(), classes->end(), live_) != classes->end();
    }
    // The object's class as a sibling operation reads it: null when null, erased or classless.
    const AcRxClass* liveClass()
    {
        if (!read_) {
            live_ = id_.isNull() || id_.isErased() ? nullptr : id_.objectClass();
            read_ = true;
        }
        return live_;
    }

private:
    AcDbObjectId id_;
    bool read_ = false;
    const AcRxClass* live_ = nullptr; // null when null, erased or without a class
};

// Per entry, the classes an operation claims by class alone (a sibling operation), else null;
// taken again whenever the registry changes. Up to the first operation that must be asked, the
// first claimant of each class is kept too: there nothing is asked, so the registry cannot
// change, and the walk's answer for an object of that class is that entry.
struct ClassClaims {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<const std::vector<const AcRxClass*>*> classes;
    std::size_t firstAsked = 0;
    std::unordered_map<const AcRxClass*, std::size_t> firstClaimant;
};

const ClassClaims& classClaimsTable()
{
    static ClassClaims claims;
    if (claims.version != version()) {
        claims.classes.clear();
        claims.firstClaimant.clear();
        claims.firstAsked = entries().size();
        for (const auto& [key, op] : entries())
            claims.classes.push_back(classesClaimedBy(op));
        for (std::size_t i = 0; i < entries().size(); ++i) {
            if (!entries()[i].second)
                continue;
            if (!claims.classes[i]) {
                claims.firstAsked = i;
                break;
            }
            for (const AcRxClass* cls : *claims.classes[i])
                claims.firstClaimant.emplace(cls, i);
        }
        claims.version = version();
    }
    return claims;
}

const std::vector<const std::vector<const AcRxClass*>*>& classClaims()
{
    return classClaimsTable().classes;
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
    // By place, not by iterator: an operation asked may look up others, or change the registry,
    // meanwhile; the claims are then taken again.
    ClaimQuestion question(id);
    std::size_t from = 0;
    if (const ClassClaims& table = classClaimsTable(); table.firstAsked > 0) {
        if (const AcRxClass* cls = question.liveClass()) {
            if (const auto it = table.firstClaimant.find(cls); it != table.firstClaimant.end()) {
                op = entries()[it->second].second;
                return 1;
            }
        }
        from = table.firstAsked;
    }
    for (std::size_t i = from; i < entries().size(); ++i) {
        CGjOp* registered = entries()[i].second;
        if (!registered)
            continue;
        const auto& claims = classClaims();
        if (question.claimedBy(registered, i < claims.size() ? claims[i] : nullptr)) {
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

namespace tessarel::suite::kernel {

namespace {

// For one list of registered operations that all claim by class alone, the operations (by their
// bits) that claim each class, as of one registry version: a refill asks the same operations
// about every entity of a floor.
struct ClassMask {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<CGjOp*> ops;
    bool byClass = false; // every operation given (null ones aside) claims by class alone
    std::unordered_map<const AcRxClass*, unsigned> claimants;
};

const ClassMask& classMaskOf(CGjOp* const* ops, int count)
{
    static ClassMask mask;
    if (mask.version == version() && mask.ops.size() == static_cast<std::size_t>(count) &&
        std::equal(mask.ops.begin(), mask.ops.end(), ops))
        return mask;
    mask.version = version();
    mask.ops.assign(ops, ops + count);
    mask.claimants.clear();
    mask.byClass = true;
    const auto& claims = classClaims();
    for (int k = 0; k < count && mask.byClass; ++k) {
        if (!ops[k])
            continue;
        const auto it = std::find_if(entries().begin(), entries().end(), [&](const auto& e) { return e.second == ops[k]; });
        const std::vector<const AcRxClass*>* classes =
            it != entries().end() ? claims[static_cast<std::size_t>(it - entries().begin())] : nullptr;
        if (!classes) {
            mask.byClass = false;
            break;
        }
        for (const AcRxClass* cls : *classes)
            mask.claimants[cls] |= 1u << k;
    }
    if (!mask.byClass)
        mask.claimants.clear();
    return mask;
}

} // namespace

unsigned ClaimsOf(AcDbObjectId id, CGjOp* const* ops, int count)
{
    // Registered operations that all claim by class: nothing is asked, so the object's class
    // and erased state, read once, give every answer.
    if (const ClassMask& mask = classMaskOf(ops, count); mask.byClass) {
        const AcRxClass* live = ClaimQuestion(id).liveClass();
        if (!live)
            return 0;
        const auto it = mask.claimants.find(live);
        return it == mask.claimants.end() ? 0u : it->second;
    }
    // A registered operation's classes are those the registry keeps; an operation not
    // registered is looked at itself, as nothing tells when it goes away.
    const auto& claims = classClaims();
    unsigned claimed = 0;
    ClaimQuestion question(id);
    for (int k = 0; k < count; ++k) {
        CGjOp* op = ops[k];
        if (!op)
            continue;
        const auto it = std::find_if(entries().begin(), entries().end(), [op](const auto& e) { return e.second == op; });
        const std::vector<const AcRxClass*>* classes =
            it != entries().end() ? claims[static_cast<std::size_t>(it - entries().begin())] : classesClaimedBy(op);
        if (question.claimedBy(op, classes))
            claimed |= 1u << k;
    }
    return claimed;
}

} // namespace tessarel::suite::kernel
