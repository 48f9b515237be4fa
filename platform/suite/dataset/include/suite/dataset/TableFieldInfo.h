#pragma once
// Field names of the suite's system and project tables, as the data sets of those tables carry
// them. Texts of fields no caller spells out are this stand-in's choice.

struct CKVGridStyleTable {
    struct CFieldInfo {
        static constexpr const wchar_t *parmName = L"parmname", *parmValue = L"parmvalue";
    };
};

struct CSysFaceHelpInfoTable {
    struct CFieldInfo {
        static constexpr const wchar_t *chname = L"chname", *colname = L"colname", *exp = L"exp", *value = L"value";
    };
};

struct CSysComParamsSetTable {
    struct CFieldInfo {
        static constexpr const wchar_t *ParmID = L"ParmID", *parmdisplayname = L"parmdisplayname",
                                       *parmname = L"parmname", *parmvalue = L"parmvalue", *Hide = L"Hide",
                                       *InputMode = L"inputmode", *InvalidMsg = L"invalidmsg";
    };
};

struct CProject_ProjectInfoTable {
    struct CFieldInfo {
        static constexpr const wchar_t *id = L"id", *disparmname = L"disparmname", *parmvalue = L"parmvalue",
                                       *inputmode = L"inputmode", *listdata = L"listdata", *checkreg = L"checkreg";
    };
};

struct CSysSteelDiagram_ParamsTable {
    struct CFieldInfo {
        static constexpr const wchar_t *parmName = L"ParmName", *ParmValue = L"ParmValue";
    };
};

// The project's floor table, as the sorted floor set carries it: the integer floor id, the float
// that orders the floors, the floor name, the floor level and the storey height in mm (texts),
// the number of storeys (integer), and this stand-in's own: the floor's order (integer), from
// which its storeys are numbered.
struct CProject_FloorTable {
    struct CFieldInfo {
        static constexpr const wchar_t *id = L"id", *showid = L"showid", *lcmc = L"lcmc", *ldmbg = L"ldmbg",
                                       *cg = L"cg", *cs = L"cs", *ord = L"ord";
    };
};

// The other-bars data set.
struct CKV_QTGJ {
    static constexpr const wchar_t* th = L"th";
};
