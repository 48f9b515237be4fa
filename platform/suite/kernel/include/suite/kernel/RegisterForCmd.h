#pragma once
// The kinds the suite's generic delete command serves: an operation registered here has its
// objects deleted by that command.
#include "cad/AcArray.h"

class CGjOp;

class CRegisterForCmd {
public:
    // 1 when added; 0 for a null op or one already registered.
    static int RegistForDeletCmd(CGjOp* op);
    // 1 when removed; 0 when op was not registered (null included).
    static int UnRegistForDeleteCmd(CGjOp* op);

    static int IsRegistForDeleteCmd(const CGjOp* op);
    // The registered operations in order of registration (appended).
    static void GetDeleteCmdOps(AcArray<CGjOp*>& ops);
};
