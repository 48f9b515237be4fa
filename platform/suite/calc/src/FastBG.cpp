/*
 * Keeps the default elevation records of one floor's components, keyed by component id: Load
 * rebuilds the map from the current project, and GetBGDefault answers from it.
 */
#include "suite/calc/FastBG.h"

#include "suite/project/ComponentBGDefault.h"
#include "suite/project/ProjectDb.h"

const CFastBG::CGJ_BGInfo* CFastBG::GetBGDefault(int comId) const
{
    // The pointer leads into the map, so it must not be kept across another Load.
    auto found = m_defaults.find(comId);
    return found == m_defaults.end() ? nullptr : &found->second;
}

void CFastBG::Load(int floorId)
{
    m_floorId = floorId;
    m_defaults.clear();
    tessarel::suite::ProjectDb* db = tessarel::suite::currentProject();
    if (!db)
        return;
    for (const auto& component : db->components()) {
        if (component.floorId != floorId)
            continue;
        tessarel::suite::ComponentBGDefault d;
        if (!tessarel::suite::GetComponentBGDefault(component.id, d))
            continue;
        m_defaults[component.id] = CGJ_BGInfo{d.mode, d.top, d.bottom, d.height, d.parms};
    }
}
