#pragma once
// The rows of the rebar kinds on CSteelBarOpBase: per operation key, what its operation answers
// for the overrides the kinds share (recognition, component type, selection filter, outline,
// single refresh, re-attach). What no row says, a kind's own class overrides.
#include "cad/AdsDefs.h"

class AcRxClass;

namespace tessarel::ops {

// How IsMyEnt recognises an entity of the kind.
enum class EntTest {
    kClassThenType, // opened as the class, its component's type must be the code
    kTypeAndClass,  // the kernel's component type of the object and the class, asked apart
    kClass,         // the class alone
};

// The selection filter of the kind.
enum class FilterForm {
    kAppName,      // group 1001 = the application name
    kTypedAppName, // "<and", group 0 = the class's type name, group 1001 = the name, "and>"
    kNameAndLayer, // group 0 = the class's type name, group 8 = the rebar layer of the code
    kEntity,       // the class's own filter
};

enum class Outline {
    kEntity,   // the bound of any suite entity; answers what the bound answered
    kChair,    // the bound of an entity of the class; answers the number of its vertices
    kOwnClass, // the bound of an entity of the class; answers 1
};

enum class SingleRefresh {
    kRebar,      // opened as a rebar entity: UpdateFromDb, then a redraw
    kFloorBoard, // opened as a floor-board band: UpdateFromDb, no redraw
    kChair,      // as kRebar, then re-attached to its hosts when the flags hold 8
    kHangerBar,  // as kRebar, then re-linked against every beam of its drawing
    kRadial,     // count, name and description from the component on flags 1 or 2
};

enum class Attach {
    kSlabHosts,   // CBanLogic::UpdateAttachBanJin per bar
    kHangerBeams, // UpdateDJLinks over the bars
    kMasonryWall, // CQiangLogic::AttachQTJJWall per reinforcement
    kRadialHosts, // CBanLogic::UpdateAttachFSJ per bar
};

// Bars whose widths follow the beams and walls that carry them, and whose tooltip shows the
// values at their two ends. The list refresh refreshes bar by bar, then the widths; the
// refresh by related members does both for the related members.
enum class Widths {
    kNone,                // the kernel's list refresh and refresh by related members, no tooltip
    kNegative,            // negative-bar widths
    kNegativeListOnly,    // negative-bar widths after a list refresh; the kernel's refresh by related members
    kSupport,             // support-bar widths
    kSupportKernelList,   // support-bar widths; the list refresh goes through the kernel's
};

struct SteelBarKind {
    int key;
    int comType; // 0: the kind has none, IsMyComType answers 0 for every code
    AcRxClass* (*entityClass)();
    EntTest test;
    FilterForm filter;
    const wchar_t* appName;            // kAppName, kTypedAppName
    const ACHAR* (*typeName)();        // kTypedAppName, kNameAndLayer
    int (*classFilter)(resbuf*& list); // kEntity
    Outline outline;
    SingleRefresh refresh;
    Attach attach;
    Widths widths;
};

// The row of the operation key; null for a key without one.
const SteelBarKind* FindSteelBarKind(int key);

} // namespace tessarel::ops
