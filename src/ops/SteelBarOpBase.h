#pragma once
// The rebar operations of slab, raft-slab, hanger, junction and masonry bars, one class per kind.
// Instance creates the operation once and registers it under its key and for the generic
// delete command; Release withdraws and deletes it.

// hanger bars (operation key 53)
class CSteelBarOpBase_DiaoJin {
public:
    static CSteelBarOpBase_DiaoJin* Instance();
    static void Release();
};

// ring-beam junction bars (operation key 63)
class CSteelBarOpBase_ZJGJ {
public:
    static CSteelBarOpBase_ZJGJ* Instance();
    static void Release();
};

// slab bottom bars (operation key 54)
class CSteelBarOpBase_DiJin {
public:
    static CSteelBarOpBase_DiJin* Instance();
    static void Release();
};

// slab top bars (operation key 55)
class CSteelBarOpBase_MJ {
public:
    static CSteelBarOpBase_MJ* Instance();
    static void Release();
};

// cross-span negative bars (operation key 56)
class CSteelBarOpBase_KBFJ {
public:
    static CSteelBarOpBase_KBFJ* Instance();
    static void Release();
};

// layered bars (operation key 57)
class CSteelBarOpBase_SCSX {
public:
    static CSteelBarOpBase_SCSX* Instance();
    static void Release();
};

// temperature bars (operation key 58)
class CSteelBarOpBase_WDJ {
public:
    static CSteelBarOpBase_WDJ* Instance();
    static void Release();
};

// support bars (operation key 59)
class CSteelBarOpBase_ZZJ {
public:
    static CSteelBarOpBase_ZZJ* Instance();
    static void Release();
};

// floor-board bands (operation key 60)
class CSteelBarOpBase_LCBD {
public:
    static CSteelBarOpBase_LCBD* Instance();
    static void Release();
};

// chairs (operation key 61)
class CSteelBarOpBase_CJ {
public:
    static CSteelBarOpBase_CJ* Instance();
    static void Release();
};

// radial bars (operation key 62)
class CSteelBarOpBase_FSJ {
public:
    static CSteelBarOpBase_FSJ* Instance();
    static void Release();
};

// raft-slab bottom bars (operation key 64)
class CSteelBarOpBase_FBDJ {
public:
    static CSteelBarOpBase_FBDJ* Instance();
    static void Release();
};

// raft-slab top bars (operation key 65)
class CSteelBarOpBase_FBMJ {
public:
    static CSteelBarOpBase_FBMJ* Instance();
    static void Release();
};

// raft-slab middle bars (operation key 66)
class CSteelBarOpBase_FBZCJ {
public:
    static CSteelBarOpBase_FBZCJ* Instance();
    static void Release();
};

// raft-slab cross-span negative bars (operation key 69)
class CSteelBarOpBase_FBKBFJ {
public:
    static CSteelBarOpBase_FBKBFJ* Instance();
    static void Release();
};

// raft-slab chairs (operation key 71)
class CSteelBarOpBase_FBCJ {
public:
    static CSteelBarOpBase_FBCJ* Instance();
    static void Release();
};

// raft-slab radial bars (operation key 72)
class CSteelBarOpBase_FBFSJ {
public:
    static CSteelBarOpBase_FBFSJ* Instance();
    static void Release();
};

// U-shaped raft edge bars (operation key 70)
class CSteelBarOpBase_UXFBJ {
public:
    static CSteelBarOpBase_UXFBJ* Instance();
    static void Release();
};

// raft-slab support bars (operation key 67)
class CSteelBarOpBase_FBZZJ {
public:
    static CSteelBarOpBase_FBZZJ* Instance();
    static void Release();
};

// raft-slab floor-board bands (operation key 68)
class CSteelBarOpBase_FBLCBD {
public:
    static CSteelBarOpBase_FBLCBD* Instance();
    static void Release();
};

// slab-bar zones (operation key -4)
class CSteelBarOpBase_BJArea {
public:
    static CSteelBarOpBase_BJArea* Instance();
    static void Release();
};

// masonry-wall reinforcement (earlier kind) (operation key -11)
class CSteelBarOpBase_QTJJOld {
public:
    static CSteelBarOpBase_QTJJOld* Instance();
    static void Release();
};
