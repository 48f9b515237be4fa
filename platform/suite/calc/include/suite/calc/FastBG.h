#pragma once
// The default elevations of a floor's components, kept by the floor cache (KcManager.h) so that
// a whole-floor run reads each with one lookup instead of asking the project per member.
#include <map>

#include "suite/base/CParms.h"

class CFastBG {
public:
    struct CGJ_BGInfo {
        int mode = 0; // bit 1: the default gives the bottom, bit 2: the top
        double top = 0.0;
        double bottom = 0.0;
        double height = 0.0;
        CParms parms; // the component's elevation parameters ("dbg", "dibg", "jdbg", "scdibg")
    };

    // The component's default; null when the cache holds none for it.
    const CGJ_BGInfo* GetBGDefault(int comId) const;
    // Reads the defaults of every component of the floor (GetComponentBGDefault), replacing
    // what the cache held.
    void Load(int floorId);
    int GetFloorId() const { return m_floorId; }

private:
    int m_floorId = -1;
    std::map<int, CGJ_BGInfo> m_defaults;
};
