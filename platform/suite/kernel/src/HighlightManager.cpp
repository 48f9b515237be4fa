#include "suite/kernel/HighlightManager.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Each highlighted id with the number of scopes holding it. Never destroyed: a scope held by a
// static may end after every other static.
std::vector<std::pair<AcDbObjectId, int>>& record()
{
    static auto* held = new std::vector<std::pair<AcDbObjectId, int>>();
    return *held;
}

auto findHeld(AcDbObjectId id)
{
    auto& held = record();
    return std::find_if(held.begin(), held.end(), [&](const auto& h) { return h.first == id; });
}

} // namespace

CHighLightManager::CHighLightManager(const AcDbObjectIdArray& ids)
{
    Add(ids);
}

CHighLightManager::CHighLightManager(AcDbObjectId id)
{
    Add(id);
}

CHighLightManager::~CHighLightManager()
{
    Release();
}

void CHighLightManager::Add(AcDbObjectId id)
{
    if (id.isNull())
        return;
    auto it = findHeld(id);
    if (it == record().end())
        record().emplace_back(id, 1);
    else
        ++it->second;
    ids_.append(id);
}

void CHighLightManager::Add(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        Add(ids[i]);
}

void CHighLightManager::Release()
{
    for (int i = 0; i < ids_.length(); ++i) {
        auto it = findHeld(ids_[i]);
        if (it != record().end() && --it->second == 0)
            record().erase(it);
    }
    ids_.removeAll();
}

namespace tessarel::suite::kernel {

bool isHighlighted(AcDbObjectId id)
{
    return findHeld(id) != record().end();
}

AcDbObjectIdArray highlightedIds()
{
    AcDbObjectIdArray out;
    for (const auto& h : record())
        out.append(h.first);
    return out;
}

} // namespace tessarel::suite::kernel
