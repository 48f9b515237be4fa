/*
 * Holds the fixed table of component type codes and answers two questions from it: what the whole
 * list is, and whether one number is in it. Both functions read the same constant array, so a row
 * added there appears in the list and passes the check at once. The check searches by halving,
 * which makes the ascending order of the rows a condition for right answers and not just a matter
 * of layout.
 */
#include "suite/builder/ComponentTypeCodes.h"

#include <algorithm>

namespace tessarel::suite {
namespace {

// In ascending order. Codes the module names only in the fixed lists of the calculation hand-off
// are known as well: a project of the suite may hold them.
constexpr ComponentTypeCode kCodes[] = {
    {101, "frame beam"},
    {102, "secondary beam"},
    {103, "beam kind"},
    {104, "foundation beam (attribute `componenttype` \"131\" main, \"132\" secondary)"},
    {105, "beam kind"},
    {106, "beam kind"},
    {107, "foundation tie beam"},
    {108, "beam kind"},
    {109, "hanger bars"},
    {110, "ring-beam junction bars"},
    {111, "frame coupling beam (a beam with supports when `componenttype` is \"162\")"},
    {112, "beam kind"},
    {113, "ground frame beam"},
    {116, "core-zone rebar of beam-column joints"},
    {201, "column"},
    {202, "constructional column"},
    {203, "column kind, handled with 201"},
    {204, "column kind"},
    {205, "column kind (calculation only)"},
    {301, "wall kind"},
    {302, "concrete outer wall"},
    {303, "concrete inner wall"},
    {304, "masonry wall"},
    {305, "second masonry wall kind"},
    {307, "wall kind"},
    {308, "lift-shaft wall"},
    {309, "wall kind"},
    {312, "masonry-wall reinforcement"},
    {317, "door-frame wall"},
    {401, "slab"},
    {402, "slab kind (calculation only)"},
    {403, "slab kind (calculation only)"},
    {408, "slab kind (calculation only)"},
    {501, "foundation taken as a wall-like beam support"},
    {503, "isolated footing"},
    {504, "foundation kind taken as a column-like beam support"},
    {505, "foundation kind (calculation only)"},
    {506, "foundation kind (calculation only)"},
    {507, "mat foundation (raft slab)"},
    {508, "foundation kind (calculation only)"},
    {509, "foundation kind taken as a column-like beam support"},
    {510, "foundation kind (calculation only)"},
    {511, "pit in a mat foundation"},
    {512, "foundation kind (calculation only)"},
    {513, "bored pile"},
    {601, "door"},
    {602, "window"},
    {603, "wall opening kind"},
    {604, "wall opening kind"},
    {605, "wall opening kind (calculation only)"},
    {606, "wall opening kind (calculation only)"},
    {607, "wall opening kind"},
    {608, "wall opening kind (calculation only)"},
    {609, "wall opening kind (calculation only)"},
    {610, "wall opening kind (calculation only)"},
    {702, "other kind (calculation only)"},
    {710, "other kind (calculation only)"},
    {711, "other kind (calculation only)"},
    {712, "other kind (calculation only)"},
    {713, "other kind (calculation only)"},
    {806, "other kind (calculation only)"},
    {807, "other kind (calculation only)"},
    {812, "other kind (calculation only)"},
    {815, "other kind (calculation only)"},
    {816, "other kind (calculation only)"},
    {817, "other kind (calculation only)"},
    {901, "other kind (calculation only)"},
    {902, "other kind (calculation only)"},
    {903, "other kind (calculation only)"},
    {1004, "other kind (calculation only)"},
    {1005, "other kind (calculation only)"},
    {1015, "beam support object with its spans"},
    {1101, "slab bottom bars"},
    {1102, "slab top bars"},
    {1103, "slab cross-span negative bars"},
    {1104, "slab double-layer two-way bars"},
    {1105, "slab support bars"},
    {1106, "slab temperature bars"},
    {1107, "slab floor-board bands"},
    {1108, "slab chairs"},
    {1109, "slab rebar zone"},
    {1110, "slab corner radial bars"},
    {1201, "raft-slab bottom bars"},
    {1202, "raft-slab top bars"},
    {1203, "raft-slab cross-span negative bars"},
    {1204, "raft-slab middle-layer bars"},
    {1205, "raft-slab support bars"},
    {1206, "raft-slab U-shaped edge bars"},
    {1207, "raft-slab floor-board bands"},
    {1208, "raft-slab chairs"},
    {1210, "raft-slab corner radial bars"},
};

} // namespace

// Hands out a view of the table, not a copy. The array and the texts it points to live as long as
// the program, so a caller may keep the span, and its length follows the array when rows are
// added.
std::span<const ComponentTypeCode> componentTypeCodes()
{
    return kCodes;
}

// Tells whether the number has a row, whatever its meaning says: a code marked "calculation only"
// counts as known like the others. Zero, negative numbers and those in gaps of the table give
// false.
bool isKnownComponentType(int code)
{
    // The projection compares the code member alone, so no ComponentTypeCode has to be built for
    // the search. For 306 the search ends at 307, the first code not below it, and as 306 is less
    // than 307 the answer is false; for 307 it ends at the same row and the answer is true. A row
    // placed out of order could be missed, or hide its neighbours.
    return std::ranges::binary_search(kCodes, code, {}, &ComponentTypeCode::code);
}

} // namespace tessarel::suite
