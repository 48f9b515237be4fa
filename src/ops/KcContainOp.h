#pragma once
// The operation of member containers (operation key -10), created and registered at load.
class CKcContainOp {
public:
    static CKcContainOp* Instance();
    static void Release();
};
