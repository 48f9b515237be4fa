#pragma once
// Field names of the suite's system and project tables, as the data sets of those tables carry
// them. Texts of fields no caller spells out are this stand-in's choice.

struct CKVGridStyleTable {
    struct CFieldInfo {
        static constexpr const wchar_t* parmName = L"parmname";
        static constexpr const wchar_t* parmValue = L"parmvalue";
    };
};

struct CSysFaceHelpInfoTable {
    struct CFieldInfo {
        static constexpr const wchar_t* chname = L"chname";
        static constexpr const wchar_t* colname = L"colname";
        static constexpr const wchar_t* exp = L"exp";
        static constexpr const wchar_t* value = L"value";
    };
};

struct CSysComParamsSetTable {
    struct CFieldInfo {
        static constexpr const wchar_t* ParmID = L"ParmID";
        static constexpr const wchar_t* parmdisplayname = L"parmdisplayname";
        static constexpr const wchar_t* parmname = L"parmname";
        static constexpr const wchar_t* parmvalue = L"parmvalue";
        static constexpr const wchar_t* Hide = L"Hide";
        static constexpr const wchar_t* InputMode = L"inputmode";
        static constexpr const wchar_t* InvalidMsg = L"invalidmsg";
    };
};

struct CProject_ProjectInfoTable {
    struct CFieldInfo {
        static constexpr const wchar_t* id = L"id";
        static constexpr const wchar_t* disparmname = L"disparmname";
        static constexpr const wchar_t* parmvalue = L"parmvalue";
        static constexpr const wchar_t* inputmode = L"inputmode";
        static constexpr const wchar_t* listdata = L"listdata";
        static constexpr const wchar_t* checkreg = L"checkreg";
    };
};

struct CSysSteelDiagram_ParamsTable {
    struct CFieldInfo {
        static constexpr const wchar_t* parmName = L"ParmName";
        static constexpr const wchar_t* ParmValue = L"ParmValue";
    };
};

// The project's floor table, as the sorted floor set carries it.
struct CProject_FloorTable {
    struct CFieldInfo {
        static constexpr const wchar_t* id = L"id";         // integer floor id
        static constexpr const wchar_t* showid = L"showid"; // float, orders the floors
        static constexpr const wchar_t* lcmc = L"lcmc";     // floor name
        static constexpr const wchar_t* ldmbg = L"ldmbg";   // floor level, mm (text)
        static constexpr const wchar_t* cg = L"cg";         // storey height, mm (text)
        static constexpr const wchar_t* cs = L"cs";         // number of storeys, integer
        // This stand-in's own: the floor's order (integer), from which its storeys are numbered.
        static constexpr const wchar_t* ord = L"ord";
    };
};

// The other-bars data set.
struct CKV_QTGJ {
    static constexpr const wchar_t* th = L"th";
};
