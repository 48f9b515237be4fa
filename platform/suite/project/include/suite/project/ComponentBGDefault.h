#pragma once
// The default elevation of a component's members, in mm from the floor level.
#include "suite/base/CParms.h"

namespace tessarel::suite {

struct ComponentBGDefault {
    int mode = 0;        // bit 1: the default gives the bottom, bit 2: the top
    double top = 0.0;
    double bottom = 0.0;
    double height = 0.0; // the members' height or thickness
    CParms parms;        // the component's elevation parameters ("dbg", "dibg", "jdbg", "scdibg")
};

// The one rule of this stand-in (the suite's component libraries fix one per component type):
// the height is the number in the attribute "hd", else the slab thickness "bh", else the second
// number of the section "jm" ("300*600"; not of a column, whose section is its plan), else 0. A number in "dbg" gives the top (a storey-height expression counts, see
// CComponentsContainer::IsCgExp), a number in "dibg" the bottom; with one of them given, the
// other lies the height away. With neither, a member of some height hangs from the storey top
// (top the storey height, mode 2) and one without a height fills the storey (0 to the storey
// height, mode 3). Symbols such as "$qdkdbg" give nothing here; their members resolve them.
// False for an unknown component.
bool GetComponentBGDefault(int comId, ComponentBGDefault& out);

} // namespace tessarel::suite
