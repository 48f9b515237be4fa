#pragma once
// Plain records of the project database, as the stand-in stores them.
#include <string>

namespace tessarel::suite {

struct FloorRecord {
    int id = 0;               // 0 lets the database choose
    std::wstring name;        // the floor's display text (LCMC)
    int order = 0;
    int storeyHeight = 0;     // mm
    int baseElevation = 0;    // floor-surface elevation, mm
    int showId = 0;
    int storeyCount = 1;
    std::wstring drawing;     // file name of the floor's drawing inside the project folder
};

struct ComponentRecord {
    int id = 0;               // 0 lets the database choose
    int type = 0;
    int floorId = 0;
    std::wstring name;
    std::wstring remark;      // Bz
};

struct AttributeRecord {
    std::wstring group; // empty for the component's own attributes
    std::wstring name;
    std::wstring value;
    std::wstring invalidMsg = {}; // the parameter row's invalid-value message ("InvalidMsg")
};

// A row of a component type's default parameter set; hidden rows stay in the set.
struct DefaultParmRecord {
    std::wstring name;
    std::wstring caption;
    std::wstring value;
    bool hide = false;
    std::wstring inputMode;
};

struct VectorParmRecord {
    std::wstring name;
    std::wstring value;
    int dataType = 0;
};

// The layer settings of a component type.
struct LayerInfoRecord {
    int componentType = 0;
    std::wstring layer;
    int color = 7;
    int controlMode = 0;
    std::wstring linetype = L"CONTINUOUS";
    int color3d = 7;
};

// The construction segment of a member for one calculation rule: the segment's component id
// (-1 none) and whether it was forced on the member.
struct WorkSegRecord {
    int comId = -1;
    std::wstring handle;
    int ruleId = 0;
    int segComId = -1;
    int forced = 0;
};

// A segment-category rule: segments of the category suit members of the type for the rule.
struct SgdLbRuleRecord {
    int comType = 0;
    int ruleId = 0;
    std::wstring category;
};

} // namespace tessarel::suite
