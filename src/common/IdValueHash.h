#pragma once
// Hash tables keyed by object ids through the id's value: equal ids share it, and hashing it
// reads no object (the id's own hash looks its object up first).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "cad/AcDbObjectId.h"

namespace CommonLogic {

struct IdValueHash {
    std::size_t operator()(const AcDbObjectId& id) const noexcept { return std::hash<std::int64_t>()(id.asOldId()); }
};

template <class T>
using IdValueMap = std::unordered_map<AcDbObjectId, T, IdValueHash>;
using IdValueSet = std::unordered_set<AcDbObjectId, IdValueHash>;

} // namespace CommonLogic
