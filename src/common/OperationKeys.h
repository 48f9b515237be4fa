#pragma once
// Operation keys: the key under which the suite's operation registry (CRegistOpSingle) holds the
// one operation of a member or rebar kind. The values are fixed by the suite's kernel; the
// registry takes them as int. Positive keys are shared with the sibling modules; the negative
// ones name this module's operations that serve no component type.
enum EOpSingle_T : int {
    // registered by sibling modules
    EOp_Qiang = 0,       // walls
    EOp_Zhu = 1,         // columns
    EOp_JiChu = 2,       // foundations
    EOp_ZZ3 = 3,         // a further support kind
    EOp_FaBan = 4,       // raft slabs
    EOp_Dwh12 = 12,      // wall-opening kinds
    EOp_Dwh13 = 13,
    EOp_Dwh14 = 14,
    EOp_Dwh15 = 15,
    EOp_Dwh16 = 16,
    EOp_XBanTwin = 18,   // objects inside a slab whose IsXBan flag is set
    EOp_Ban = 20,        // slabs
    EOp_Liang = 27,      // beams
    EOp_QL = 29,         // ring beams
    EOp_LianLiang = 30,  // coupling beams
    EOp_AnLiang = 31,    // concealed beams
    EOp_HeXinQu = 32,    // beam-column core zones
    EOp_QTJJ = 73,       // masonry-wall reinforcement
    EOp_ZZ80 = 80,       // a further support kind

    // registered by this module
    EOp_DiaoJin = 53,    // hanger bars (109)
    EOp_DiJin = 54,      // slab bottom bars (1101)
    EOp_MJ = 55,         // slab top bars (1102)
    EOp_KBFJ = 56,       // slab cross-span negative bars (1103)
    EOp_SCSX = 57,       // slab double-layer two-way bars (1104)
    EOp_WDJ = 58,        // slab temperature bars (1106)
    EOp_ZZJ = 59,        // slab support bars (1105)
    EOp_LCBD = 60,       // slab floor-board bands (1107)
    EOp_CJ = 61,         // slab chairs (1108)
    EOp_FSJ = 62,        // slab radial bars (1110)
    EOp_ZJGJ = 63,       // ring-beam junction bars (110)
    EOp_FBDJ = 64,       // raft bottom bars (1201)
    EOp_FBMJ = 65,       // raft top bars (1202)
    EOp_FBZCJ = 66,      // raft middle-layer bars (1204)
    EOp_FBZZJ = 67,      // raft support bars (1205)
    EOp_FBLCBD = 68,     // raft floor-board bands (1207)
    EOp_FBKBFJ = 69,     // raft cross-span negative bars (1203)
    EOp_UXFBJ = 70,      // raft U-shaped edge bars (1206)
    EOp_FBCJ = 71,       // raft chairs (1208)
    EOp_FBFSJ = 72,      // raft radial bars (1210)
    EOp_BJArea = -4,     // slab-bar zones (1109)
    EOp_LiangZZ = -5,    // beam support objects
    EOp_KcContain = -10, // member containers
    EOp_QTJJOld = -11,   // masonry-wall reinforcement, earlier operation
};

// The host kind of the slab commands: the key of the host slabs, EOp_Ban or EOp_FaBan.
using BanHostKey = int;
