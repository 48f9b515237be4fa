#include "suite/project/CComponentsContainer.h"

namespace {

struct CalculableRange {
    int low;
    int high;
    bool quantity; // SL
    bool rebar;    // GJ
};

// Members are measured on the quantity side; rebar entities, and the beam support objects that
// carry the spans, only on the rebar side.
constexpr CalculableRange kCalculable[] = {
    {101, 108, true, true},    // beams
    {109, 110, false, true},   // hanger and junction bars
    {111, 113, true, true},    // coupling, ground frame beams
    {201, 204, true, true},    // columns
    {301, 309, true, true},    // walls
    {312, 312, false, true},   // masonry-wall reinforcement
    {317, 317, true, true},    // door-frame walls
    {401, 499, true, true},    // slabs, stairs
    {501, 599, true, true},    // foundations
    {601, 699, true, false},   // openings
    {701, 799, true, false},   // finishes
    {801, 999, true, false},   // other members
    {1015, 1015, false, true}, // beam support objects
    {1101, 1299, false, true}, // slab and raft-slab rebar
};

const CalculableRange* rangeOf(int comType)
{
    for (const CalculableRange& r : kCalculable)
        if (comType >= r.low && comType <= r.high)
            return &r;
    return nullptr;
}

} // namespace

BOOL CComponentsContainer::CheckComType_CanCalInSL(int comType)
{
    const CalculableRange* r = rangeOf(comType);
    return r && r->quantity ? TRUE : FALSE;
}

BOOL CComponentsContainer::CheckComType_CanCalInGJ(int comType)
{
    const CalculableRange* r = rangeOf(comType);
    return r && r->rebar ? TRUE : FALSE;
}

BOOL CComponentsContainer::CheckComType_ShowUpFloor(int comType)
{
    // Foundations and foundation beams rest on the ground: their hosts are mats, not the slabs
    // of the floor. The rule is this stand-in's guess of the suite's table.
    const bool foundation = comType / 100 == 5 || comType == 104 || comType == 107;
    return foundation ? FALSE : TRUE;
}
