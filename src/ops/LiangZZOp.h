#pragma once
// The operation of beam support objects (operation key -5), created and registered at load.
class CLiangZZOp {
public:
    static CLiangZZOp* Instance();
    static void Release();
};
