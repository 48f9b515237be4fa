#pragma once
// Component types: the type code every component of the project database carries. The values
// are fixed by the project database and shared with the sibling modules; only the names are ours.
// Families go by hundreds (1xx beams, 2xx columns, 3xx walls, 5xx foundations, 6xx wall openings,
// 11xx slab rebar, 12xx raft-slab rebar in the order of 11xx).
enum EComType_T : int {
    ComType_KJL = 101,       // frame beam
    ComType_CL = 102,        // secondary beam
    ComType_Liang103 = 103,  // beam kind without a name
    ComType_JCL = 104,       // foundation beam (main or secondary by "componenttype")
    ComType_Liang105 = 105,  // beam kind without a name
    ComType_Liang106 = 106,  // beam kind without a name
    ComType_JCLL = 107,      // foundation tie beam
    ComType_Liang108 = 108,  // beam kind without a name
    ComType_DiaoJin = 109,   // hanger bars (kept in the beam range)
    ComType_ZJGJ = 110,      // ring-beam junction bars (kept in the beam range)
    ComType_KJLL = 111,      // frame coupling beam
    ComType_Liang112 = 112,  // beam kind without a name
    ComType_DKL = 113,       // ground frame beam

    ComType_Zhu201 = 201,    // column kind, kept with 203
    ComType_GZZhu = 202,     // constructional column
    ComType_Zhu203 = 203,    // column kind, handled with 201
    ComType_Zhu204 = 204,    // column kind

    ComType_Qiang301 = 301,  // wall kind
    ComType_TWQ = 302,       // concrete outer wall
    ComType_TNQ = 303,       // concrete inner wall
    ComType_QTQ304 = 304,    // masonry wall kind
    ComType_QTQ305 = 305,    // second masonry wall kind
    ComType_Qiang307 = 307,  // wall kind
    ComType_DTJQ = 308,      // lift-shaft wall
    ComType_Qiang309 = 309,  // wall kind
    ComType_QTJJ = 312,      // masonry-wall reinforcement
    ComType_MKQ = 317,       // door-frame wall

    ComType_JiChu501 = 501,  // foundation taken as a wall-like beam support
    ComType_DLJC = 503,      // isolated footing
    ComType_JiChu504 = 504,  // foundation kept with 503 and 509 as a beam support
    ComType_MTJC = 507,      // mat foundation, host of the raft-slab bars
    ComType_JiChu509 = 509,  // foundation kept with 503 and 504 as a beam support
    ComType_STJSJ = 511,     // pit in a mat foundation

    ComType_Dwh601 = 601,    // wall opening kinds
    ComType_Dwh602 = 602,
    ComType_Dwh603 = 603,
    ComType_Dwh604 = 604,
    ComType_Dwh607 = 607,

    ComType_LiangZZ = 1015,  // beam support object with its spans

    ComType_DiJin = 1101,    // slab bottom bars
    ComType_MJ = 1102,       // slab top bars
    ComType_KBFJ = 1103,     // slab cross-span negative bars
    ComType_SCSX = 1104,     // slab double-layer two-way bars
    ComType_ZZJ = 1105,      // slab support bars
    ComType_WDJ = 1106,      // slab temperature bars
    ComType_LCBD = 1107,     // slab floor-board bands
    ComType_CJ = 1108,       // slab chairs
    ComType_BJArea = 1109,   // slab rebar zone (no raft counterpart)
    ComType_FSJ = 1110,      // slab corner radial bars

    ComType_FBDJ = 1201,     // raft-slab bottom bars
    ComType_FBMJ = 1202,     // raft-slab top bars
    ComType_FBKBFJ = 1203,   // raft-slab cross-span negative bars
    ComType_FBZCJ = 1204,    // raft-slab middle-layer bars
    ComType_FBZZJ = 1205,    // raft-slab support bars
    ComType_UXFBJ = 1206,    // raft-slab U-shaped edge bars
    ComType_FBLCBD = 1207,   // raft-slab floor-board bands
    ComType_FBCJ = 1208,     // raft-slab chairs (1209 does not exist)
    ComType_FBFSJ = 1210,    // raft-slab corner radial bars
};

// The family of a code: 1 beams, 2 columns, 3 walls, 5 foundations, 6 openings.
constexpr int ComTypeFamily(int comType) { return comType / 100; }

// Every code of the beam range, hanger and junction bars included.
inline constexpr int kBeamComTypes[] = {101, 102, 103, 104, 105, 106, 107,
                                        108, 109, 110, 111, 112, 113};
